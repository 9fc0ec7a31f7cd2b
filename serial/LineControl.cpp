/*
 * Turns a port's stored settings into a raw binary termios state, applies it, then sets the DTR
 * and RTS modem lines. Each setting first goes through a lookup (speed table, character size,
 * parity, stop bits) that yields no value for anything termios cannot express, so a bad setting
 * fails before the terminal is touched; ClearDtr uses the same modem-line helper.
 */
#include "LineControl.h"

#include <optional>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

struct SpeedEntry {
    std::uint32_t baudRate;
    speed_t speed;
};

// Only these exact rates are accepted; a rate between entries, such as 14400, has no speed and
// makes ApplyLineSettings return false.
constexpr SpeedEntry kSpeeds[] = {
    {300, B300},         {600, B600},         {1200, B1200},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},     {115200, B115200},
    {230400, B230400},   {460800, B460800},   {500000, B500000},   {576000, B576000},   {921600, B921600},
    {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000}, {2000000, B2000000}, {3000000, B3000000},
};

std::optional<speed_t> SpeedOf(std::uint32_t baudRate)
{
    for (const SpeedEntry& entry : kSpeeds) {
        if (entry.baudRate == baudRate)
            return entry.speed;
    }
    return std::nullopt;
}

std::optional<tcflag_t> CharacterSizeOf(std::uint8_t byteSize)
{
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    case 8:
        return CS8;
    default:
        return std::nullopt;
    }
}

// With CMSPAR the parity bit is fixed: set (mark) with PARODD, cleared (space) without it.
std::optional<tcflag_t> ParityFlagsOf(std::uint8_t parity)
{
    switch (parity) {
    case 0:
        return tcflag_t{0};
    case 1:
        return tcflag_t{PARENB | PARODD};
    case 2:
        return tcflag_t{PARENB};
    case 3:
        return tcflag_t{PARENB | CMSPAR | PARODD};
    case 4:
        return tcflag_t{PARENB | CMSPAR};
    default:
        return std::nullopt;
    }
}

// Only 0 and 2 are known here: 0 leaves one stop bit, 2 sets two, and any other value, 1 included,
// is refused.
std::optional<tcflag_t> StopBitFlagsOf(std::uint8_t stopBits)
{
    switch (stopBits) {
    case 0:
        return tcflag_t{0};
    case 2:
        return tcflag_t{CSTOPB};
    default:
        return std::nullopt;
    }
}

// Any control value other than kLineControlEnable clears the line.
void SetModemLine(int fd, int line, std::uint8_t control)
{
    // A pseudo-terminal has no modem lines and refuses this: the line works without them.
    ioctl(fd, control == kLineControlEnable ? TIOCMBIS : TIOCMBIC, &line);
}

}  // namespace

bool ApplyLineSettings(int fd, const HLineSettings& settings)
{
    const auto speed = SpeedOf(settings.BaudRate);
    const auto characterSize = CharacterSizeOf(settings.ByteSize);
    const auto parity = ParityFlagsOf(settings.Parity);
    const auto stopBits = StopBitFlagsOf(settings.StopBits);
    termios state{};
    if (!speed || !characterSize || !parity || !stopBits || tcgetattr(fd, &state) != 0)
        return false;

    cfmakeraw(&state);
    // Cleared first so that flow control and parity checking come only from the settings, whatever
    // the terminal had before.
    state.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    if (settings.fParity)
        state.c_iflag |= INPCK;
    if (settings.fOutX)
        state.c_iflag |= IXON;
    if (settings.fInX)
        state.c_iflag |= IXOFF;
    state.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CREAD turns the receiver on and CLOCAL ignores the modem status lines, so the line works
    // without a carrier signal.
    state.c_cflag |= *characterSize | *parity | *stopBits | CREAD | CLOCAL;
    if (settings.fOutxCtsFlow)
        state.c_cflag |= CRTSCTS;
    state.c_cc[VSTART] = static_cast<cc_t>(settings.XonChar);
    state.c_cc[VSTOP] = static_cast<cc_t>(settings.XoffChar);
    // A blocking read would wait for at least one byte, with no inter-byte timer.
    state.c_cc[VMIN] = 1;
    state.c_cc[VTIME] = 0;
    if (cfsetispeed(&state, *speed) != 0 || cfsetospeed(&state, *speed) != 0 || tcsetattr(fd, TCSANOW, &state) != 0)
        return false;

    // Modem lines are set only after the settings took, and a refusal here does not change the
    // result.
    SetModemLine(fd, TIOCM_DTR, settings.fDtrControl);
    SetModemLine(fd, TIOCM_RTS, settings.fRtsControl);
    return true;
}

void ClearDtr(int fd)
{
    SetModemLine(fd, TIOCM_DTR, kLineControlDisable);
}
