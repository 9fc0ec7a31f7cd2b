#pragma once

#include <QString>

// The lock that only one copy of the program holds at a time: a kernel lock on a file in the
// user's runtime folder. The kernel lets it go however the copy ends, so no lock is ever left
// behind to be judged stale, and taking it writes nothing that must be flushed to the disk.
class InstanceLock {
public:
    explicit InstanceLock(QString path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this copy holds the lock, false while another one does or the file cannot be had.
    bool TryLock();

private:
    QString m_path;
    int m_fd = -1;
};
