#pragma once

#include <termios.h>

// Terminals that a signal must not leave raw and exclusive. Should the program be ended by SIGINT,
// SIGTERM or SIGHUP while it holds one, the terminal gets back the settings it had before and
// loses its exclusive use, as when it is closed, and the program then ends by that signal as it
// would have. The lines of HTerminalStream are kept here while they are open; a program that wants
// the rescue asks for it once.

// Installs the handlers of the three signals; one that is ignored (nohup) stays ignored.
void RestoreTerminalsOnEndingSignals();

// A terminal to restore to these settings, until it is forgotten; from any thread. At most 64 are
// kept at once; a further one is not restored.
void KeepTerminalToRestore(int fd, const termios& before);
void ForgetTerminalToRestore(int fd);
