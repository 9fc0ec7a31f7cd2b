#pragma once

#include <sys/stat.h>

// The permission bits a new file gets from the process's file creation mask.
mode_t NewFileMode();
