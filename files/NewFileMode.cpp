#include "NewFileMode.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

// The mask as the kernel reports it, without changing it; -1 when the report is not there.
int MaskOfProcessStatus()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("Umask:"))
            continue;
        char* end = nullptr;
        const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
        return end != line.c_str() + 6 && mask <= 0777 ? static_cast<int>(mask) : -1;
    }
    return -1;
}

}  // namespace

// The mask can otherwise be read only by setting it. Threads that write files at once (the backups
// of a fleet download) would then see each other's zero, and a file made meanwhile would miss the
// mask: so the kernel's report comes first, and the setting is the last resort, under a lock.
mode_t NewFileMode()
{
    int mask = MaskOfProcessStatus();
    if (mask < 0) {
        static std::mutex lock;
        const std::lock_guard guard(lock);
        mask = static_cast<int>(::umask(0));
        ::umask(static_cast<mode_t>(mask));
    }
    return 0666 & ~static_cast<mode_t>(mask);
}
