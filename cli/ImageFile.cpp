/*
 * Reads and writes settings files as whole images over raw POSIX descriptors. ReadImageFile checks
 * that the path is a regular file of exactly kRadioImageSize bytes before reading all of it.
 * WriteImageFile writes a temporary file in the same folder, syncs it and renames it over the
 * path. FileDescriptor closes whatever descriptor a step leaves open. Each error message is built
 * from errno right after the call that failed, before any later call can change it.
 */
#include "ImageFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemError(const std::string& what, const std::string& path)
{
    return what + " '" + path + "': " + std::strerror(errno);
}

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    // Takes ownership of fd; a negative value, as open or mkstemp give on failure, holds nothing
    // and is never closed.
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now, reporting whether the data reached the file.
    bool Close()
    {
        const int fd = m_fd;
        // Cleared before closing so the destructor does not close the same descriptor number a
        // second time.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A read of 0 bytes means the file ended before size bytes arrived, so it fails rather than
// looping forever; an interrupted read is retried.
bool ReadAll(int fd, std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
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

// The mode a newly created file gets from the process's file creation mask.
mode_t NewFileMode()
{
    // umask can only be read by setting it, so the mask is set to 0 and at once put back; with a
    // mask of 022 the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReadImageFile(const std::string& path, RadioImage& image, std::string& error)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        error = SystemError("cannot open", path);
        return false;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        error = SystemError("cannot read", path);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "'" + path + "' is not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(status.st_size) != kRadioImageSize) {
        error = "'" + path + "' has " + std::to_string(status.st_size) + " bytes; a settings file has exactly " +
            std::to_string(kRadioImageSize) + " bytes";
        return false;
    }
    if (!ReadAll(file.Get(), image.data(), image.size())) {
        error = SystemError("cannot read", path);
        return false;
    }
    return true;
}

bool WriteImageFile(const std::string& path, const RadioImage& image, std::string& error)
{
    std::string temporary = path + ".XXXXXX";
    // mkstemp replaces the six X with a unique suffix and creates the file, so the temporary file
    // lives in the same folder as path and rename can move it over path in one step.
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) {
        error = SystemError("cannot create a file beside", path);
        return false;
    }
    // mkstemp gives the file mode 0600; fchmod gives it the mode an ordinary new file would get.
    // fsync puts the data on disk before the rename makes it visible under path.
    const bool written = ::fchmod(file.Get(), NewFileMode()) == 0 && WriteAll(file.Get(), image.data(), image.size()) &&
        ::fsync(file.Get()) == 0;
    // close can report a write that failed late, so its result counts too; the message is built
    // before unlink so errno still names the failing step.
    if (!written || !file.Close()) {
        error = SystemError("cannot write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
