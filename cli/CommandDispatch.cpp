#include "CommandDispatch.h"

#include "CommandTable.h"
#include "DescriptorOutput.h"
#include "HLogPrint.h"
#include "ProgramFolder.h"
#include "ProgramVersion.h"
#include "RegularFile.h"
#include "TarnSettings.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <unistd.h>

namespace {

#define VELMOR_CLI_ENTRY(word, function, failureExit, usage, summary)                                                  \
    CliCommand{word, function, failureExit, usage, summary},
constexpr CliCommand kCommands[] = {VELMOR_CLI_COMMANDS(VELMOR_CLI_ENTRY)};
#undef VELMOR_CLI_ENTRY

constexpr const char* kCommonOptions = "[-v] [--ini FILE] ";

void PrintUsage(std::ostream& out)
{
    out << "usage: velmor-cli " << kCommonOptions
        << "COMMAND [ARGUMENTS]\n"
           "       velmor-cli COMMAND --help\n"
           "       velmor-cli --help | --version\n"
           "  -v          also print the log lines to standard error\n"
           "  --ini FILE  read the settings (port map, presets) from FILE, not from Velmor.ini of the\n"
           "              program folder\n"
           "  -h, --help  print this help, or the command's, and end\n"
           "  --version   print the version and end\n"
           "commands:\n";
    for (const CliCommand& command : kCommands)
        out << "  velmor-cli " << command.usage << '\n';
}

void PrintCommandUsage(std::ostream& out, const CliCommand& command)
{
    out << "usage: velmor-cli " << kCommonOptions << command.usage << '\n' << command.summary << '\n';
}

// Log lines go nowhere unless asked for; -v sends them to standard error.
void TakeVerboseSwitch(std::vector<std::string>& words)
{
    const auto verbose = std::remove(words.begin(), words.end(), std::string("-v"));
    if (verbose == words.end())
        return;
    words.erase(verbose, words.end());
    HLogPrint::SetSink([](int level, int, const char*, int, const std::string& text) {
        std::cerr << "[" << level << "] " << text << '\n';
    });
}

// --ini FILE, taken out of the words; false with the problem when it is given wrong.
bool TakeIniOption(std::vector<std::string>& words, std::optional<std::string>& path, std::string& problem)
{
    for (auto word = words.begin(); word != words.end() && *word != "--";) {
        if (*word != "--ini") {
            ++word;
            continue;
        }
        if (path)
            problem = "option '--ini' is given twice";
        else if (word + 1 == words.end())
            problem = "option '--ini' needs a value";
        if (!problem.empty())
            return false;
        path = *(word + 1);
        word = words.erase(word, word + 2);
    }
    return true;
}

bool AsksForHelp(std::span<const std::string> args)
{
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end, [](const std::string& word) { return word == "--help" || word == "-h"; });
}

// The program folder's Velmor.ini (empty when there is none), or the file that --ini names, which
// must be there.
bool LoadSettings(const std::optional<std::string>& namedFile, IniFile& ini, std::ostream& err)
{
    if (!namedFile) {
        ini = IniFile::Load(ProgramFolder(ExecutableFolder()) + "/" + kSettingsFileName);
        return true;
    }
    const RegularFileOpening opening = OpenRegularFile(*namedFile);
    if (opening.fd < 0) {
        err << "velmor-cli: cannot read '" << *namedFile
            << "': " << (opening.notRegular ? "not a regular file" : std::strerror(opening.systemError)) << '\n';
        return false;
    }
    ::close(opening.fd);
    ini = IniFile::Load(*namedFile);
    return true;
}

std::string OutputFailure(const std::ostream& out)
{
    const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
    return descriptor && descriptor->Error() != 0 ? std::strerror(descriptor->Error()) : "write error";
}

// The exit code once the output has been flushed: what the command gave, unless the output failed.
int Finished(std::ostream& out, std::ostream& err, int exitCode, int failureExit)
{
    out.flush();
    if (out)
        return exitCode;
    err << "velmor-cli: cannot write output: " << OutputFailure(out) << '\n';
    return failureExit;
}

}  // namespace

int RunVelmorCli(std::vector<std::string> words, std::ostream& out, std::ostream& err, HLineSource& lines)
{
    TakeVerboseSwitch(words);
    std::optional<std::string> iniFile;
    std::string problem;
    if (!TakeIniOption(words, iniFile, problem)) {
        err << "velmor-cli: " << problem << '\n';
        return kExitUsage;
    }
    if (words.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    if (words.front() == "--help" || words.front() == "-h") {
        PrintUsage(out);
        return Finished(out, err, kExitSuccess, kExitFailure);
    }
    if (words.front() == "--version") {
        out << VersionLine("velmor-cli");
        return Finished(out, err, kExitSuccess, kExitFailure);
    }
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const CliCommand& entry) { return words.front() == entry.name; });
    if (command == std::end(kCommands)) {
        err << "velmor-cli: unknown command '" << words.front() << "'\n";
        PrintUsage(err);
        return kExitUsage;
    }
    const std::span<const std::string> args = std::span(words).subspan(1);
    if (AsksForHelp(args)) {
        PrintCommandUsage(out, *command);
        return Finished(out, err, kExitSuccess, command->failureExit);
    }
    IniFile ini;
    if (!LoadSettings(iniFile, ini, err))
        return command->failureExit;
    return Finished(out, err, command->run({args, out, err, ini, lines}), command->failureExit);
}
