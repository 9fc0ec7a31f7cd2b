#pragma once

#include <string>
#include <sys/types.h>

// Another program holding a device open until the object goes: a child process named kName opens
// it, in exclusive mode or as a plain open without any lock (as `cat /dev/ttyUSB0` does), and
// waits to be released.
class DeviceHolder {
public:
    enum class Mode { Exclusive, Plain };
    static constexpr const char* kName = "device-holder";

    DeviceHolder(const std::string& devicePath, Mode mode);
    ~DeviceHolder();
    DeviceHolder(const DeviceHolder&) = delete;
    DeviceHolder& operator=(const DeviceHolder&) = delete;

    bool IsHolding() const { return m_holding; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_holding = false;
};
