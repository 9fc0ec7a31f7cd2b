/*
 * Opens a serial device non-blocking and refuses it with EBUSY when another program holds it in
 * exclusive mode or by a lock.
 */
#include "SerialDeviceOpen.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool HeldByAnotherProgram(int fd)
{
    int exclusive = 0;
    if (ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0)
        return true;
    // When flock succeeds the lock stays on this descriptor; any error but EWOULDBLOCK counts as
    // not held.
    return flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

int OpenSerialDevice(const std::string& path, int& error)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (HeldByAnotherProgram(fd)) {
        close(fd);
        error = EBUSY;
        return -1;
    }
    error = 0;
    return fd;
}
