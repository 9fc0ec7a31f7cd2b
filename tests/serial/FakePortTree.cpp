/*
 * Builds a fake sysfs, /dev and /proc under a temporary folder for the real HSystemPortSource to
 * read. Each Add method makes a tty's sysfs folder with its dev attribute and links, then records
 * the device number in a map keyed by canonical path, and StatDevice answers from that map instead
 * of a real stat. Opening never touches a device: TryOpen records each path and returns the result
 * the test set, and OpenLine gives no line. Paths registered with UseRealOpen are the exception
 * and go to this machine's sources.
 */
#include "FakePortTree.h"

#include <cerrno>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The kernel's majors of the kinds of tty the tree adds.
constexpr unsigned kUartMajor = 4;
// m_nextMinor is shared by UARTs and USB adapters, so minors are unique but not dense: ttyS9,
// ttyUSB0 and ttyS1 added in that order get 4:64, 188:1 and 4:66.
constexpr unsigned kFirstUartMinor = 64;
constexpr unsigned kUsbSerialMajor = 188;

void WriteAttribute(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Written as one line ending in a newline, the way sysfs attributes read.
    std::ofstream(path) << text << '\n';
}

std::string Canonical(const fs::path& path)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    // Links are followed where the path exists, so a by-id link and its target give one key; a
    // path that cannot be resolved is kept as given.
    return (error ? path : canonical).string();
}

}  // namespace

FakePortTree::FakePortTree() : HSystemPortSource(rootFolder.Path())
{
    // Made up front because the Add methods create links inside sys/class/tty.
    fs::create_directories(m_folder / "sys/class/tty");
    fs::create_directories(m_folder / "dev");
    fs::create_directories(m_folder / "proc");
}

// The tty's own folder below its device, linked from the class folder and linking back to the
// device, as sysfs has them, and its node in dev/.
void FakePortTree::AddTtyFolder(const fs::path& deviceFolder, const std::string& kernelName, HDeviceNumber number)
{
    const fs::path folder = deviceFolder / "tty" / kernelName;
    fs::create_directories(folder);
    WriteAttribute(folder / "dev", std::to_string(number.major) + ":" + std::to_string(number.minor));
    // Relative, as sysfs links are, so it resolves inside the temporary tree.
    fs::create_directory_symlink(fs::relative(folder, m_folder / "sys/class/tty"),
                                 m_folder / "sys/class/tty" / kernelName);
    fs::create_directory_symlink(fs::relative(deviceFolder, folder), folder / "device");
    // Also makes the /dev node and the sys/dev/char entry for the number.
    SetDeviceNumber("/dev/" + kernelName, number.major, number.minor);
}

void FakePortTree::AddUart(const std::string& kernelName)
{
    AddTtyFolder(m_folder / "sys/devices/platform/serial8250" / kernelName, kernelName,
                 {kUartMajor, kFirstUartMinor + m_nextMinor++});
    // Type 4 here against 0 in AddPlaceholderUart is the only difference between the two.
    WriteAttribute(m_folder / "sys/class/tty" / kernelName / "type", "4");
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddPlaceholderUart(const std::string& kernelName)
{
    AddTtyFolder(m_folder / "sys/devices/platform/serial8250" / kernelName, kernelName,
                 {kUartMajor, kFirstUartMinor + m_nextMinor++});
    WriteAttribute(m_folder / "sys/class/tty" / kernelName / "type", "0");
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddVirtualTty(const std::string& kernelName)
{
    // Gets no dev attribute, device link or device number, only the class link.
    const fs::path folder = m_folder / "sys/devices/virtual/tty" / kernelName;
    fs::create_directories(folder);
    fs::create_directory_symlink(fs::relative(folder, m_folder / "sys/class/tty"),
                                 m_folder / "sys/class/tty" / kernelName);
    SetOpenResult("/dev/" + kernelName, 0);
}

// Device 1-n carries the strings, its interface 1-n:1.0 the interface string, and the port
// below the interface the tty.
void FakePortTree::AddUsbAdapter(const std::string& kernelName, const std::string& manufacturer,
                                 const std::string& product, const std::string& interfaceName)
{
    // Pre-incremented, so the first adapter is 1-1 with interface 1-1:1.0.
    const std::string device = "1-" + std::to_string(++m_usbDevices);
    const fs::path deviceFolder = m_folder / "sys/devices/pci0000:00/0000:00:14.0/usb1" / device;
    WriteAttribute(deviceFolder / "idVendor", "0403");
    if (!manufacturer.empty())
        WriteAttribute(deviceFolder / "manufacturer", manufacturer);
    if (!product.empty())
        WriteAttribute(deviceFolder / "product", product);
    const fs::path interfaceFolder = deviceFolder / (device + ":1.0");
    fs::create_directories(interfaceFolder);
    if (!interfaceName.empty())
        WriteAttribute(interfaceFolder / "interface", interfaceName);
    AddTtyFolder(interfaceFolder / kernelName, kernelName, {kUsbSerialMajor, m_nextMinor++});
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddByIdName(const std::string& name, const std::string& kernelName)
{
    fs::create_directories(m_folder / "dev/serial/by-id");
    // The relative target climbs from dev/serial/by-id up to dev, so the name resolves to
    // dev/<kernelName> in the tree.
    fs::create_symlink("../../" + kernelName, m_folder / "dev/serial/by-id" / name);
}

void FakePortTree::SetConsole(const std::string& kernelName)
{
    // The active consoles are tty0 and then the given tty, separated by a space.
    WriteAttribute(m_folder / "sys/class/tty/console/active", "tty0 " + kernelName);
}

void FakePortTree::RemoveDeviceList()
{
    fs::remove_all(m_folder / "sys/class/tty");
}

void FakePortTree::SetDeviceNumber(const std::string& devicePath, unsigned major, unsigned minor)
{
    const fs::path node = Rooted(devicePath);
    // Only paths under /dev get a node, and an existing node is left as it is.
    if (devicePath.starts_with("/dev/") && !fs::exists(node)) {
        fs::create_directories(node.parent_path());
        std::ofstream{node};  // the node, as a plain file
    }
    // Keyed after following links, so a number set through a by-id link and one asked for by the
    // target meet in the same entry.
    m_deviceNumbers[Canonical(node)] = {major, minor};
    const fs::path byNumber = m_folder / "sys/dev/char" / (std::to_string(major) + ":" + std::to_string(minor));
    if (!fs::exists(byNumber / "subsystem")) {
        fs::create_directories(byNumber);
        fs::create_directory_symlink(m_folder / "sys/class/tty", byNumber / "subsystem");
    }
}

// Descriptor 3 of the process leads to the device, as a link in /proc does.
void FakePortTree::AddHolder(int pid, const std::string& name, const std::string& devicePath)
{
    const fs::path process = m_folder / "proc" / std::to_string(pid);
    WriteAttribute(process / "comm", name);
    fs::create_directories(process / "fd");
    // Points at the device path inside the tree as given, by-id links included.
    fs::create_symlink(Rooted(devicePath), process / "fd/3");
}

std::optional<HDeviceNumber> FakePortTree::DeviceNumberOf(const std::string& devicePath) const
{
    if (m_realDevices.contains(devicePath))
        return ThisMachinePorts().DeviceNumberOf(devicePath);
    return HSystemPortSource::DeviceNumberOf(devicePath);
}

std::vector<PortHolder> FakePortTree::HoldersOf(const std::string& devicePath) const
{
    if (m_realDevices.contains(devicePath))
        return ThisMachinePorts().HoldersOf(devicePath);
    return HSystemPortSource::HoldersOf(devicePath);
}

std::optional<HDeviceNumber> FakePortTree::StatDevice(const fs::path& path) const
{
    const auto found = m_deviceNumbers.find(Canonical(path));
    if (found == m_deviceNumbers.end())
        return std::nullopt;
    return found->second;
}

int FakePortTree::TryOpen(const std::string& devicePath) const
{
    // Every call is recorded, real devices included, before the result is chosen.
    m_opened.push_back(devicePath);
    if (m_realDevices.contains(devicePath))
        return HSystemPortSource::TryOpen(devicePath);
    const auto found = m_openResults.find(devicePath);
    // Paths never given a result read as missing.
    return found == m_openResults.end() ? ENOENT : found->second;
}

std::unique_ptr<HByteStream> FakePortTree::OpenLine(const std::string& devicePath, int& error)
{
    if (m_realDevices.contains(devicePath)) {
        // Recorded here because this branch skips TryOpen.
        m_opened.push_back(devicePath);
        return TerminalLineSource().OpenLine(devicePath, error);
    }
    error = TryOpen(devicePath);
    // A device of the tree that would open still gives no line, reported as ENXIO.
    if (error == 0)
        error = ENXIO;
    return nullptr;
}

std::string FakePortTree::AccessGroupOf(const std::string& devicePath) const
{
    const auto found = m_groups.find(devicePath);
    return found == m_groups.end() ? std::string() : found->second;
}
