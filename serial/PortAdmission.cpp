/*
 * Decides from what an HPortSource reports about a path whether a device may be used: console
 * checks by device number, then the programs holding it, and the refusal that matches an open
 * error.
 */
#include "PortAdmission.h"

#include <algorithm>
#include <cerrno>

namespace {

// The kernel's fixed numbers: the virtual terminals tty0..tty63 share their major with the
// built-in serial ports, which begin at minor 64; /dev/tty and /dev/console have major 5.
constexpr unsigned kVirtualTerminalMajor = 4;
constexpr unsigned kFirstSerialPortMinor = 64;
constexpr HDeviceNumber kControllingTerminal{5, 0};
constexpr HDeviceNumber kSystemConsole{5, 1};

}  // namespace

bool IsConsoleDevice(const HPortSource& source, const std::string& devicePath)
{
    const auto device = source.DeviceNumberOf(devicePath);
    // A path with no device number is not treated as a console here.
    if (!device)
        return false;
    if (*device == kControllingTerminal || *device == kSystemConsole)
        return true;
    // For example, /dev/tty1 (4:1) counts as a console, while /dev/ttyS0 (4:64) does not.
    if (device->major == kVirtualTerminalMajor && device->minor < kFirstSerialPortMinor)
        return true;
    const std::vector<HDeviceNumber> consoles = source.ConsoleDevices();
    return std::find(consoles.begin(), consoles.end(), *device) != consoles.end();
}

PortRefusal RefusalBeforeOpening(const HPortSource& source, const std::string& devicePath)
{
    // A console is refused before holders are looked up, so it never shows as busy.
    if (IsConsoleDevice(source, devicePath))
        return PortRefusal(PortProblem::SystemConsole);
    std::vector<PortHolder> holders = source.HoldersOf(devicePath);
    if (!holders.empty())
        return PortRefusal(PortProblem::Busy, EBUSY, {}, std::move(holders));
    return {};
}

PortRefusal RefusalOfOpenError(const HPortSource& source, const std::string& devicePath, int error)
{
    PortRefusal refusal(ProblemOfOpenError(error), error);
    // Extra lookups only for the problems the user can fix: the group for a permission, the
    // holders for a busy device.
    if (refusal.problem == PortProblem::NoPermission)
        refusal.accessGroup = source.AccessGroupOf(devicePath);
    if (refusal.problem == PortProblem::Busy)
        refusal.holders = source.HoldersOf(devicePath);
    return refusal;
}
