#pragma once

#include "HByteStream.h"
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

// A system's serial devices laid out like sysfs, /dev and /proc in a temporary folder, read by the
// real HSystemPortSource, with the device numbers and open results the test sets. Every tty it adds
// gets a device number of its own. It is also the source of a transfer's lines: a device of the
// tree gives no line (its open result, or ENXIO where it would open). Nothing is ever opened for
// real except the devices a test hands over with UseRealOpen (its own pseudo-terminals), whose
// facts come from this machine.
class FakePortTree : private FakePortTreeFolder, public HSystemPortSource, public HLineSource {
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
    // The kernel writes its console to the tty (and to the virtual terminal in front, tty0).
    void SetConsole(const std::string& kernelName);
    // Takes the device list away, as on a system where it cannot be read.
    void RemoveDeviceList();

    // The terminal a path leads to (a node is made for a path below /dev).
    void SetDeviceNumber(const std::string& devicePath, unsigned major, unsigned minor);
    // A process that holds the device open, as /proc shows it.
    void AddHolder(int pid, const std::string& name, const std::string& devicePath);

    // What the open test of a device gives: 0 or an errno value; unset devices are missing.
    void SetOpenResult(const std::string& devicePath, int error) { m_openResults[devicePath] = error; }
    void UseRealOpen(const std::string& devicePath) { m_realDevices.insert(devicePath); }
    void SetAccessGroup(const std::string& devicePath, const std::string& group) { m_groups[devicePath] = group; }
    // Every device path the open test or a transfer tried to open, in order.
    const std::vector<std::string>& OpenedDevices() const { return m_opened; }

    std::optional<HDeviceNumber> DeviceNumberOf(const std::string& devicePath) const override;
    std::vector<PortHolder> HoldersOf(const std::string& devicePath) const override;
    int TryOpen(const std::string& devicePath) const override;
    std::string AccessGroupOf(const std::string& devicePath) const override;

    const HPortSource& Ports() const override { return *this; }
    std::unique_ptr<HByteStream> OpenLine(const std::string& devicePath, int& error) override;
    HLinkClock& Clock() override { return SystemLinkClock(); }

protected:
    std::optional<HDeviceNumber> StatDevice(const std::filesystem::path& path) const override;

private:
    void AddTtyFolder(const std::filesystem::path& deviceFolder, const std::string& kernelName, HDeviceNumber number);

    const std::filesystem::path& m_folder = rootFolder.Path();
    int m_usbDevices = 0;
    unsigned m_nextMinor = 0;
    std::map<std::string, HDeviceNumber> m_deviceNumbers;  // by the path in the tree, links followed
    std::map<std::string, int> m_openResults;
    std::set<std::string> m_realDevices;
    std::map<std::string, std::string> m_groups;
    mutable std::vector<std::string> m_opened;
};
