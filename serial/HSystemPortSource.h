#pragma once

#include "HPortSource.h"

#include <filesystem>
#include <map>

// The serial devices of the running system: the ttys under /sys/class/tty that have a device
// behind them (a ttyS only when it has a UART), the USB strings of that device, the names under
// /dev/serial/by-id and which of them carries the kernel's console. The open test clears DTR and
// purges both directions of a terminal before it closes it again.
class HSystemPortSource : public HPortSource {
public:
    // root: the folder below which sys/ and dev/ are read; "/" on a running system, a folder laid
    // out like it in tests. The open test and the group look at the device paths themselves.
    explicit HSystemPortSource(std::filesystem::path root = "/");

    std::optional<std::vector<HSerialDevice>> SerialDevices() const override;
    std::string KernelNameOf(const std::string& devicePath) const override;
    int TryOpen(const std::string& devicePath) const override;
    std::string AccessGroupOf(const std::string& devicePath) const override;

private:
    std::map<std::string, std::vector<std::string>> ByIdNames() const;
    std::vector<std::string> ConsoleNames() const;

    std::filesystem::path m_root;
};
