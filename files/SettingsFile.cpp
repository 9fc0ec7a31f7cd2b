/*
 * Checks or reads the fixed-size radio image in a regular file, reporting each failure as an
 * ImageFileResult status with the errno behind it. OpenForReading serves both operations: it fills
 * the result's status and size and returns a descriptor that FileDescriptor then owns.
 * ReadWholeImageFile inspects first, and only on success opens the path a second time to read.
 */
#include "SettingsFile.h"

#include "FileDescriptor.h"
#include "RegularFile.h"

#include <cerrno>

namespace {

// Opens a settings file for reading: the descriptor, or -1 with the reason in result.
int OpenForReading(const std::string& path, ImageFileResult& result)
{
    const RegularFileOpening opening = OpenRegularFile(path);
    if (opening.notRegular)
        result = ImageFileResult::Failure(ImageFileStatus::NotRegularFile, 0);
    else if (opening.fd < 0)
        result = ImageFileResult::Failure(ImageFileStatus::CannotOpen, opening.systemError);
    // The size is kept even when a failure status was just set; InspectImageFile compares it with
    // kRadioImageSize.
    result.size = opening.size;
    return opening.fd;
}

}  // namespace

ImageFileResult InspectImageFile(const std::string& path)
{
    ImageFileResult result;
    const FileDescriptor file(OpenForReading(path, result));
    if (!file.IsOpen())
        return result;
    std::uint8_t firstByte = 0;
    const long long got = ReadUpTo(file.Get(), &firstByte, 1);
    if (got != 1) {
        result.status = ImageFileStatus::Empty;
        // End of file gives errno 0; only a negative count, a failed read, reports errno.
        result.systemError = got < 0 ? errno : 0;
        return result;
    }
    if (result.size != static_cast<long long>(kRadioImageSize))
        result.status = ImageFileStatus::WrongSize;
    return result;
}

ImageFileResult ReadImageFile(const std::string& path, RadioImage& image)
{
    ImageFileResult result;
    const FileDescriptor file(OpenForReading(path, result));
    if (!file.IsOpen())
        return result;
    const long long count = ReadUpTo(file.Get(), image.data(), image.size());
    if (count != static_cast<long long>(image.size()))
        return ImageFileResult::Failure(ImageFileStatus::ShortRead, count < 0 ? errno : 0);
    return result;
}

ImageFileResult ReadWholeImageFile(const std::string& path, RadioImage& image)
{
    const ImageFileResult inspected = InspectImageFile(path);
    return inspected.Ok() ? ReadImageFile(path, image) : inspected;
}
