/*
 * Answers the information options before any window or display exists. It scans the arguments for
 * help or version and returns the fixed usage text or the version line.
 */
#include "CommandLineHelp.h"

#include <string_view>

#include "ProgramVersion.h"

namespace {

constexpr const char* kHelpText =
    R"(usage: velmor [FILE]
       velmor -m
       velmor --help | --version

Programs the SV62A and SV62B marine VHF radios: reads a radio's settings over the programming
cable, lets you edit them, writes them back and keeps them in settings files (.vlm).

  FILE         open this settings file at start; when Velmor already runs, the running
               copy comes forward and opens it, asking first whether to save the open one
  -m           ask for the maintenance password (also /m, -M or /M, alone on the command line)
  -h, --help   print this help and end
  --version    print the version and end

Only one copy runs per program directory. The program directory holds Velmor.ini and the
default settings files: the program's own folder when it is writable and Velmor is not
installed, otherwise ~/.local/share/Velmor.

Environment
  VELMOR_HOME  names another program directory
)";

}  // namespace

std::optional<std::string> CommandLineInformation(int argc, const char* const* argv)
{
    // Index 0, the program name, is skipped. The first of --help, -h or --version wins, so
    // "--version --help" yields the version line.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            return kHelpText;
        }
        if (argument == "--version") {
            return VersionLine("velmor");
        }
    }
    // A file name, -m or any other argument matches no branch and leaves the result empty.
    return std::nullopt;
}
