#include "HSerialPort.h"

#include "PortAdmission.h"
#include "PortType.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>

namespace {

using Milliseconds = std::chrono::milliseconds;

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
    const HPortSource& ports = m_lineSource->Ports();
    m_refusal = path.empty() ? PortRefusal{PortProblem::NoSuchDevice, ENODEV} : RefusalBeforeOpening(ports, path);
    int error = 0;
    m_line = m_refusal.Refused() ? nullptr : m_lineSource->OpenLine(path, error);
    if (!m_line) {
        if (!m_refusal.Refused())
            m_refusal = RefusalOfOpenError(ports, path, error);
        Close();
        return kPortFailure;
    }

    if (ConfigureLine() != kPortSuccess) {
        m_refusal = RefusalOfOpenError(ports, path, EINVAL);
        return kPortFailure;
    }

    // The type detected now replaces the one the caller set, which chose the line settings above.
    m_portType = DetectType(*m_line);
    RememberPortType(m_portType, path);
    switch (m_portType) {
    case kPortTypeRs232:
        return kPortSuccess;
    case kPortTypeModem:
        WriteAdapterCommand('Q', 0xAE, m_adapterParams.Mode, 0, 0);  // the result does not matter
        return kPortSuccess;
    default:
        m_refusal = RefusalOfOpenError(ports, path, ENOTTY);
        return kPortFailure;
    }
}

// Applies the stored settings for the port type that the caller set. A device that is not a
// terminal has no line to configure; the type detection refuses it afterwards.
int HSerialPort::ConfigureLine()
{
    if (!m_line->HasLineState())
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
    return m_line->ApplySettings(m_lineSettings) ? kPortSuccess : kPortFailure;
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
    const auto limit = LinkClock().Now() +
        Milliseconds(m_timeouts.WriteTotalConstant + m_timeouts.WriteTotalMultiplier * count);
    std::size_t sent = 0;
    while (sent < count) {
        const std::ptrdiff_t written = m_line->WriteSome(bytes + sent, count - sent);
        if (written < 0)
            return false;
        if (written > 0)
            sent += static_cast<std::size_t>(written);
        else if (!m_line->WaitWritable(limit))
            return false;
    }
    return true;
}

int HSerialPort::Read(std::uint8_t* buffer, std::size_t count)
{
    // The line's error state: there is none to clear here, but the line must still be there.
    if (!IsOpen() || !m_line->HasLineState())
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
    HLinkClock& clock = LinkClock();
    const auto totalLimit = clock.Now() +
        Milliseconds(m_timeouts.ReadTotalConstant + m_timeouts.ReadTotalMultiplier * count);
    const Milliseconds interval(m_timeouts.ReadInterval);
    std::size_t received = 0;
    auto limit = totalLimit;
    while (received < count) {
        if (!m_line->WaitReadable(limit))
            return received;
        const std::ptrdiff_t got = m_line->ReadSome(buffer + received, count - received);
        if (got < 0)
            return received;
        if (got > 0) {
            received += static_cast<std::size_t>(got);
            limit = std::min(totalLimit, clock.Now() + interval);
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
            m_line->ApplySettings(m_lineSettings);
    }
    if (!IsOpen())
        return;
    m_line->ClearDtr();
    m_line->Purge();
    m_line.reset();
}

int HSerialPort::DetectType(const HByteStream& line) const
{
    return line.DetectType();
}
