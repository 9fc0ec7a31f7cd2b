#include "PseudoTerminal.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How long a write may wait for the other side to make room before the line counts as dead.
constexpr int kWriteStallMs = 5000;

std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

PseudoTerminal::~PseudoTerminal()
{
    if (m_master >= 0)
        close(m_master);
}

bool PseudoTerminal::Open(std::string& error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0) {
        error = SystemError("posix_openpt");
        return false;
    }
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        error = SystemError("grantpt/unlockpt");
        return false;
    }
    const char* name = ptsname(m_master);
    if (name == nullptr) {
        error = SystemError("ptsname");
        return false;
    }
    m_slavePath = name;

    // Raw from the start, so that nothing the program sends is echoed or altered by the line
    // discipline before the program has set up the port itself.
    termios settings{};
    if (tcgetattr(m_master, &settings) != 0) {
        error = SystemError("tcgetattr");
        return false;
    }
    cfmakeraw(&settings);
    if (tcsetattr(m_master, TCSANOW, &settings) != 0) {
        error = SystemError("tcsetattr");
        return false;
    }
    return true;
}

PseudoTerminal::WaitResult PseudoTerminal::WaitReadable(std::chrono::milliseconds timeout) const
{
    pollfd request{m_master, POLLIN, 0};
    const int ready = poll(&request, 1, static_cast<int>(timeout.count()));
    if (ready < 0)
        return errno == EINTR ? WaitResult::Quiet : WaitResult::Failed;
    if (ready == 0)
        return WaitResult::Quiet;
    // Data still waiting is read before the hang-up counts.
    if (request.revents & POLLIN)
        return WaitResult::Readable;
    if (request.revents & POLLHUP)
        return WaitResult::HungUp;
    return WaitResult::Failed;
}

bool PseudoTerminal::Read(std::vector<std::uint8_t>& bytes) const
{
    std::array<std::uint8_t, 512> buffer{};
    const ssize_t count = read(m_master, buffer.data(), buffer.size());
    if (count > 0) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
        return true;
    }
    // EIO is how the master learns that the slave has been closed.
    return count < 0 && (errno == EAGAIN || errno == EINTR);
}

bool PseudoTerminal::Write(const std::uint8_t* bytes, std::size_t count) const
{
    while (count > 0) {
        const ssize_t written = write(m_master, bytes, count);
        if (written > 0) {
            bytes += written;
            count -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd request{m_master, POLLOUT, 0};
        if (poll(&request, 1, kWriteStallMs) <= 0 || (request.revents & POLLOUT) == 0)
            return false;
    }
    return true;
}
