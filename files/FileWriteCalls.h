#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/types.h>
#include <unistd.h>

// The system calls through which a settings file's bytes reach the disk and take the file's name.
// Tests hand in calls that fail part-way, as a full disk, a lost network share or a folder without
// write permission would.
struct FileWriteCalls {
    std::function<int(char* pattern)> makeTemporary = [](char* pattern) { return ::mkostemp(pattern, O_CLOEXEC); };
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write = ::write;
    std::function<int(int fd)> fsync = ::fsync;
    std::function<int(int fd)> close = ::close;
    std::function<int(const char* from, const char* to)> rename = ::rename;
};
