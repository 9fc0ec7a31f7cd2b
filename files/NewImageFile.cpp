// Writing a settings file that must not replace any other and that nothing may replace: a backup.
#include "SettingsFile.h"

#include "NewFileMode.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kMostNames = 1000;

fs::path NumberedName(const fs::path& path, int number)
{
    if (number == 1)
        return path;
    return path.parent_path() / (path.stem().string() + "-" + std::to_string(number) + path.extension().string());
}

// Gives the file at from the name to unless a file has that name already (EEXIST). The move is
// one step, so no other writer can take the name in between.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot move without replacing: a second link is made the same way.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// An empty file of a name of its own beside path, with the mode a new file gets; its path, or
// empty with errno set.
std::string MakePlaceholder(const fs::path& path)
{
    std::string placeholder = (path.parent_path() / ".velmor-new-XXXXXX").string();
    const int fd = ::mkostemp(placeholder.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    const bool ready = ::fchmod(fd, NewFileMode()) == 0;
    const int error = errno;
    ::close(fd);
    if (!ready) {
        ::unlink(placeholder.c_str());
        errno = error;
        return {};
    }
    return placeholder;
}

}  // namespace

ImageFileResult WriteNewImageFile(const std::string& path, const RadioImage& image, std::string& writtenPath)
{
    if (path.empty())
        return ImageFileResult::Failure(ImageFileStatus::CannotCreate, ENOENT);
    const fs::path target(path);
    // The image is written under a name nobody else uses and only then given its own name.
    const std::string placeholder = MakePlaceholder(target);
    if (placeholder.empty())
        return ImageFileResult::Failure(ImageFileStatus::CannotCreate, errno);
    if (const ImageFileResult written = WriteImageFile(placeholder, image); !written.Ok()) {
        ::unlink(placeholder.c_str());
        return written;
    }
    // Read-only before it takes its name, so that no save ever finds it writable.
    if (::chmod(placeholder.c_str(), NewFileMode() & ~(S_IWUSR | S_IWGRP | S_IWOTH)) != 0) {
        const int error = errno;
        ::unlink(placeholder.c_str());
        return ImageFileResult::Failure(ImageFileStatus::CannotWrite, error);
    }
    for (int number = 1; number <= kMostNames; ++number) {
        const fs::path candidate = NumberedName(target, number);
        const int error = MoveWithoutReplacing(placeholder, candidate);
        if (error == 0) {
            writtenPath = candidate.string();
            return {};
        }
        if (error != EEXIST) {
            ::unlink(placeholder.c_str());
            return ImageFileResult::Failure(ImageFileStatus::CannotReplace, error);
        }
    }
    ::unlink(placeholder.c_str());
    return ImageFileResult::Failure(ImageFileStatus::CannotReplace, EEXIST);
}
