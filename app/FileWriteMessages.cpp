#include "FileWriteMessages.h"

#include "Strings.h"
#include "UiServices.h"

namespace {

// What the system said went wrong, as a line of its own under the message; none when it said nothing.
QString ReasonLine(int systemError)
{
    return systemError == 0 ? QString() : QLatin1Char('\n') + qt_error_string(systemError);
}

}  // namespace

bool TellFileWriteResult(UiServices& ui, const ImageFileResult& result, const QString& shownName)
{
    constexpr MessageStyle kStopBox{MessageButtons::Ok, MessageIcon::Stop};
    switch (result.status) {
    case ImageFileStatus::Ok:
        return true;
    case ImageFileStatus::ReadOnly:
        TarnMessageBox(ui, StringId::ReadOnlyFile, kStopBox, shownName);
        return false;
    case ImageFileStatus::CannotCreate:
    case ImageFileStatus::NotRegularFile:
        TarnMessageBox(ui, StringId::ProblemCreatingFile, kStopBox, shownName);
        return false;
    default:
        ui.ShowMessage(LoadTarnString(StringId::ProblemWritingFile) + ReasonLine(result.systemError), kStopBox);
        return false;
    }
}
