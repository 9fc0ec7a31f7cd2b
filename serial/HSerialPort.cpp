#include "HSerialPort.h"

#include "LineControl.h"
#include "PortType.h"
#include "SerialDeviceOpen.h"

#include <algorithm>
#include <array>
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

bool IsTransient(int error)
{
    return error == EAGAIN || error == EINTR;
}

}  // namespace

HSerialPort::HSerialPort() : m_portType(RememberedPortType()) {}

HSerialPort::~HSerialPort()
{
    if (IsOpen())
        Close();
}

std::uint32_t HSerialPort::ClampedPortNumber(std::uint32_t number)
{
    return std::clamp(number, kLowestPortNumber, kHighestPortNumber);
}

int HSerialPort::Open()
{
    m_portNumber = ClampedPortNumber(m_portNumber);
    const std::string path = GetDevicePath();
    m_openError = ENODEV;
    m_fd = path.empty() ? -1 : OpenSerialDevice(path, m_openError);
    if (m_fd < 0) {
        Close();
        return kPortFailure;
    }
    ioctl(m_fd, TIOCEXCL);  // no other program opens the line while a transfer runs

    if (ConfigureLine() != kPortSuccess) {
        m_openError = EINVAL;
        return kPortFailure;
    }

    // The type detected now replaces the one the caller set, which chose the line settings above.
    m_portType = DetectType(m_fd);
    RememberPortType(m_portType, path);
    switch (m_portType) {
    case kPortTypeRs232:
        return kPortSuccess;
    case kPortTypeModem:
        WriteAdapterCommand('Q', 0xAE, m_adapterParams.Mode, 0, 0);  // the result does not matter
        return kPortSuccess;
    default:
        m_openError = ENOTTY;
        return kPortFailure;
    }
}

// Applies the stored settings for the port type that the caller set. A descriptor that is not a
// terminal has no line to configure; the type detection refuses it afterwards.
int HSerialPort::ConfigureLine()
{
    if (!isatty(m_fd))
        return kPortSuccess;
    switch (m_portType) {
    case kPortTypeRs232:
        break;
    case kPortTypeModem:
        m_lineSettings.fDtrControl = kLineControlDisable;
        m_lineSettings.fRtsControl = kLineControlDisable;
        break;
    default:
        return kPortFailure;
    }
    return ApplyLineSettings(m_fd, m_lineSettings) ? kPortSuccess : kPortFailure;
}

int HSerialPort::Write(const std::uint8_t* bytes, std::size_t count)
{
    if (count > kMaxWrite)
        return kPortFailure;
    switch (m_portType) {
    case kPortTypeRs232:
        break;
    case kPortTypeModem:
        if (WriteAdapterCommand('P', 0xAF, m_adapterParams.WordA, m_adapterParams.WordB,
                                static_cast<std::uint16_t>(count)) != kPortSuccess)
            return kPortFailure;
        break;
    default:
        return kPortFailure;
    }
    if (!WriteWithTimeout(bytes, count))
        return kPortFailure;
    if (m_echoOff != 0)
        return kPortSuccess;
    std::array<std::uint8_t, kMaxWrite> echo{};
    return Read(echo.data(), count) == kPortSuccess ? kPortSuccess : kPortFailure;
}

int HSerialPort::WriteByte(std::uint8_t byte)
{
    return Write(&byte, 1);
}

// The adapter's 8-byte commands: two command bytes and three little-endian words. The init
// command carries its mode byte in the low byte of the first word. No echo is read for them.
int HSerialPort::WriteAdapterCommand(std::uint8_t first, std::uint8_t second, std::uint16_t wordA, std::uint16_t wordB,
                                     std::uint16_t wordC)
{
    const auto low = [](std::uint16_t word) { return static_cast<std::uint8_t>(word & 0xFF); };
    const auto high = [](std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); };
    const std::array<std::uint8_t, 8> command{first,      second,      low(wordA), high(wordA),
                                              low(wordB), high(wordB), low(wordC), high(wordC)};
    return WriteWithTimeout(command.data(), command.size()) ? kPortSuccess : kPortFailure;
}

bool HSerialPort::WriteWithTimeout(const std::uint8_t* bytes, std::size_t count)
{
    if (!IsOpen())
        return false;
    const auto limit = Clock::now() +
        Milliseconds(m_timeouts.WriteTotalConstant + m_timeouts.WriteTotalMultiplier * count);
    std::size_t sent = 0;
    while (sent < count) {
        const ssize_t written = write(m_fd, bytes + sent, count - sent);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written < 0 && IsTransient(errno)) {
            if (!WaitReady(m_fd, POLLOUT, limit))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

int HSerialPort::Read(std::uint8_t* buffer, std::size_t count)
{
    // The line's error state: there is none to clear here, but the line must still be there.
    termios state{};
    if (!IsOpen() || tcgetattr(m_fd, &state) != 0)
        return kPortFailure;
    return ReadWithTimeouts(buffer, count) == count ? kPortSuccess : kPortReadShort;
}

int HSerialPort::ReadByte(std::uint8_t* byte)
{
    return Read(byte, 1);
}

// Reads until count bytes came, the total time-out passed, the interval time-out passed between
// two bytes once data has begun, or the line failed; gives the number of bytes read.
std::size_t HSerialPort::ReadWithTimeouts(std::uint8_t* buffer, std::size_t count)
{
    const auto totalLimit = Clock::now() +
        Milliseconds(m_timeouts.ReadTotalConstant + m_timeouts.ReadTotalMultiplier * count);
    const Milliseconds interval(m_timeouts.ReadInterval);
    std::size_t received = 0;
    auto limit = totalLimit;
    while (received < count) {
        if (!WaitReady(m_fd, POLLIN, limit))
            return received;
        const ssize_t got = read(m_fd, buffer + received, count - received);
        if (got > 0) {
            received += static_cast<std::size_t>(got);
            limit = std::min(totalLimit, Clock::now() + interval);
        } else if (got == 0 || !IsTransient(errno)) {
            return received;
        }
    }
    return received;
}

void HSerialPort::Close()
{
    if (m_portType == kPortTypeModem) {
        m_lineSettings.fDtrControl = kLineControlEnable;
        m_lineSettings.fRtsControl = kLineControlEnable;
        if (IsOpen())
            ApplyLineSettings(m_fd, m_lineSettings);
    }
    if (!IsOpen())
        return;
    ClearDtr(m_fd);
    tcflush(m_fd, TCIOFLUSH);
    ioctl(m_fd, TIOCNXCL);
    close(m_fd);
    m_fd = -1;
}

int HSerialPort::DetectType(int fd) const
{
    return DetectPortType(fd);
}
