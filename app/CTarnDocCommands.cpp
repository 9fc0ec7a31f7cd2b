// The document's commands: New, Open, Open Backup, Save, Save As and the product type switch.
#include "CTarnDoc.h"

#include <QFileInfo>

#include "AppState.h"
#include "CommandIds.h"
#include "HLogPrint.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "RecentFileList.h"
#include "SettingsFile.h"
#include "SettingsFilePaths.h"
#include "Strings.h"
#include "UiServices.h"

#include <algorithm>

namespace {

constexpr MessageStyle kStopBox{MessageButtons::Ok, MessageIcon::Stop};
// Framework message number of the command that Save As sends to the main window.
constexpr int kCommandMessage = 273;

FileDialogRequest SettingsFileDialog(const QString& title, const QString& directory)
{
    return {title, directory, QCoreApplication::translate("CTarnDoc", "Velmor Files(*.VLM *.vlm)"),
            QStringLiteral("VLM")};
}

}  // namespace

void CTarnDoc::OnFileNew()
{
    if (AskSaveChanges()) {
        StartNewDocument(QString::fromLatin1(kNoFileName), m_model.ProductType);
    }
}

void CTarnDoc::OnFileOpen()
{
    OpenFileFrom(tr("Open"), m_folders.program);
}

void CTarnDoc::OnFileOpenBackup()
{
    OpenFileFrom(tr("Open Backup"), BackupDirectory());
}

void CTarnDoc::OpenFileFrom(const QString& title, const QString& directory)
{
    ShowItem(NavItem::General);
    const QString path = ChooseSettingsFile(title, directory);
    if (path.isEmpty()) {
        return;
    }
    if (path == m_pathName) {
        // Reopening the open file reloads it without a question.
        m_model.ProductType = 0;
        StartNewDocument(path, kProductType62A);
    } else if (AskSaveChanges()) {
        OnOpenDocument(path);
    }
}

QString CTarnDoc::ChooseSettingsFile(const QString& title, const QString& directory)
{
    const QString path = m_ui.AskOpenFileName(SettingsFileDialog(title, directory));
    if (path.isEmpty()) {
        return {};
    }
    switch (InspectImageFile(LocalPath(path)).status) {
    case ImageFileStatus::Ok:
        return path;
    case ImageFileStatus::WrongSize:
        TarnMessageBox(m_ui, StringId::InvalidFileFormat, kStopBox, path);
        break;
    case ImageFileStatus::Empty:
        TarnMessageBox(m_ui, StringId::ProblemReadingFile, kStopBox, path);
        break;
    default:
        TarnMessageBox(m_ui, StringId::ProblemOpeningFile, kStopBox, path);
        break;
    }
    return {};
}

void CTarnDoc::OnOpenRecentFile(const QString& path)
{
    if (AskSaveChanges() && !OnOpenDocument(path)) {
        m_recentFiles.Remove(path);
    }
}

bool CTarnDoc::OnFileSave()
{
    // A backup keeps the radio's settings as they were: its document is saved under a new name.
    if (IsBackup(m_state.currentFileName)) {
        return OnFileSaveAs();
    }
    return SaveUnderCurrentName();
}

bool CTarnDoc::SaveUnderCurrentName()
{
    ShowItem(NavItem::General);
    const QString& name = m_state.currentFileName;
    if (!CheckWritable(name)) {
        return false;
    }
    if (IsDefaultFileName(name) &&
        TarnMessageBox(m_ui, StringId::AskWriteDefaultFile, {MessageButtons::YesNo, MessageIcon::Question}) !=
            MessageAnswer::Yes) {
        return false;
    }
    if (name.isEmpty() || name == QLatin1String(kNoFileName) || IsUploadPseudoName(name)) {
        return OnFileSaveAs();
    }
    m_model.EncodeAllParams();
    const bool written = WriteSettingsFile(name, m_model.Image());
    m_model.DecodeAllParams();
    SetTitle();
    UpdateAllViews();
    return written;
}

bool CTarnDoc::OnFileSaveAs()
{
    ShowItem(NavItem::General);
    const QString path = m_ui.AskSaveFileName(SettingsFileDialog(tr("Save As"), m_folders.program));
    if (path.isEmpty()) {
        return false;
    }
    // Refused as a read-only file is, also when it was made writable since; the document keeps its name.
    if (IsBackup(path) && QFileInfo::exists(path)) {
        TarnMessageBox(m_ui, StringId::ReadOnlyFile, kStopBox, path);
        return false;
    }
    m_state.currentFileName = path;
    HLOG(4, "[%s]%03d", "SendMessage", kCommandMessage);
    return SaveUnderCurrentName();
}

void CTarnDoc::OnProductType(int commandId)
{
    ShowItem(NavItem::General);
    if (AskSaveChanges()) {
        m_model.ProductType = ProductTypeOfCommand(commandId);
        StartNewDocument(QString::fromLatin1(kNoFileName), m_model.ProductType);
    }
}

bool CTarnDoc::IsProductTypeChecked(int commandId) const
{
    return m_model.ProductType == ProductTypeOfCommand(commandId);
}

int CTarnDoc::ProductTypeOfCommand(int commandId)
{
    return kProductType62A + std::min(commandId - CommandId::ProductType62A, 1);
}

bool CTarnDoc::AskSaveChanges()
{
    switch (TarnMessageBox(m_ui, StringId::AskSaveChanges, {MessageButtons::YesNoCancel, MessageIcon::Exclamation},
                           m_state.currentFileName)) {
    case MessageAnswer::Yes:
        // Going on after a cancelled or failed save would drop the edits the user chose to keep.
        return OnFileSaveAs();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}
