#include "UploadedImageFile.h"

#include "ImageFileMessages.h"
#include "ImageMap.h"
#include "ProgramFolder.h"

#include <ostream>

namespace {

// Keeps the image as an upload backup in the folder of backups: its path, or empty after telling
// why it could not be kept there.
std::string KeepUploadedImage(const RadioImage& image, RadioBackups& backups, std::ostream& err)
{
    const int productType = ProductTypeOfNumber(ProductNumberOf(image)).value_or(kProductType62A);
    const RadioBackups::Outcome& outcome = backups.Keep(image, productType, BackupKind::Upload);
    if (outcome.result.Ok())
        return outcome.path;
    err << "velmor-cli upload: " << ImageFileMessage(outcome.result, outcome.path) << '\n';
    return {};
}

}  // namespace

bool SaveUploadedImage(const std::string& output, const RadioImage& image, RadioBackups* backups,
                       const std::string& programFolder, std::ostream& err)
{
    const ImageFileResult written = WriteImageFile(output, image);
    if (written.Ok())
        return true;
    err << "velmor-cli upload: " << ImageFileMessage(written, output) << '\n';
    // The upload's own backup, else a backup made now in the transfer's backups folder, else in
    // the program folder's: the first place that takes it.
    std::string kept = backups ? backups->PathOf(BackupKind::Upload) : std::string();
    if (kept.empty() && backups)
        kept = KeepUploadedImage(image, *backups, err);
    if (kept.empty()) {
        RadioBackups fallback(BackupFolder(programFolder));
        kept = KeepUploadedImage(image, fallback, err);
    }
    if (kept.empty())
        err << "velmor-cli upload: the uploaded image is lost\n";
    else
        err << "velmor-cli upload: the uploaded image was saved as '" << kept << "'\n";
    return false;
}
