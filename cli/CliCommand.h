#pragma once

#include <iosfwd>
#include <span>
#include <string>

class HLineSource;
class IniFile;

// What a command of velmor-cli receives: its own arguments (the words after the command word), the
// streams for its result and its messages, the program's settings file Velmor.ini, and where the
// lines to the radio come from, with the facts about the devices behind them.
struct CliContext {
    std::span<const std::string> args;
    std::ostream& out;
    std::ostream& err;
    const IniFile& ini;
    HLineSource& lines;
};

// Exit codes of velmor-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;      // the command ran and failed (a file, the radio)
inline constexpr int kExitUsage = 2;        // the command line was wrong
inline constexpr int kExitDiffTrouble = 2;  // diff, whose 1 means "different", fails with 2 as diff(1) does

using CliCommandFunction = int (*)(const CliContext&);

struct CliCommand {
    const char* name;
    CliCommandFunction run;
    int failureExit;  // the exit code of a failure: kExitFailure, or kExitDiffTrouble
    const char* usage;
    const char* summary;
};
