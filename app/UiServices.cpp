/*
 * Both overloads look up the string by id, fill "%1" in the second, and return ShowMessage's
 * answer.
 */
#include "UiServices.h"

#include "Strings.h"

MessageAnswer TarnMessageBox(UiServices& ui, int stringId, MessageStyle style)
{
    return ui.ShowMessage(LoadTarnString(stringId), style);
}

MessageAnswer TarnMessageBox(UiServices& ui, int stringId, MessageStyle style, const QString& argument)
{
    return ui.ShowMessage(FormatTarnString(stringId, argument), style);
}
