#include "HTerminalStream.h"

#include "LineControl.h"
#include "PortType.h"
#include "SerialDeviceOpen.h"
#include "TerminalRestore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Milliseconds left until a point in time, rounded up so that poll() never wakes early.
int MillisecondsUntil(Clock::time_point limit)
{
    const auto left = std::chrono::ceil<Milliseconds>(limit - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// Waits without spinning until the descriptor is ready for the events, the limit passes, or the
// line goes away (hang-up, error).
bool WaitReady(int fd, short events, Clock::time_point limit)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int result = poll(&entry, 1, MillisecondsUntil(limit));
        if (result < 0 && errno == EINTR)
            continue;
        return result > 0 && (entry.revents & events) != 0;
    }
}

// A read or write result in the terms of HByteStream: a transient refusal moves nothing, and
// anything else that moves nothing is a failed line.
std::ptrdiff_t Moved(ssize_t result)
{
    if (result > 0)
        return result;
    return result < 0 && (errno == EAGAIN || errno == EINTR) ? 0 : -1;
}

class TerminalSource : public HLineSource {
public:
    const HPortSource& Ports() const override { return ThisMachinePorts(); }
    std::unique_ptr<HByteStream> OpenLine(const std::string& devicePath, int& error) override
    {
        return HTerminalStream::Open(devicePath, error);
    }
    HLinkClock& Clock() override { return SystemLinkClock(); }
};

}  // namespace

HLineSource& TerminalLineSource()
{
    static TerminalSource source;
    return source;
}

std::unique_ptr<HTerminalStream> HTerminalStream::Open(const std::string& devicePath, int& error)
{
    const int fd = OpenSerialDevice(devicePath, error);
    if (fd < 0)
        return nullptr;
    // Kept for a rescue before it is made exclusive, so that no signal finds it exclusive and unkept.
    std::unique_ptr<HTerminalStream> stream(new HTerminalStream(fd));
    ioctl(fd, TIOCEXCL);
    return stream;
}

HTerminalStream::HTerminalStream(int fd) : m_fd(fd)
{
    termios settings{};
    if (tcgetattr(m_fd, &settings) != 0)
        return;
    m_settingsBefore = settings;
    KeepTerminalToRestore(m_fd, settings);
}

HTerminalStream::~HTerminalStream()
{
    if (m_settingsBefore)
        tcsetattr(m_fd, TCSANOW, &*m_settingsBefore);
    ioctl(m_fd, TIOCNXCL);
    ForgetTerminalToRestore(m_fd);
    close(m_fd);
}

bool HTerminalStream::HasLineState() const
{
    termios state{};
    return tcgetattr(m_fd, &state) == 0;
}

bool HTerminalStream::ApplySettings(const HLineSettings& settings)
{
    return ApplyLineSettings(m_fd, settings);
}

int HTerminalStream::DetectType() const
{
    return DetectPortType(m_fd);
}

bool HTerminalStream::WaitReadable(TimePoint limit)
{
    return WaitReady(m_fd, POLLIN, limit);
}

bool HTerminalStream::WaitWritable(TimePoint limit)
{
    return WaitReady(m_fd, POLLOUT, limit);
}

std::ptrdiff_t HTerminalStream::ReadSome(std::uint8_t* buffer, std::size_t count)
{
    return Moved(read(m_fd, buffer, count));
}

std::ptrdiff_t HTerminalStream::WriteSome(const std::uint8_t* bytes, std::size_t count)
{
    return Moved(write(m_fd, bytes, count));
}

void HTerminalStream::ClearDtr()
{
    ::ClearDtr(m_fd);
}

void HTerminalStream::Purge()
{
    tcflush(m_fd, TCIOFLUSH);
}
