// velmor-cli: the command-line tool. Dispatches to the commands of CommandTable.h.

#include "CliCommand.h"
#include "CommandTable.h"
#include "HLogPrint.h"
#include "ProgramVersion.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#define VELMOR_CLI_DECLARE(word, function, usage) int function(const CliContext&);
VELMOR_CLI_COMMANDS(VELMOR_CLI_DECLARE)
#undef VELMOR_CLI_DECLARE

namespace {

#define VELMOR_CLI_ENTRY(word, function, usage) CliCommand{word, usage, function},
constexpr CliCommand kCommands[] = {VELMOR_CLI_COMMANDS(VELMOR_CLI_ENTRY)};
#undef VELMOR_CLI_ENTRY

void PrintUsage(std::ostream& out)
{
    out << "usage: velmor-cli [-v] COMMAND [ARGUMENTS]\n"
           "       velmor-cli --help | --version\n"
           "  -v          also print the log lines to standard error\n"
           "  -h, --help  print this help and end\n"
           "  --version   print the version and end\n"
           "commands:\n";
    for (const CliCommand& command : kCommands)
        out << "  velmor-cli " << command.usage << '\n';
}

// Log lines go nowhere unless asked for; -v sends them to standard error.
void LogToStandardError()
{
    HLogPrint::SetSink([](int level, int, const char*, int, const std::string& text) {
        std::cerr << "[" << level << "] " << text << '\n';
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> words(argv + 1, argv + argc);
    const auto verbose = std::remove_if(words.begin(), words.end(),
                                        [](const std::string& word) { return word == "-v"; });
    if (verbose != words.end())
        LogToStandardError();
    words.erase(verbose, words.end());

    if (words.empty() || words.front() == "--help" || words.front() == "-h") {
        PrintUsage(words.empty() ? std::cerr : std::cout);
        return words.empty() ? kExitUsage : kExitSuccess;
    }
    if (words.front() == "--version") {
        std::cout << VersionLine("velmor-cli");
        return kExitSuccess;
    }
    for (const CliCommand& command : kCommands) {
        if (words.front() == command.name)
            return command.run({std::span(words).subspan(1), std::cout, std::cerr});
    }
    std::cerr << "velmor-cli: unknown command '" << words.front() << "'\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}
