#pragma once

#include <QString>

// The folder that holds Velmor.ini and the default settings files: the executable's folder when
// it is writable (portable use, the build tree), otherwise the per-user application data folder.
// The environment variable VELMOR_HOME names another folder (tests, several set-ups side by side).
// The result has no trailing separator.
QString ProgramDirectory();
