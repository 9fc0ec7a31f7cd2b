#pragma once

#include <optional>
#include <string>

// What velmor prints when its command line holds --help (or -h) or --version: the text to print
// on standard output before anything else starts, so no display is needed. Nothing for any other
// command line.
std::optional<std::string> CommandLineInformation(int argc, const char* const* argv);
