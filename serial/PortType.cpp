/*
 * Finds a port's type from the kernel driver behind its descriptor, and keeps the last detected
 * type with its device in one process-wide record guarded by a mutex.
 */
#include "PortType.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The kernel driver bound to a character device, found through sysfs; empty when the device has
// none (a pseudo-terminal, for example).
std::string DriverOf(dev_t device)
{
    // For example, device 166:0 gives /sys/dev/char/166:0/device/driver, whose link target ends in
    // the driver's name.
    const std::string link = "/sys/dev/char/" + std::to_string(major(device)) + ":" + std::to_string(minor(device)) +
        "/device/driver";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    return error ? std::string() : target.filename().string();
}

struct PortTypeMemory {
    std::mutex lock;
    int type = kPortTypeRs232;
    std::string device;
};

PortTypeMemory& Memory()
{
    // A function-local static, so it is built once on first use even when threads race to it.
    static PortTypeMemory memory;
    return memory;
}

}  // namespace

int RememberedPortType()
{
    PortTypeMemory& memory = Memory();
    const std::lock_guard guard(memory.lock);
    return memory.type;
}

void ForgetRememberedPortType()
{
    RememberPortType(kPortTypeRs232, {});
}

void RememberPortType(int type, const std::string& devicePath)
{
    PortTypeMemory& memory = Memory();
    const std::lock_guard guard(memory.lock);
    memory.type = type;
    memory.device = devicePath;
}

int RememberedPortTypeFor(const std::string& devicePath)
{
    PortTypeMemory& memory = Memory();
    const std::lock_guard guard(memory.lock);
    return devicePath == memory.device ? memory.type : kPortTypeRs232;
}

int DetectPortType(int fd)
{
    struct stat status {};
    if (!isatty(fd) || fstat(fd, &status) != 0)
        return kPortTypeOther;
    // Only the cdc_acm driver makes a modem-class port; a pseudo-terminal has no driver and stays
    // RS-232.
    return DriverOf(status.st_rdev) == "cdc_acm" ? kPortTypeModem : kPortTypeRs232;
}
