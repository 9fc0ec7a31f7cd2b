#pragma once

#include "HSystemPortSource.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The folder of the tree, made before the source that reads it.
struct FakePortTreeFolder {
    TemporaryFolder rootFolder{"velmor-ports"};
};

// A system's serial devices laid out like sysfs and /dev in a temporary folder, read by the real
// HSystemPortSource, with open results the test sets. Nothing is ever opened for real except the
// devices a test hands over with UseRealOpen (its own pseudo-terminals).
class FakePortTree : private FakePortTreeFolder, public HSystemPortSource {
public:
    FakePortTree();

    // A tty with a UART behind it ("ttyS0"), which opens.
    void AddUart(const std::string& kernelName);
    // A ttyS that the kernel keeps without a UART (type 0), and a tty without any device.
    void AddPlaceholderUart(const std::string& kernelName);
    void AddVirtualTty(const std::string& kernelName);
    // A USB serial adapter ("ttyUSB0", "ttyACM0") with its strings, which opens.
    void AddUsbAdapter(const std::string& kernelName, const std::string& manufacturer, const std::string& product,
                       const std::string& interfaceName = "");
    void AddByIdName(const std::string& name, const std::string& kernelName);
    void SetConsole(const std::string& kernelName);
    // Takes the device list away, as on a system where it cannot be read.
    void RemoveDeviceList();

    // What the open test of a device gives: 0 or an errno value; unset devices are missing.
    void SetOpenResult(const std::string& devicePath, int error) { m_openResults[devicePath] = error; }
    void UseRealOpen(const std::string& devicePath) { m_realDevices.insert(devicePath); }
    void SetAccessGroup(const std::string& devicePath, const std::string& group) { m_groups[devicePath] = group; }
    // Every device path the open test was asked about, in order.
    const std::vector<std::string>& OpenedDevices() const { return m_opened; }

    int TryOpen(const std::string& devicePath) const override;
    std::string AccessGroupOf(const std::string& devicePath) const override;

private:
    std::filesystem::path AddTtyFolder(const std::filesystem::path& deviceFolder, const std::string& kernelName);

    const std::filesystem::path& m_folder = rootFolder.Path();
    int m_usbDevices = 0;
    std::map<std::string, int> m_openResults;
    std::set<std::string> m_realDevices;
    std::map<std::string, std::string> m_groups;
    mutable std::vector<std::string> m_opened;
};
