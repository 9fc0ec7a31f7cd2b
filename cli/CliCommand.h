#pragma once

#include <iosfwd>
#include <span>
#include <string>

// What a command of velmor-cli receives: its own arguments (the words after the command word) and
// the streams for its result and its messages.
struct CliContext {
    std::span<const std::string> args;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes of velmor-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the command ran and failed (a file, the radio)
inline constexpr int kExitUsage = 2;    // the command line was wrong

using CliCommandFunction = int (*)(const CliContext&);

struct CliCommand {
    const char* name;
    const char* usage;
    CliCommandFunction run;
};
