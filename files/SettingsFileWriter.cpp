// Writing a settings file (or any other whole file) so that no failure loses the file that was there.
#include "SettingsFile.h"

#include "FileDescriptor.h"
#include "NewFileMode.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinksFollowed = 40;
// Of a fixed length, so that a file name of the longest length allowed can still be written.
constexpr const char* kTemporaryName = ".velmor-XXXXXX";

ImageFileResult SystemFailure(ImageFileStatus status)
{
    return ImageFileResult::Failure(status, errno);
}

// The file that path names once every symbolic link is followed, also when the last link points
// to a file that does not exist yet; nothing when the links go round.
std::optional<fs::path> FollowLinks(fs::path path)
{
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool MayWrite(const fs::path& path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A file without any write bit counts as read-only even for root, who could write it anyway.
bool IsReadOnly(const fs::path& path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !MayWrite(path);
}

struct WriteTarget {
    fs::path path;                        // every link followed
    std::optional<struct stat> existing;  // the file that is there now
};

// The kind of file is asked of the path itself: a link of /proc such as /proc/self/fd/1 leads to
// a pipe or a terminal that has no path a link could be followed to.
ImageFileResult FindTarget(const std::string& name, WriteTarget& target)
{
    if (name.empty())
        return ImageFileResult::Failure(ImageFileStatus::CannotCreate, ENOENT);
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return ImageFileResult::Failure(ImageFileStatus::NotRegularFile, 0);
        if (IsReadOnly(name, status))
            return ImageFileResult::Failure(ImageFileStatus::ReadOnly, EACCES);
        target.existing = status;
    } else if (errno != ENOENT) {
        return SystemFailure(ImageFileStatus::CannotCreate);
    }
    const std::optional<fs::path> followed = FollowLinks(name);
    if (!followed)
        return ImageFileResult::Failure(ImageFileStatus::CannotCreate, ELOOP);
    target.path = *followed;
    if (target.existing)
        return {};
    const fs::path folder = FolderOf(target.path);
    if (::stat(folder.c_str(), &status) != 0)
        return SystemFailure(ImageFileStatus::CannotCreate);
    if (!S_ISDIR(status.st_mode))
        return ImageFileResult::Failure(ImageFileStatus::CannotCreate, ENOTDIR);
    if (!MayWrite(folder))
        return SystemFailure(ImageFileStatus::CannotCreate);
    return {};
}

// The written file takes the place of the existing one with its owner and group, where the process
// may give them (root may, a member of the group may give the group), and its permission bits.
// Without that right it is the writer's, as a new file would be.
bool TakeOverOwnerAndMode(int fd, const std::optional<struct stat>& existing)
{
    if (!existing)
        return ::fchmod(fd, NewFileMode()) == 0;
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) != 0) {
        // Neither may be given: the file stays the writer's.
    }
    return ::fchmod(fd, existing->st_mode & 07777) == 0;
}

bool WriteAll(int fd, std::span<const std::uint8_t> content, const FileWriteCalls& calls)
{
    const std::uint8_t* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Every byte written, on the disk, and the descriptor closed without an error.
bool WriteSyncAndClose(FileDescriptor& file, std::span<const std::uint8_t> content, const FileWriteCalls& calls)
{
    const bool written = WriteAll(file.Get(), content, calls) && calls.fsync(file.Get()) == 0;
    return written && calls.close(file.Release()) == 0;
}

// For a folder that takes no new file: the bytes go over the old ones, so a failure part-way
// leaves a damaged file, which is why this is only the fallback.
ImageFileResult WriteInPlace(const fs::path& path, std::span<const std::uint8_t> content, const FileWriteCalls& calls)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return SystemFailure(ImageFileStatus::CannotCreate);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return SystemFailure(ImageFileStatus::CannotCreate);
    if (!S_ISREG(status.st_mode))
        return ImageFileResult::Failure(ImageFileStatus::NotRegularFile, 0);
    const bool written = WriteAll(file.Get(), content, calls) &&
        ::ftruncate(file.Get(), static_cast<off_t>(content.size())) == 0 && calls.fsync(file.Get()) == 0;
    if (!written || calls.close(file.Release()) != 0)
        return SystemFailure(ImageFileStatus::CannotWrite);
    return {};
}

// Removes the temporary file of a failed write, keeping the failure's errno.
ImageFileResult Abandon(const std::string& temporary, ImageFileStatus status)
{
    const ImageFileResult failure = SystemFailure(status);
    ::unlink(temporary.c_str());
    return failure;
}

}  // namespace

ImageFileResult CheckImageFileTarget(const std::string& path)
{
    WriteTarget target;
    return FindTarget(path, target);
}

ImageFileResult WriteImageFile(const std::string& path, const RadioImage& image, const FileWriteCalls& calls)
{
    return WriteFileReplacing(path, image, calls);
}

ImageFileResult WriteFileReplacing(const std::string& name, std::span<const std::uint8_t> content,
                                   const FileWriteCalls& calls)
{
    WriteTarget target;
    if (const ImageFileResult found = FindTarget(name, target); !found.Ok())
        return found;
    std::string temporary = (FolderOf(target.path) / kTemporaryName).string();
    FileDescriptor file(calls.makeTemporary(temporary.data()));
    if (!file.IsOpen()) {
        if (target.existing && (errno == EACCES || errno == EPERM))
            return WriteInPlace(target.path, content, calls);
        return SystemFailure(ImageFileStatus::CannotCreate);
    }
    if (!TakeOverOwnerAndMode(file.Get(), target.existing) || !WriteSyncAndClose(file, content, calls))
        return Abandon(temporary, ImageFileStatus::CannotWrite);
    if (calls.rename(temporary.c_str(), target.path.c_str()) != 0)
        return Abandon(temporary, ImageFileStatus::CannotReplace);
    return {};
}
