#pragma once

#include <string>

// Opens a serial device the way the link uses it: for reading and writing, not as the
// controlling terminal, without blocking. A device that another program holds exclusively (its
// exclusive mode, or a lock on it) is refused with EBUSY, also for a user whom the exclusive mode
// would let through. While the descriptor stays open it holds a lock on the device itself.
// Gives the descriptor, or -1 with the errno value in error.
int OpenSerialDevice(const std::string& path, int& error);
