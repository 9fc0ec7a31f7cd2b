#pragma once

#include <string>
#include <vector>

// Why a serial port cannot be used.
enum class PortProblem {
    None,
    NoSuchDevice,
    NoPermission,
    Busy,
    NotASerialPort,
    SystemConsole,
    OtherError,
};

// The problem behind an errno value of opening a device; None for 0.
PortProblem ProblemOfOpenError(int error);

// A short name for scripts: "missing", "permission", "busy", "not-a-tty", "console", "error";
// empty for None.
const char* PortProblemName(PortProblem problem);

// Whether the user can put the problem right (a permission, a busy port).
bool IsFixablePortProblem(PortProblem problem);

// What the user reads: the device, what is wrong with it and, for a permission or a busy port,
// what puts it right; in parts that a window may put on lines of their own, a command standing in
// a part by itself. accessGroup is the group whose members may use the device (empty when none
// is known); error is the errno value that an OtherError stands for.
std::vector<std::string> PortProblemParts(const std::string& devicePath, PortProblem problem, int error,
                                          const std::string& accessGroup);
// The parts on one line.
std::string PortProblemLine(const std::string& devicePath, PortProblem problem, int error,
                            const std::string& accessGroup);

// The group that owns the device when its members may read and write it, and that group is not
// root: the group a user joins to use the port. Empty otherwise.
std::string AccessGroupOf(const std::string& devicePath);
