/*
 * Shows the illegal-action message with an OK button and the stop icon.
 */
#include "views/IllegalAction.h"

#include "Strings.h"
#include "UiServices.h"

void ShowIllegalAction(UiServices& ui)
{
    TarnMessageBox(ui, StringId::IllegalAction, {MessageButtons::Ok, MessageIcon::Stop});
}
