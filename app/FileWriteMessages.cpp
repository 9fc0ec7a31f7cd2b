#include "FileWriteMessages.h"

#include "Strings.h"
#include "UiServices.h"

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
        TarnMessageBox(ui, StringId::ProblemWritingFile, kStopBox);
        return false;
    }
}
