#include "UploadedImageFile.h"

#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "ImageMap.h"
#include "ProgramFolder.h"

#include <ctime>
#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
    return text;
}

// A name no file in the folder has yet, such as 2026-12-15_142233_SV62A_upload-not-saved.vlm.
std::string UnusedName(const fs::path& folder, const RadioImage& image)
{
    const int productType = ProductTypeOfNumber(ProductNumberOf(image)).value_or(kProductType62A);
    const std::string stem = TimeStamp() + "_SV" + std::string(ProductName(productType)) + "_upload-not-saved";
    fs::path path = folder / (stem + ".vlm");
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(path, error)); ++number)
        path = folder / (stem + "-" + std::to_string(number) + ".vlm");
    return path.string();
}

}  // namespace

bool SaveUploadedImage(const std::string& output, const RadioImage& image, const std::string& programFolder,
                       std::ostream& err)
{
    const ImageFileResult written = WriteImageFile(output, image);
    if (written.Ok())
        return true;
    err << "velmor-cli upload: " << ImageFileMessage(written, output) << '\n';
    const std::string fallback = UnusedName(BackupFolder(programFolder), image);
    if (const ImageFileResult kept = WriteImageFile(fallback, image); !kept.Ok()) {
        err << "velmor-cli upload: the uploaded image is lost: " << ImageFileMessage(kept, fallback) << '\n';
        return false;
    }
    err << "velmor-cli upload: the uploaded image was saved as '" << fallback << "'\n";
    return false;
}
