// Channels in and out: File > Export Channels, Import Channels and Import Settings From, and the
// rows that the channels grid pastes or changes. Every change of the document made here is one step
// of the edit history.
#include "CMainFrame.h"

#include <QDir>
#include <QFileInfo>

#include "CTarnDoc.h"
#include "ChannelSheet.h"
#include "FileWriteMessages.h"
#include "HLeftTreeView.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "NavTarget.h"
#include "SettingsFile.h"
#include "SettingsFilePaths.h"
#include "SettingsImport.h"
#include "SheetFile.h"
#include "TranslatedText.h"
#include "UiServices.h"
#include "dialogs/HChangePreviewDialog.h"
#include "views/HChannelsView.h"

#include <cstring>

namespace {

constexpr MessageStyle kStopBox{MessageButtons::Ok, MessageIcon::Stop};

QString SheetFileProblem(const SheetFileResult& result)
{
    switch (result.status) {
    case SheetFileStatus::NotRegularFile:
        return CMainFrame::tr("It is not a regular file.");
    case SheetFileStatus::TooLarge:
        return CMainFrame::tr("It is far larger than a channel sheet.");
    default:
        return QString::fromLocal8Bit(std::strerror(result.systemError));
    }
}

bool Confirmed(UiServices& ui, QWidget* parent, HChangePreviewDialog::Content content)
{
    HChangePreviewDialog dialog(std::move(content), parent);
    return ui.RunModalDialog(dialog);
}

}  // namespace

// Sheets and other settings files are looked for where the document's file is, or else in the home
// folder.
QString CMainFrame::DocumentFolder() const
{
    const QString file = m_context.document.SettingsFileName();
    return file.isEmpty() ? QDir::homePath() : QFileInfo(file).absolutePath();
}

void CMainFrame::OnFileExportChannels()
{
    StoreEditsInPlace();
    const QString path = m_context.ui.AskSaveFileName(
        {tr("Export Channels"), DocumentFolder(), tr("Channel sheets (*.csv *.CSV)"), QStringLiteral("csv")});
    if (path.isEmpty()) {
        return;
    }
    HImageParams params(m_context.model.Settings());
    params.Decode(m_context.model.EncodedImage());
    const std::string text = SheetText(SheetColumnNames(), ChannelSheetRows(params), kCsvSeparator);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    TellFileWriteResult(m_context.ui, WriteFileReplacing(LocalPath(path), bytes), path);
}

void CMainFrame::OnFileImportChannels()
{
    if (IsEditingBlocked()) {
        return;
    }
    StoreEditsInPlace();
    const QString path = m_context.ui.AskOpenFileName(
        {tr("Import Channels"), DocumentFolder(), tr("Channel sheets (*.csv *.CSV);;All files (*)"), QString()});
    if (path.isEmpty()) {
        return;
    }
    std::string text;
    if (const SheetFileResult read = ReadSheetFile(LocalPath(path), text); !read.Ok()) {
        m_context.ui.ShowMessage(tr("The channel sheet %1 cannot be read.\n%2").arg(path, SheetFileProblem(read)),
                                 kStopBox);
        return;
    }
    TakeSheet(text, QLatin1Char(kCsvSeparator), tr("Import Channels"), path, true);
}

// Rows pasted or changed in the grid are taken at once, unless some cell is not taken as it
// stands: the preview then shows what is and what is not.
void CMainFrame::OnChannelRowsChange(const QString& sheetText, QChar separator, const QString& what)
{
    if (!IsEditingBlocked()) {
        TakeSheet(sheetText.toStdString(), separator, what, tr("the channel list"), false);
    }
}

void CMainFrame::TakeSheet(const std::string& text, QChar separator, const QString& what, const QString& source,
                           bool fromFile)
{
    const RadioImage picture = m_context.model.EncodedImage();
    const SheetImport import = ImportChannelSheet(picture, m_context.model.Settings(), text,
                                                  static_cast<char>(separator.unicode()));
    if (import.error) {
        m_context.ui.ShowMessage(tr("%1: the rows of %2 cannot be read.\nLine %3: %4")
                                     .arg(what, source)
                                     .arg(import.error->line)
                                     .arg(TranslatedText(import.error->message)),
                                 kStopBox);
        return;
    }
    if (!fromFile && import.notes.empty()) {
        if (import.changed) {
            ApplyDocumentChange(import.image, what);
        }
        return;
    }
    HChangePreviewDialog::Content content{
        what, source, CompareImages(picture, import.image, m_context.model.Settings()), import.notes, {}, fromFile};
    if (Confirmed(m_context.ui, this, std::move(content)) && import.changed) {
        ApplyDocumentChange(import.image, what);
    }
}

// The other file is taken as Compare With takes it, as its own product; the document keeps its
// identity (MMSI and SAME codes), which the preview says.
void CMainFrame::OnFileImportSettings()
{
    if (IsEditingBlocked()) {
        return;
    }
    StoreEditsInPlace();
    const QString path = m_context.document.ChooseSettingsFile(tr("Import Settings From"), DocumentFolder());
    RadioImage other{};
    HModelSettings otherSettings;
    if (path.isEmpty() || !ReadOtherSettingsFile(path, other, otherSettings)) {
        return;
    }
    const RadioImage picture = m_context.model.EncodedImage();
    const RadioImage imported = ImportSettingsFrom(picture, other, otherSettings);
    HChangePreviewDialog::Content content{
        tr("Import Settings From"),
        path,
        CompareImages(picture, imported, m_context.model.Settings()),
        {},
        tr("The MMSI and the SAME codes stay this document's own, as does its product.")};
    if (Confirmed(m_context.ui, this, std::move(content))) {
        ApplyDocumentChange(imported, tr("Import Settings"));
    }
}

void CMainFrame::OnEditChangeChannels()
{
    if (auto* grid = ShownChannelsGrid(); grid && !IsEditingBlocked()) {
        grid->ChangeSelectedChannels();
    }
}

HChannelsView* CMainFrame::ShownChannelsGrid() const
{
    auto* grid = qobject_cast<HChannelsView*>(MadeView(ViewKind::Channels));
    return grid && grid->isVisible() ? grid : nullptr;
}

// The image changes as a whole, as after an undo, and the change is one step: Undo takes it back.
void CMainFrame::ApplyDocumentChange(const RadioImage& image, const QString& what)
{
    const int item = m_treeView ? m_treeView->SelectedItemId() : NavItem::General;
    const UndoPlace place{item, static_cast<int>(ResolveNavItem(item, m_context.model).view), 0};
    RestorePicture(image, place);
    m_history.Record(m_context.model.EncodedImage(), {what.toStdString(), place});
    m_editContinues = false;
    UpdateEditActions();
}

// The shown view stores its edits and shows them again: the user stays where they were.
void CMainFrame::StoreEditsInPlace()
{
    ShowItem(m_treeView ? m_treeView->SelectedItemId() : NavItem::General);
}
