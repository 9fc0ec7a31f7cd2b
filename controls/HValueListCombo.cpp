/*
 * Defines only the constructor, which passes the parent on to HChoiceCombo.
 */
#include "HValueListCombo.h"

HValueListCombo::HValueListCombo(QWidget* parent) : HChoiceCombo(parent) {}
