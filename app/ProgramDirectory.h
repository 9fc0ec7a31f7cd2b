#pragma once

#include <QString>

// The folder that holds Velmor.ini and the default settings files: the executable's folder when
// it is writable and the program is not installed (portable use, the build tree), otherwise the
// per-user application data folder. An installed copy is one whose desktop entry lies where the
// install puts it beside the executable's folder: even when its folder is writable (root, or a
// prefix in the user's home) the settings stay out of it. The environment variable VELMOR_HOME
// names another folder (tests, several set-ups side by side). The result has no trailing
// separator.
QString ProgramDirectory();

// The same for an executable in `executableDirectory`.
QString ProgramDirectoryFor(const QString& executableDirectory);
