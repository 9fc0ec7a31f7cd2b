/*
 * Forks a child that opens the device, setting TIOCEXCL in exclusive mode, and keeps it open until
 * released. Two close-on-exec pipes link them: the child writes one byte, '1' or '0', on ready,
 * then blocks reading release until the destructor closes the parent's end, and the destructor
 * then reaps it.
 */
#include "DeviceHolder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kReadyWaitMs = 5000;
constexpr unsigned kLongestHoldSeconds = 60;  // the child ends by itself should the test not

// In the child only what is safe after fork: prctl, open, ioctl, write, read, alarm, _exit.
[[noreturn]] void Hold(const char* path, bool exclusive, int ready, int release)
{
    prctl(PR_SET_NAME, DeviceHolder::kName);
    const int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    const char held = fd >= 0 && (!exclusive || ioctl(fd, TIOCEXCL) == 0) ? '1' : '0';
    (void)!write(ready, &held, 1);
    alarm(kLongestHoldSeconds);
    char byte = 0;
    (void)!read(release, &byte, 1);
    // _exit skips the atexit handlers and stream flushes the child inherited through fork.
    _exit(0);
}

}  // namespace

DeviceHolder::DeviceHolder(const std::string& devicePath, Mode mode)
{
    int ready[2];
    int release[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return;
    if (pipe2(release, O_CLOEXEC) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        close(ready[0]);
        close(release[1]);
        Hold(devicePath.c_str(), mode == Mode::Exclusive, ready[1], release[0]);
    }
    close(ready[1]);
    close(release[0]);
    m_release = release[1];
    pollfd answer{ready[0], POLLIN, 0};
    char held = '0';
    // Stays false when fork failed, when no byte came within 5000 ms, or when the child wrote '0'.
    m_holding = m_pid > 0 && poll(&answer, 1, kReadyWaitMs) == 1 && read(ready[0], &held, 1) == 1 && held == '1';
    close(ready[0]);
}

DeviceHolder::~DeviceHolder()
{
    if (m_release >= 0)
        close(m_release);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}
