#pragma once

#include <QString>

// The folder that holds Velmor.ini and the default settings files (see ProgramFolder): for the
// running executable, or for an executable in `executableDirectory`. The result has no trailing
// separator.
QString ProgramDirectory();
QString ProgramDirectoryFor(const QString& executableDirectory);
