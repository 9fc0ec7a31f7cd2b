// File > Compare With: the document's settings beside those of another settings file.
#include "CMainFrame.h"

#include "AppState.h"
#include "CTarnDoc.h"
#include "ImageComparison.h"
#include "ImageMap.h"
#include "ImageModel.h"
#include "SettingsFile.h"
#include "SettingsFilePaths.h"
#include "Strings.h"
#include "UiServices.h"
#include "dialogs/HCompareDialog.h"

namespace {

constexpr int kProductNumberLowByte = ImageMap::kProductNumber + 1;

}  // namespace

void CMainFrame::OnFileCompareWith()
{
    CTarnDoc& document = m_context.document;
    HImageModel& model = m_context.model;
    StoreEditsInPlace();
    const QString path = document.ChooseSettingsFile(tr("Compare With"), document.BackupDirectory());
    RadioImage other{};
    HModelSettings otherSettings;
    if (path.isEmpty() || !ReadOtherSettingsFile(path, other, otherSettings))
        return;

    HImageParams mine(model.Settings());
    mine.Decode(model.EncodedImage());  // the document as a save would write it, left as it is
    HImageParams theirs(otherSettings);
    theirs.Decode(other);
    HCompareDialog dialog(m_context.state.currentFileName, path, CompareImages(mine, theirs), this);
    m_context.ui.RunModalDialog(dialog);
}

// The other file is taken as Open takes a file: the same checks and messages, its product from
// its product number, and for an unknown number the question whether to change it, with the
// product chosen by the user (in memory only). Unchanged, it is read as the document's product.
bool CMainFrame::ReadOtherSettingsFile(const QString& path, RadioImage& image, HModelSettings& settings)
{
    if (!ReadWholeImageFile(LocalPath(path), image).Ok()) {
        TarnMessageBox(m_context.ui, StringId::ProblemReadingFile, {MessageButtons::Ok, MessageIcon::Stop}, path);
        return false;
    }
    settings = m_context.model.Settings();
    if (const std::optional<int> type = ProductTypeOfNumber(ProductNumberOf(image))) {
        settings.ProductType = *type;
    } else if (TarnMessageBox(m_context.ui, StringId::ProductNumberMismatch, {MessageButtons::YesNo}) ==
               MessageAnswer::Yes) {
        settings.ProductType = kProductType62A + m_context.ui.AskProductSelection();
        image[kProductNumberLowByte] = static_cast<std::uint8_t>(ProductNumberOfType(settings.ProductType));
    }
    return true;
}
