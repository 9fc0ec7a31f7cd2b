#pragma once

#include "HPortSource.h"

#include <filesystem>
#include <map>

// The serial devices of the running system: the ttys under /sys/class/tty that have a device
// behind them (a ttyS only when it has a UART), the USB strings of that device, the names under
// /dev/serial/by-id, the devices of the kernel's console, and the programs that hold a device open
// as /proc shows them. The open test clears DTR and purges both directions of a terminal before it
// closes it again.
class HSystemPortSource : public HPortSource {
public:
    // root: the folder below which sys/, dev/ and proc/ are read; "/" on a running system, a folder laid
    // out like it in tests. The open test and the group look at the device paths themselves.
    explicit HSystemPortSource(std::filesystem::path root = "/");

    std::optional<std::vector<HSerialDevice>> SerialDevices() const override;
    std::string KernelNameOf(const std::string& devicePath) const override;
    std::optional<HDeviceNumber> DeviceNumberOf(const std::string& devicePath) const override;
    std::vector<HDeviceNumber> ConsoleDevices() const override;
    std::vector<PortHolder> HoldersOf(const std::string& devicePath) const override;
    int TryOpen(const std::string& devicePath) const override;
    std::string AccessGroupOf(const std::string& devicePath) const override;

protected:
    // The character device at a path below the root, links followed; a test stands in its own
    // facts for the files of its tree here.
    virtual std::optional<HDeviceNumber> StatDevice(const std::filesystem::path& path) const;
    // A device path as it lies below the root.
    std::filesystem::path Rooted(const std::string& devicePath) const;

private:
    std::map<std::string, std::vector<std::string>> ByIdNames() const;
    bool IsTerminal(const HDeviceNumber& device) const;
    // Whether one of the descriptors in the folder leads to the device; devices is the /dev folder.
    bool HoldsDevice(const std::filesystem::path& descriptors, const std::string& devices,
                     const HDeviceNumber& device) const;

    std::filesystem::path m_root;
};
