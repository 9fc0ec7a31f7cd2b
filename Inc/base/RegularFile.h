#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reading a file that was named from outside (a settings file, INI_LOG.ini). A fifo without a
// writer blocks a plain open() for ever and a device may never end, so the file is opened without
// waiting and taken only when it is a regular file.
struct RegularFileOpening {
    int fd = -1;              // the open descriptor, or -1; the caller closes it
    int systemError = 0;      // errno of the call that failed; 0 when none did
    bool notRegular = false;  // it opened, but is a folder, fifo, device or socket (and is closed again)
    long long size = 0;       // the file's size when it opened
};

RegularFileOpening OpenRegularFile(const std::string& path);

// Reads until size bytes came or the file ended: the count read, or -1 (errno set) on an error.
long long ReadUpTo(int fd, void* data, std::size_t size);

// The first `limit` bytes of a regular file (all of a shorter one); nothing when the file cannot
// be opened, is not a regular file or cannot be read.
std::optional<std::string> ReadRegularFileHead(const std::string& path, std::size_t limit);
