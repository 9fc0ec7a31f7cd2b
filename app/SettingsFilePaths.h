#pragma once

#include <QString>

#include <string>

// A path as the file system takes it: the program's paths are QStrings, the settings file
// module's are bytes in the local encoding.
std::string LocalPath(const QString& path);

// True when the settings file exists and at least one byte of it can be read.
bool HasReadableContent(const QString& path);
