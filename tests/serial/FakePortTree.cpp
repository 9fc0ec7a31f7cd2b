#include "FakePortTree.h"

#include <cerrno>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void WriteAttribute(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text << '\n';
}

}  // namespace

FakePortTree::FakePortTree() : HSystemPortSource(rootFolder.Path())
{
    fs::create_directories(m_folder / "sys/class/tty");
    fs::create_directories(m_folder / "dev");
}

// The tty's own folder below its device, linked from the class folder and linking back to the
// device, as sysfs has them, and its node in dev/.
fs::path FakePortTree::AddTtyFolder(const fs::path& deviceFolder, const std::string& kernelName)
{
    const fs::path folder = deviceFolder / "tty" / kernelName;
    fs::create_directories(folder);
    WriteAttribute(folder / "dev", "188:0");
    fs::create_directory_symlink(fs::relative(folder, m_folder / "sys/class/tty"),
                                 m_folder / "sys/class/tty" / kernelName);
    fs::create_directory_symlink(fs::relative(deviceFolder, folder), folder / "device");
    std::ofstream(m_folder / "dev" / kernelName);  // the device node, as a plain file
    return folder;
}

void FakePortTree::AddUart(const std::string& kernelName)
{
    const fs::path folder = AddTtyFolder(m_folder / "sys/devices/platform/serial8250" / kernelName, kernelName);
    WriteAttribute(folder / "type", "4");
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddPlaceholderUart(const std::string& kernelName)
{
    const fs::path folder = AddTtyFolder(m_folder / "sys/devices/platform/serial8250" / kernelName, kernelName);
    WriteAttribute(folder / "type", "0");
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddVirtualTty(const std::string& kernelName)
{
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
    AddTtyFolder(interfaceFolder / kernelName, kernelName);
    SetOpenResult("/dev/" + kernelName, 0);
}

void FakePortTree::AddByIdName(const std::string& name, const std::string& kernelName)
{
    fs::create_directories(m_folder / "dev/serial/by-id");
    fs::create_symlink("../../" + kernelName, m_folder / "dev/serial/by-id" / name);
}

void FakePortTree::SetConsole(const std::string& kernelName)
{
    WriteAttribute(m_folder / "sys/class/tty/console/active", "tty0 " + kernelName);
}

void FakePortTree::RemoveDeviceList()
{
    fs::remove_all(m_folder / "sys/class/tty");
}

int FakePortTree::TryOpen(const std::string& devicePath) const
{
    m_opened.push_back(devicePath);
    if (m_realDevices.contains(devicePath))
        return HSystemPortSource::TryOpen(devicePath);
    const auto found = m_openResults.find(devicePath);
    return found == m_openResults.end() ? ENOENT : found->second;
}

std::string FakePortTree::AccessGroupOf(const std::string& devicePath) const
{
    const auto found = m_groups.find(devicePath);
    return found == m_groups.end() ? std::string() : found->second;
}
