/*
 * Maps errno values of opening a device to a PortProblem and turns a PortRefusal into the texts a
 * user reads, plus short names for scripts. Parts builds each message from a translatable template
 * filled with shown values; Shown and Line only join those parts, as shown text and in English.
 * AccessGroupOf reads the device's owner group so a permission refusal can name the group to join.
 */
#include "PortProblem.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <system_error>

namespace {

// The command that makes the user a member of the group.
std::string JoinGroupCommand(const std::string& group)
{
    // $USER is left for the shell to expand when the user runs the command.
    return "sudo usermod -aG " + group + " $USER";
}

ShownText PortText(const char* text, std::vector<ShownText> args = {})
{
    return {kPortTextContext, text, std::move(args)};
}

// "cat (PID 4242)", "cat (PID 4242) and minicom (PID 4243)", "a (PID 1), b (PID 2) and c (PID 3)".
ShownText HoldersText(const std::vector<PortHolder>& holders)
{
    // No holders leave the text empty; Parts only calls this with at least one.
    ShownText text;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const ShownText holder = PortText(VELMOR_TEXT("SerialPort", "%1 (PID %2)"),
                                          {ShownValue(holders[i].name), ShownValue(std::to_string(holders[i].pid))});
        // The text grows from the left: for a, b, c the second step gives "a, b" and the last "a,
        // b and c"; two holders give "a and b".
        if (i == 0)
            text = holder;
        else if (i + 1 == holders.size())
            text = PortText(VELMOR_TEXT("SerialPort", "%1 and %2"), {text, holder});
        else
            text = PortText(VELMOR_TEXT("SerialPort", "%1, %2"), {text, holder});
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
    // Any errno not listed, such as EIO, falls to OtherError, whose text then names the errno
    // itself.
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
        // OtherError, and any value outside the enum, is named "error".
        break;
    }
    return "error";
}

bool IsFixablePortProblem(PortProblem problem)
{
    return problem == PortProblem::NoPermission || problem == PortProblem::Busy;
}

std::vector<ShownText> PortRefusal::Parts(const std::string& devicePath) const
{
    const ShownText device = ShownValue(devicePath);
    switch (problem) {
    case PortProblem::None:
        return {device};
    case PortProblem::NoSuchDevice:
        return {PortText(VELMOR_TEXT("SerialPort", "%1: no such device"), {device})};
    case PortProblem::NoPermission:
        // With no group known, only the denial is shown.
        if (accessGroup.empty())
            return {PortText(VELMOR_TEXT("SerialPort", "%1: permission denied"), {device})};
        // The command is the middle part, between the sentence that leads to it and the one that
        // follows.
        return {PortText(VELMOR_TEXT("SerialPort", "%1: permission denied, you are not in group %2; to join it, run"),
                         {device, ShownValue(accessGroup)}),
                ShownValue(JoinGroupCommand(accessGroup)),
                PortText(VELMOR_TEXT("SerialPort", "and log out and in again"))};
    case PortProblem::Busy:
        if (holders.empty())
            return {PortText(VELMOR_TEXT("SerialPort",
                                         "%1: busy, another program holds it (often ModemManager probing a "
                                         "new adapter); close that program or wait a moment and try again"),
                             {device})};
        // The count of holders picks the singular or plural wording; HoldersText joins the names
        // either way.
        if (holders.size() == 1)
            return {PortText(VELMOR_TEXT("SerialPort", "%1: busy, %2 holds it; close that program and try again"),
                             {device, HoldersText(holders)})};
        return {PortText(VELMOR_TEXT("SerialPort", "%1: busy, %2 hold it; close those programs and try again"),
                         {device, HoldersText(holders)})};
    case PortProblem::NotASerialPort:
        return {PortText(VELMOR_TEXT("SerialPort", "%1: not a serial port"), {device})};
    case PortProblem::SystemConsole:
        return {PortText(VELMOR_TEXT("SerialPort", "%1: the system console"), {device})};
    case PortProblem::OtherError:
        break;
    }
    // The system's own words for the error, which have no place among the program's texts.
    return {
        PortText(VELMOR_TEXT("SerialPort", "%1: %2"), {device, ShownValue(std::generic_category().message(error))})};
}

ShownText PortRefusal::Shown(const std::string& devicePath) const
{
    return ShownWords(Parts(devicePath));
}

std::string PortRefusal::Line(const std::string& devicePath) const
{
    return Shown(devicePath).English();
}

std::string AccessGroupOf(const std::string& devicePath)
{
    struct stat status {};
    // Both group read and write are needed: a group that may only read gives no use of the port.
    constexpr mode_t kGroupReadWrite = S_IRGRP | S_IWGRP;
    // Group 0 (root) gives an empty answer as well.
    if (stat(devicePath.c_str(), &status) != 0 || (status.st_mode & kGroupReadWrite) != kGroupReadWrite ||
        status.st_gid == 0)
        return {};
    // A group entry larger than this buffer makes getgrgid_r fail with ERANGE, and the answer is
    // then empty.
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->gr_name;
}
