/*
 * Loads, creates and names the document's settings image. Opening a file, loading and starting new
 * all run through InitializeImage. It rebuilds the model and copies the built-in image for the
 * product type. For a new document it looks for a default file and writes one when none is
 * readable. It then reads the chosen file, checks the product number and tells the host the
 * document was replaced. The shared currentFileName names the file being loaded and doubles as the
 * success test: every failed read sets it back to the no-file name. Each host call is skipped
 * while no host is set.
 */
#include "CTarnDoc.h"

#include <QDir>
#include <QFileInfo>

#include "AppState.h"
#include "DocumentHost.h"
#include "FileWriteMessages.h"
#include "HLogPrint.h"
#include "ImageMap.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "ProductNames.h"
#include "ProgramFolder.h"
#include "RecentFileList.h"
#include "SettingsFile.h"
#include "SettingsFilePaths.h"
#include "Strings.h"
#include "UiServices.h"

namespace {

constexpr MessageStyle kStopBox{MessageButtons::Ok, MessageIcon::Stop};
constexpr MessageStyle kPlainBox{MessageButtons::Ok, MessageIcon::None};
constexpr MessageStyle kYesNoBox{MessageButtons::YesNo, MessageIcon::None};
// The low byte of the product number is the image byte just after ImageMap::kProductNumber.
constexpr int kProductNumberLowByte = ImageMap::kProductNumber + 1;

}  // namespace

CTarnDoc::CTarnDoc(HImageModel& model, AppState& state, UiServices& ui, RecentFileList& recentFiles, Folders folders)
    : m_model(model), m_state(state), m_ui(ui), m_recentFiles(recentFiles), m_folders(std::move(folders))
{
}

bool CTarnDoc::OnNewDocument()
{
    m_pathName.clear();
    // A product type of 0 lets InitializeImage take the first product type, from 62A on, whose
    // default file is readable.
    m_model.ProductType = 0;
    m_state.currentFileName = QString::fromLatin1(kNoFileName);
    InitializeImage(kProductType62A);
    return true;
}

bool CTarnDoc::OnOpenDocument(const QString& path)
{
    // Only open failures stop here. Any other status goes on to the read, which reports its own
    // problems.
    switch (InspectImageFile(LocalPath(path)).status) {
    case ImageFileStatus::CannotOpen:
        TarnMessageBox(m_ui, StringId::FailedToOpenDocument, {MessageButtons::Ok, MessageIcon::Exclamation}, path);
        return false;
    case ImageFileStatus::NotRegularFile:
        TarnMessageBox(m_ui, StringId::ProblemOpeningFile, kStopBox, path);
        return false;
    default:
        break;
    }
    LoadFromFile(path);
    // The path is unchanged only when the read succeeded, because ForgetUnreadFile replaces it.
    // Only then is the document bound to the path and added to the recent list.
    if (m_state.currentFileName == path) {
        m_pathName = path;
        m_recentFiles.Add(path);
    } else {
        m_pathName.clear();
    }
    UpdateAllViews();
    return true;
}

void CTarnDoc::LoadFromFile(const QString& path)
{
    m_state.currentFileName = path;
    m_recentFiles.SetPermission(false);
    // A product type of 0 makes CheckProductNumber take the type from the file's own product
    // number.
    m_model.ProductType = 0;
    InitializeImage(kProductType62A);
    m_recentFiles.SetPermission(true);
}

void CTarnDoc::StartNewDocument(const QString& name, int productType)
{
    m_pathName.clear();
    m_state.currentFileName = name;
    InitializeImage(productType);
    UpdateAllViews();
}

void CTarnDoc::InitializeImage(int productType)
{
    // The views may hold entries and tables of the objects about to be thrown away; the General
    // view holds none, so no view is left editing what no longer exists.
    ShowItem(NavItem::General);
    m_model.Rebuild();
    m_model.CopyDefaultImage(productType);
    bool fileLoaded = false;
    const bool newDocument = m_state.currentFileName == QLatin1String(kNoFileName);

    if (newDocument) {
        if (m_model.ProductType == 0) {
            // With productType 62A, the loop tries 62A and then 62B, and stops at the first
            // readable default file, which FindDefaultFile makes the current name.
            for (int type = productType; type <= kProductType62B && !fileLoaded; ++type) {
                if (FindDefaultFile(type - kProductType62A)) {
                    m_model.ProductType = type;
                    fileLoaded = true;
                }
            }
        } else {
            // A type already set is kept even when its default file is missing.
            fileLoaded = FindDefaultFile(productType - kProductType62A);
            m_model.ProductType = productType;
        }
        if (m_model.ProductType == 0) {
            m_model.ProductType = kProductType62A;
        }
        // With no default file found, the built-in image is written out as the default file and
        // the document stays unnamed, so the read below is skipped.
        if (!fileLoaded) {
            TarnMessageBox(m_ui, StringId::ProductBeginsWith, kPlainBox, ProductPrefix(m_model.ProductType));
            CreateDefaultFile(DefaultFilePath(m_model.ProductType));
            m_state.currentFileName = QString::fromLatin1(kNoFileName);
        }
    } else {
        // Read whatever it holds: a file that gives no whole image says so.
        fileLoaded = true;
    }

    if (fileLoaded) {
        // A failed read may have overwritten the image in part, so ForgetUnreadFile copies the
        // built-in image back. The parameters are decoded whichever image remains.
        fileLoaded = ReadSettingsFile(m_state.currentFileName, m_model.Image());
        if (!fileLoaded) {
            ForgetUnreadFile(productType);
        }
        m_model.DecodeAllParams();
    }
    SetTitle();
    // Only a new document that read its default file gets a path here; opened files get theirs in
    // OnOpenDocument.
    if (fileLoaded && newDocument) {
        m_recentFiles.SetPermission(true);
        m_pathName = m_state.currentFileName;
        m_recentFiles.Add(m_pathName);
    }
    CheckProductNumber();
    // The type can still be 0 here if the file's number matched no type and the user declined to
    // correct it.
    if (m_model.ProductType == 0) {
        m_model.ProductType = kProductType62A;
        TarnMessageBox(m_ui, StringId::ProductBeginsWith, kPlainBox, ProductPrefix(kProductType62A));
    }
    if (m_host) {
        // The host hears of the replacement last, once the image and type are final.
        m_host->OnDocumentReplaced();
    }
}

// The document is not bound to a file that gave no whole image, so that no Save can write over it:
// it starts afresh from the built-in image, under no name.
void CTarnDoc::ForgetUnreadFile(int productType)
{
    m_model.CopyDefaultImage(productType);
    m_state.currentFileName = QString::fromLatin1(kNoFileName);
}

// Only the low byte of the product number is ever corrected, and only in memory.
void CTarnDoc::CheckProductNumber()
{
    RadioImage& image = m_model.Image();
    const std::uint16_t number = ProductNumberOf(image);
    const auto askToCorrect = [this] {
        return TarnMessageBox(m_ui, StringId::ProductNumberMismatch, kYesNoBox) == MessageAnswer::Yes;
    };

    if (m_model.ProductType == 0) {
        if (const std::optional<int> productType = ProductTypeOfNumber(number)) {
            m_model.ProductType = *productType;
        } else if (askToCorrect()) {
            // A selection of 1 means 62B; any other answer means 62A.
            m_model.ProductType = m_ui.AskProductSelection() == 1 ? kProductType62B : kProductType62A;
            image[kProductNumberLowByte] = ProductNumberOfType(m_model.ProductType) & 0xFF;
        }
        return;
    }
    const std::uint16_t expected = ProductNumberOfType(m_model.ProductType);
    // An expected number of 0 means the type has none to check.
    if (expected != 0 && number != expected && askToCorrect()) {
        image[kProductNumberLowByte] = expected & 0xFF;
    }
}

bool CTarnDoc::FindDefaultFile(int typeIndex)
{
    // The process's current directory becomes the start-up folder; a failure counts as no file
    // found.
    if (!QDir::setCurrent(m_folders.startUp)) {
        TarnMessageBox(m_ui, StringId::SetCurrentDirectoryFailed, kPlainBox);
        return false;
    }
    const QString path = DefaultFilePath(kProductType62A + typeIndex);
    if (!HasReadableContent(path)) {
        return false;
    }
    m_state.currentFileName = path;
    return true;
}

bool CTarnDoc::IsDefaultFileName(const QString& path) const
{
    // Only the file name is compared, without case and without its folder, so a default name in
    // any folder matches.
    return QFileInfo(path).fileName().compare(DefaultFileNameOf(m_model.ProductType), Qt::CaseInsensitive) == 0;
}

void CTarnDoc::CreateDefaultFile(const QString& path)
{
    // An empty path is reported under the current file name, and the document goes on with no
    // name.
    if (path.isEmpty()) {
        TarnMessageBox(m_ui, StringId::ProblemOpeningFile, kStopBox, m_state.currentFileName);
        m_state.currentFileName = QString::fromLatin1(kNoFileName);
        return;
    }
    WriteSettingsFile(path, m_model.Image());
    m_model.DecodeAllParams();
    m_state.currentFileName = QString::fromLatin1(kNoFileName);
    SetTitle();
}

bool CTarnDoc::ReadSettingsFile(const QString& path, RadioImage& image)
{
    switch (ReadImageFile(LocalPath(path), image).status) {
    case ImageFileStatus::Ok:
        return true;
    case ImageFileStatus::ShortRead:
        TarnMessageBox(m_ui, StringId::ProblemReadingFile, kStopBox, m_state.currentFileName);
        return false;
    // Every status other than Ok and ShortRead gets the opening message.
    default:
        TarnMessageBox(m_ui, StringId::ProblemOpeningFile, kStopBox, m_state.currentFileName);
        return false;
    }
}

bool CTarnDoc::WriteSettingsFile(const QString& path, const RadioImage& image)
{
    return TellFileWriteResult(m_ui, WriteImageFile(LocalPath(path), image), m_state.currentFileName);
}

bool CTarnDoc::CheckWritable(const QString& path)
{
    // Only a read-only target is refused. Every other status passes, leaving the write to report
    // it.
    if (CheckImageFileTarget(LocalPath(path)).status != ImageFileStatus::ReadOnly) {
        return true;
    }
    TarnMessageBox(m_ui, StringId::ReadOnlyFile, kStopBox, m_state.currentFileName);
    return false;
}

QString CTarnDoc::DefaultFilePath(int productType) const
{
    return QDir(m_folders.program).filePath(DefaultFileNameOf(productType));
}

QString CTarnDoc::SettingsFileName() const
{
    const QString& name = m_state.currentFileName;
    // The no-file name and both products' upload names count as no file, so an empty string is
    // returned.
    const bool pseudoName = name == QLatin1String(kNoFileName) || name == UploadPseudoName(kProductType62A) ||
        name == UploadPseudoName(kProductType62B);
    return pseudoName ? QString() : name;
}

QString CTarnDoc::BackupDirectory() const
{
    return QFile::decodeName(BackupFolder(LocalPath(m_folders.program)).c_str());
}

bool CTarnDoc::IsBackup(const QString& path) const
{
    const QFileInfo file(path);
    // A backup folder that does not exist gives an empty canonical path, so nothing is a backup
    // then. Only files directly in that folder count, not files in its subfolders.
    const QString backups = QFileInfo(BackupDirectory()).canonicalFilePath();
    return file.isAbsolute() && !backups.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == backups;
}

bool CTarnDoc::IsUploadPseudoName(const QString& name) const
{
    // Only the upload name of the current product type matches.
    return name == UploadPseudoName(m_model.ProductType);
}

void CTarnDoc::SetTitle()
{
    if (m_host) {
        m_host->SetDocumentTitle(m_state.currentFileName);
    }
}

void CTarnDoc::ShowItem(int navItemId)
{
    if (m_host) {
        m_host->ShowItem(navItemId);
    }
}

void CTarnDoc::UpdateAllViews()
{
    if (m_host) {
        m_host->UpdateAllViews();
    }
}
