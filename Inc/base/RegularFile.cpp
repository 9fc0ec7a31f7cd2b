#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpening OpenRegularFile(const std::string& path)
{
    RegularFileOpening opening;
    // Opening a device can do something by itself (a serial line raises its control lines), so a
    // path that names no regular file is not opened at all. The check after the open covers a
    // file that was swapped in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        opening.notRegular = true;
        return opening;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opening.systemError = errno;
        return opening;
    }
    if (::fstat(fd, &status) != 0) {
        opening.systemError = errno;
    } else if (!S_ISREG(status.st_mode)) {
        opening.notRegular = true;
    } else {
        opening.fd = fd;
        opening.size = static_cast<long long>(status.st_size);
        return opening;
    }
    ::close(fd);
    return opening;
}

long long ReadUpTo(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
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

std::optional<std::string> ReadRegularFileHead(const std::string& path, std::size_t limit)
{
    const RegularFileOpening opening = OpenRegularFile(path);
    if (opening.fd < 0)
        return std::nullopt;
    std::string text(limit, '\0');
    const long long count = ReadUpTo(opening.fd, text.data(), limit);
    ::close(opening.fd);
    if (count < 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(count));
    return text;
}
