#include "SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ImageFileResult Failure(ImageFileStatus status, int systemError = errno)
{
    return {.status = status, .systemError = systemError};
}

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now, reporting whether the data reached the file.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads up to size bytes; the count read, or -1 on an error.
long long ReadUpTo(int fd, std::uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A link is written through: its target takes the new content, and the link stays.
std::string ResolvedPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// An existing file keeps its permission bits; a new one gets those of the file creation mask.
mode_t ModeFor(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens a settings file for reading without waiting: a fifo without a writer would otherwise
// block the open for ever. Only a regular file is taken; the descriptor, or -1 with the reason in
// result.
int OpenRegularFile(const std::string& path, ImageFileResult& result)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result = Failure(ImageFileStatus::CannotOpen);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result = S_ISREG(status.st_mode) ? Failure(ImageFileStatus::CannotOpen)
                                         : Failure(ImageFileStatus::NotRegularFile, 0);
        ::close(fd);
        return -1;
    }
    result.size = static_cast<long long>(status.st_size);
    return fd;
}

}  // namespace

ImageFileResult InspectImageFile(const std::string& path)
{
    ImageFileResult result;
    const FileDescriptor file(OpenRegularFile(path, result));
    if (!file.IsOpen())
        return result;
    std::uint8_t firstByte = 0;
    const long long got = ReadUpTo(file.Get(), &firstByte, 1);
    if (got != 1) {
        result.status = ImageFileStatus::Empty;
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
    const FileDescriptor file(OpenRegularFile(path, result));
    if (!file.IsOpen())
        return result;
    const long long count = ReadUpTo(file.Get(), image.data(), image.size());
    if (count != static_cast<long long>(image.size()))
        return Failure(ImageFileStatus::ShortRead, count < 0 ? errno : 0);
    return result;
}

ImageFileResult ReadWholeImageFile(const std::string& path, RadioImage& image)
{
    const ImageFileResult inspected = InspectImageFile(path);
    return inspected.Ok() ? ReadImageFile(path, image) : inspected;
}

ImageFileResult WriteImageFile(const std::string& path, const RadioImage& image)
{
    return WriteFileReplacing(path, image);
}

ImageFileResult WriteFileReplacing(const std::string& name, std::span<const std::uint8_t> content)
{
    if (name.empty())
        return Failure(ImageFileStatus::CannotCreate, ENOENT);
    const std::string path = ResolvedPath(name);
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (!file.IsOpen())
        return Failure(ImageFileStatus::CannotCreate);
    const bool written = ::fchmod(file.Get(), ModeFor(path)) == 0 &&
        WriteAll(file.Get(), content.data(), content.size()) && ::fsync(file.Get()) == 0;
    if (!written || !file.Close()) {
        const ImageFileResult failure = Failure(ImageFileStatus::CannotWrite);
        ::unlink(temporary.c_str());
        return failure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const ImageFileResult failure = Failure(ImageFileStatus::CannotReplace);
        ::unlink(temporary.c_str());
        return failure;
    }
    return {};
}
