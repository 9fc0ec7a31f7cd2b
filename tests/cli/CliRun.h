#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CommandDispatch.h"

// What one run of velmor-cli in this process gave: its exit code and both outputs.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline CliRun RunCli(std::vector<std::string> words, HLineSource& lines)
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunVelmorCli(std::move(words), out, err, lines);
    return {exitCode, out.str(), err.str()};
}
