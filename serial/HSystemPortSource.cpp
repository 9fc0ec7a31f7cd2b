#include "HSystemPortSource.h"

#include "LineControl.h"
#include "PortProblem.h"
#include "SerialDeviceOpen.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How far up from a tty's device the USB device that carries it may stand (port, interface,
// device).
constexpr int kLevelsToUsbDevice = 4;

// The first line of a sysfs attribute, without its line end; empty when it cannot be read.
std::string ReadAttribute(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    return line;
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// A ttyS without a UART behind it: the kernel keeps such placeholders, with type 0.
bool IsPlaceholderUart(const fs::path& ttyFolder)
{
    const fs::path type = ttyFolder / "type";
    return Exists(type) && ReadAttribute(type) == "0";
}

// The interface string and the maker's and product's strings of the USB device that carries
// the tty, found by walking up from the tty's device.
void ReadUsbStrings(fs::path folder, HSerialDevice& device)
{
    for (int level = 0; level < kLevelsToUsbDevice && folder.has_relative_path(); ++level) {
        if (device.interfaceName.empty() && Exists(folder / "interface"))
            device.interfaceName = ReadAttribute(folder / "interface");
        if (Exists(folder / "idVendor")) {
            device.manufacturer = ReadAttribute(folder / "manufacturer");
            device.product = ReadAttribute(folder / "product");
            return;
        }
        folder = folder.parent_path();
    }
}

// The path below a folder, links followed as far as they lead; empty when it is not below it.
std::string PathBelow(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error)
        return {};
    const fs::path relative = resolved.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..")
        return {};
    return relative.string();
}

}  // namespace

HSystemPortSource::HSystemPortSource(fs::path root)
{
    std::error_code error;
    m_root = fs::weakly_canonical(root, error);
    if (error)
        m_root = std::move(root);
}

std::optional<std::vector<HSerialDevice>> HSystemPortSource::SerialDevices() const
{
    std::error_code error;
    fs::directory_iterator ttys(m_root / "sys/class/tty", error);
    if (error)
        return std::nullopt;
    const auto byIdNames = ByIdNames();
    const std::vector<std::string> consoles = ConsoleNames();
    std::vector<HSerialDevice> devices;
    for (; ttys != fs::directory_iterator(); ttys.increment(error)) {
        const fs::path folder = ttys->path();
        const fs::path hardware = folder / "device";
        if (!Exists(hardware) || IsPlaceholderUart(folder))
            continue;
        HSerialDevice device;
        device.kernelName = folder.filename().string();
        device.devicePath = "/dev/" + device.kernelName;
        ReadUsbStrings(fs::canonical(hardware, error), device);
        if (const auto names = byIdNames.find(device.kernelName); names != byIdNames.end())
            device.byIdNames = names->second;
        device.isConsole = std::find(consoles.begin(), consoles.end(), device.kernelName) != consoles.end();
        devices.push_back(std::move(device));
    }
    std::sort(devices.begin(), devices.end(),
              [](const HSerialDevice& a, const HSerialDevice& b) { return a.kernelName < b.kernelName; });
    return devices;
}

std::string HSystemPortSource::KernelNameOf(const std::string& devicePath) const
{
    return PathBelow(m_root / fs::path(devicePath).relative_path(), m_root / "dev");
}

// Kernel name -> the names under /dev/serial/by-id that lead to it.
std::map<std::string, std::vector<std::string>> HSystemPortSource::ByIdNames() const
{
    std::map<std::string, std::vector<std::string>> names;
    std::error_code error;
    for (fs::directory_iterator links(m_root / "dev/serial/by-id", error); !error && links != fs::directory_iterator();
         links.increment(error)) {
        const std::string kernelName = PathBelow(links->path(), m_root / "dev");
        if (!kernelName.empty())
            names[kernelName].push_back(links->path().filename().string());
    }
    for (auto& [kernelName, list] : names)
        std::sort(list.begin(), list.end());
    return names;
}

std::vector<std::string> HSystemPortSource::ConsoleNames() const
{
    std::istringstream active(ReadAttribute(m_root / "sys/class/tty/console/active"));
    std::vector<std::string> names;
    for (std::string name; active >> name;)
        names.push_back(name);
    return names;
}

int HSystemPortSource::TryOpen(const std::string& devicePath) const
{
    int error = 0;
    const int fd = OpenSerialDevice(devicePath, error);
    if (fd < 0)
        return error;
    const bool terminal = isatty(fd) != 0;
    if (terminal) {
        ClearDtr(fd);
        tcflush(fd, TCIOFLUSH);
    }
    close(fd);
    return terminal ? 0 : ENOTTY;
}

std::string HSystemPortSource::AccessGroupOf(const std::string& devicePath) const
{
    return ::AccessGroupOf(devicePath);
}

const HPortSource& ThisMachinePorts()
{
    static const HSystemPortSource system;
    return system;
}
