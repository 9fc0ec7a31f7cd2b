#pragma once

#include <QString>

#include "SettingsFile.h"

class UiServices;

// Tells the user when a file could not be written: "Problem opening file" naming the file when no
// file could be made beside it or the name is no regular file, the read-only message naming it for
// a file that may not be written, "Problem writing to file" for any other failure, with a second
// line giving the system's reason ("No space left on device"). True when the file was written.
bool TellFileWriteResult(UiServices& ui, const ImageFileResult& result, const QString& shownName);
