#pragma once

#include <string>
#include <string_view>

// The program's version, "1.01": set once, in the project's top-level CMakeLists.txt.
inline constexpr const char* kProgramVersion = VELMOR_VERSION;

// What --version prints, the same for each of the programs: its name and the version.
inline std::string VersionLine(std::string_view program)
{
    return std::string(program) + ' ' + kProgramVersion + '\n';
}
