#pragma once

#include <string>

// The folder that holds Velmor.ini, the default settings files and the backups, for the desktop
// program and the command line alike: the folder named by the environment variable VELMOR_HOME
// (tests, several set-ups side by side); else the executable's folder when it is a build tree (the
// build's marker file lies in it) and may be written; else the per-user data folder,
// $XDG_DATA_HOME/Velmor (~/.local/share/Velmor). So an installed copy, with or without the desktop
// program, keeps them out of the programs' folder even when that may be written (root, or a prefix
// in the user's home). Made when missing; no trailing separator.
std::string ProgramFolder(const std::string& executableFolder);

// The folder of the running executable.
std::string ExecutableFolder();

// The folder of the backups inside the program folder, made when missing.
std::string BackupFolder(const std::string& programFolder);
