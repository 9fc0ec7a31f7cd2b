#pragma once

#include <string>
#include <sys/types.h>

// Another program holding a device open in exclusive mode until the object goes: a child
// process opens it, sets the exclusive mode and waits to be released.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::string& devicePath);
    ~ExclusiveHolder();
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

    bool IsHolding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_holding = false;
};
