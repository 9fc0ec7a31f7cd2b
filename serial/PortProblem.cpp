#include "PortProblem.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <system_error>

namespace {

// The command that makes the user a member of the group.
std::string JoinGroupCommand(const std::string& group)
{
    return "sudo usermod -aG " + group + " $USER";
}

// "cat (PID 4242)", "cat (PID 4242) and minicom (PID 4243)", "a (PID 1), b (PID 2) and c (PID 3)".
std::string HoldersText(const std::vector<PortHolder>& holders)
{
    std::string text;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (i > 0)
            text += i + 1 == holders.size() ? " and " : ", ";
        text += holders[i].name + " (PID " + std::to_string(holders[i].pid) + ")";
    }
    return text;
}

}  // namespace

PortProblem ProblemOfOpenError(int error)
{
    switch (error) {
    case 0:
        return PortProblem::None;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortProblem::NoSuchDevice;
    case EACCES:
    case EPERM:
        return PortProblem::NoPermission;
    case EBUSY:
        return PortProblem::Busy;
    case ENOTTY:
        return PortProblem::NotASerialPort;
    default:
        return PortProblem::OtherError;
    }
}

const char* PortProblemName(PortProblem problem)
{
    switch (problem) {
    case PortProblem::None:
        return "";
    case PortProblem::NoSuchDevice:
        return "missing";
    case PortProblem::NoPermission:
        return "permission";
    case PortProblem::Busy:
        return "busy";
    case PortProblem::NotASerialPort:
        return "not-a-tty";
    case PortProblem::SystemConsole:
        return "console";
    case PortProblem::OtherError:
        break;
    }
    return "error";
}

bool IsFixablePortProblem(PortProblem problem)
{
    return problem == PortProblem::NoPermission || problem == PortProblem::Busy;
}

std::vector<std::string> PortRefusal::Parts(const std::string& devicePath) const
{
    const std::string device = devicePath + ": ";
    switch (problem) {
    case PortProblem::None:
        return {devicePath};
    case PortProblem::NoSuchDevice:
        return {device + "no such device"};
    case PortProblem::NoPermission:
        if (accessGroup.empty())
            return {device + "permission denied"};
        return {device + "permission denied, you are not in group " + accessGroup + "; to join it, run",
                JoinGroupCommand(accessGroup), "and log out and in again"};
    case PortProblem::Busy:
        if (holders.empty())
            return {device +
                    "busy, another program holds it (often ModemManager probing a new adapter); close that program "
                    "or wait a moment and try again"};
        return {device + "busy, " + HoldersText(holders) + (holders.size() == 1 ? " holds" : " hold") + " it; close " +
                (holders.size() == 1 ? "that program" : "those programs") + " and try again"};
    case PortProblem::NotASerialPort:
        return {device + "not a serial port"};
    case PortProblem::SystemConsole:
        return {device + "the system console"};
    case PortProblem::OtherError:
        break;
    }
    return {device + std::generic_category().message(error)};
}

std::string PortRefusal::Line(const std::string& devicePath) const
{
    std::string line;
    for (const std::string& part : Parts(devicePath))
        line += (line.empty() ? "" : " ") + part;
    return line;
}

std::string AccessGroupOf(const std::string& devicePath)
{
    struct stat status {};
    constexpr mode_t kGroupReadWrite = S_IRGRP | S_IWGRP;
    if (stat(devicePath.c_str(), &status) != 0 || (status.st_mode & kGroupReadWrite) != kGroupReadWrite ||
        status.st_gid == 0)
        return {};
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->gr_name;
}
