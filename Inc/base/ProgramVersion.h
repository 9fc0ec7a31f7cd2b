#pragma once

// The program's version, "1.01": set once, in the project's top-level CMakeLists.txt.
inline constexpr const char* kProgramVersion = VELMOR_VERSION;
