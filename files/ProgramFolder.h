#pragma once

#include <string>

// The folder that holds Velmor.ini, the default settings files and the backups, for the desktop
// program and the command line alike: the folder named by the environment variable VELMOR_HOME
// (tests, several set-ups side by side); else the executable's folder when it may be written and
// the program is not installed (portable use, the build tree); else the per-user data folder,
// $XDG_DATA_HOME/Velmor (~/.local/share/Velmor). An installed copy is one whose desktop entry lies
// where the install puts it beside the executable's folder: even when its folder is writable
// (root, or a prefix in the user's home) the settings stay out of it. Made when missing; no
// trailing separator.
std::string ProgramFolder(const std::string& executableFolder);

// The folder of the running executable.
std::string ExecutableFolder();

// The folder of the backups inside the program folder, made when missing.
std::string BackupFolder(const std::string& programFolder);
