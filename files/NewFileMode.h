#pragma once

#include <sys/stat.h>

// The permission bits a new file gets from the process's file creation mask. The mask can only
// be read by setting it, so it is put back at once.
inline mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
