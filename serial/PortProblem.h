#pragma once

#include "ShownText.h"

#include <string>
#include <utility>
#include <vector>

// The context of the texts about a port that the desktop program shows.
inline constexpr const char* kPortTextContext = "SerialPort";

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

// A program that holds a device open.
struct PortHolder {
    int pid = 0;
    std::string name;  // its command name

    bool operator==(const PortHolder&) const = default;
};

// Why a device cannot be used, with what the user needs to put it right.
struct PortRefusal {
    PortRefusal() = default;
    explicit PortRefusal(PortProblem problem, int error = 0, std::string accessGroup = {},
                         std::vector<PortHolder> holders = {})
        : problem(problem), error(error), accessGroup(std::move(accessGroup)), holders(std::move(holders))
    {
    }

    PortProblem problem = PortProblem::None;
    int error = 0;                    // the errno value behind it, which an OtherError names
    std::string accessGroup;          // NoPermission: the group whose members may use the device
    std::vector<PortHolder> holders;  // Busy: the programs that hold it, as far as they can be seen

    bool Refused() const { return problem != PortProblem::None; }
    // What the user reads: the device, what is wrong with it and, for a permission or a busy
    // port, what puts it right; in parts that a window may put on lines of their own, a command
    // standing in a part by itself. Without a problem, the device path alone.
    std::vector<ShownText> Parts(const std::string& devicePath) const;
    // The parts on one line.
    ShownText Shown(const std::string& devicePath) const;
    // The parts on one line, in English.
    std::string Line(const std::string& devicePath) const;
};

// The group that owns the device when its members may read and write it, and that group is not
// root: the group a user joins to use the port. Empty otherwise.
std::string AccessGroupOf(const std::string& devicePath);
