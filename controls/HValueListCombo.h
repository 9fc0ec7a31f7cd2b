#pragma once

#include "HChoiceCombo.h"

// An HChoiceCombo that also fills itself from value and text lists (the priority channel lists):
// an optional none entry, then one entry per value that is not the excluded value.
class HValueListCombo : public HChoiceCombo {
    Q_OBJECT
public:
    explicit HValueListCombo(QWidget* parent = nullptr);

protected:
    bool TakesValueTextLists() const override { return true; }
};
