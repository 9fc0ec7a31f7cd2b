#pragma once

#include "PortProblem.h"

#include <optional>
#include <string>
#include <vector>

// A serial device as the kernel lists it.
struct HSerialDevice {
    std::string kernelName;  // "ttyUSB0"
    std::string devicePath;  // "/dev/ttyUSB0"
    // The strings of the USB device behind it; empty when it has none.
    std::string manufacturer;
    std::string product;
    std::string interfaceName;
    std::vector<std::string> byIdNames;  // its names under /dev/serial/by-id
};

// The number by which the kernel knows a character device, whatever the names that lead to it.
struct HDeviceNumber {
    unsigned major = 0;
    unsigned minor = 0;

    bool operator==(const HDeviceNumber&) const = default;
};

// What the COM port discovery and the opening of a port ask of the system.
class HPortSource {
public:
    virtual ~HPortSource() = default;

    // The serial devices that have hardware behind them, by kernel name; nothing when the
    // system's device list cannot be read.
    virtual std::optional<std::vector<HSerialDevice>> SerialDevices() const = 0;
    // The kernel name of the device a path leads to, links followed ("ttyUSB0", "pts/3");
    // empty when the path leads to no device.
    virtual std::string KernelNameOf(const std::string& devicePath) const = 0;
    // The character device a path leads to, links followed; nothing when it leads to none.
    virtual std::optional<HDeviceNumber> DeviceNumberOf(const std::string& devicePath) const = 0;
    // The devices the kernel writes its console to.
    virtual std::vector<HDeviceNumber> ConsoleDevices() const = 0;
    // The other programs that hold the device open, as far as the system shows them to this user.
    virtual std::vector<PortHolder> HoldersOf(const std::string& devicePath) const = 0;
    // Opens the device as a transfer would and lets go of it again: 0 when it can be used now,
    // otherwise the errno value why not (ENOTTY for a device that is not a terminal).
    virtual int TryOpen(const std::string& devicePath) const = 0;
    // The group a user joins to use the device; empty when there is none.
    virtual std::string AccessGroupOf(const std::string& devicePath) const = 0;
};

// The serial ports of this machine (an HSystemPortSource on the root folder).
const HPortSource& ThisMachinePorts();
