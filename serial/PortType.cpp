#include "PortType.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The kernel driver bound to a character device, found through sysfs; empty when the device has
// none (a pseudo-terminal, for example).
std::string DriverOf(dev_t device)
{
    const std::string link = "/sys/dev/char/" + std::to_string(major(device)) + ":" + std::to_string(minor(device)) +
        "/device/driver";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    return error ? std::string() : target.filename().string();
}

}  // namespace

int& RememberedPortType()
{
    static int type = kPortTypeRs232;
    return type;
}

namespace {

std::string& RememberedPortDevice()
{
    static std::string device;
    return device;
}

}  // namespace

void RememberPortType(int type, const std::string& devicePath)
{
    RememberedPortType() = type;
    RememberedPortDevice() = devicePath;
}

int RememberedPortTypeFor(const std::string& devicePath)
{
    return devicePath == RememberedPortDevice() ? RememberedPortType() : kPortTypeRs232;
}

int DetectPortType(int fd)
{
    struct stat status {};
    if (!isatty(fd) || fstat(fd, &status) != 0)
        return kPortTypeOther;
    return DriverOf(status.st_rdev) == "cdc_acm" ? kPortTypeModem : kPortTypeRs232;
}
