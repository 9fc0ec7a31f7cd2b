#include "HSystemPortSource.h"

#include "LineControl.h"
#include "PortProblem.h"
#include "SerialDeviceOpen.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How far up from a tty's device the USB device that carries it may stand (port, interface,
// device).
constexpr int kLevelsToUsbDevice = 4;

// The majors of the pseudo-terminals' slave sides.
constexpr unsigned kFirstPtySlaveMajor = 136;
constexpr unsigned kLastPtySlaveMajor = 143;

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

// "4:64" -> 4, 64.
std::optional<HDeviceNumber> ParseDeviceNumber(const std::string& text)
{
    HDeviceNumber number;
    const char* end = text.data() + text.size();
    const auto [colon, majorError] = std::from_chars(text.data(), end, number.major);
    if (majorError != std::errc() || colon == end || *colon != ':')
        return std::nullopt;
    const auto [last, minorError] = std::from_chars(colon + 1, end, number.minor);
    if (minorError != std::errc() || last != end)
        return std::nullopt;
    return number;
}

// The folders of /proc that stand for a process are named by its number.
std::optional<int> ParseProcessId(const std::string& name)
{
    int pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return pid;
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
        devices.push_back(std::move(device));
    }
    std::sort(devices.begin(), devices.end(),
              [](const HSerialDevice& a, const HSerialDevice& b) { return a.kernelName < b.kernelName; });
    return devices;
}

std::string HSystemPortSource::KernelNameOf(const std::string& devicePath) const
{
    return PathBelow(Rooted(devicePath), m_root / "dev");
}

std::optional<HDeviceNumber> HSystemPortSource::DeviceNumberOf(const std::string& devicePath) const
{
    return StatDevice(Rooted(devicePath));
}

// The names in console/active ("tty0 ttyS0"), each known by the number in its "dev" attribute.
std::vector<HDeviceNumber> HSystemPortSource::ConsoleDevices() const
{
    const fs::path ttys = m_root / "sys/class/tty";
    std::istringstream active(ReadAttribute(ttys / "console/active"));
    std::vector<HDeviceNumber> devices;
    for (std::string name; active >> name;) {
        if (const auto number = ParseDeviceNumber(ReadAttribute(ttys / name / "dev")))
            devices.push_back(*number);
    }
    return devices;
}

// Only a terminal is held: many programs share /dev/null. This program's own descriptors are its
// own business. Only links into /dev are looked at: following any other (a file on a network
// share) could block.
std::vector<PortHolder> HSystemPortSource::HoldersOf(const std::string& devicePath) const
{
    const auto device = DeviceNumberOf(devicePath);
    if (!device || !IsTerminal(*device))
        return {};
    const std::string devices = (m_root / "dev").string() + "/";
    std::vector<PortHolder> holders;
    std::error_code error;
    for (fs::directory_iterator processes(m_root / "proc", error); !error && processes != fs::directory_iterator();
         processes.increment(error)) {
        const std::optional<int> pid = ParseProcessId(processes->path().filename().string());
        if (pid && *pid != ::getpid() && HoldsDevice(processes->path() / "fd", devices, *device))
            holders.push_back({*pid, ReadAttribute(processes->path() / "comm")});
    }
    std::sort(holders.begin(), holders.end(), [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    return holders;
}

bool HSystemPortSource::HoldsDevice(const fs::path& descriptors, const std::string& devices,
                                    const HDeviceNumber& device) const
{
    std::error_code error;
    for (fs::directory_iterator links(descriptors, error); !error && links != fs::directory_iterator();
         links.increment(error)) {
        std::error_code unreadable;
        const std::string target = fs::read_symlink(links->path(), unreadable).string();
        if (!unreadable && target.starts_with(devices) && StatDevice(links->path()) == device)
            return true;
    }
    return false;
}

// A tty of sysfs, or a pseudo-terminal, which sysfs leaves out.
bool HSystemPortSource::IsTerminal(const HDeviceNumber& device) const
{
    if (device.major >= kFirstPtySlaveMajor && device.major <= kLastPtySlaveMajor)
        return true;
    std::error_code error;
    const fs::path subsystem = fs::read_symlink(
        m_root / "sys/dev/char" / (std::to_string(device.major) + ":" + std::to_string(device.minor)) / "subsystem",
        error);
    return !error && subsystem.filename() == "tty";
}

std::optional<HDeviceNumber> HSystemPortSource::StatDevice(const fs::path& path) const
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode))
        return std::nullopt;
    return HDeviceNumber{major(status.st_rdev), minor(status.st_rdev)};
}

fs::path HSystemPortSource::Rooted(const std::string& devicePath) const
{
    return m_root / fs::path(devicePath).relative_path();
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
