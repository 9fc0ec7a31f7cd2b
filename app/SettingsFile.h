#pragma once

#include <QString>

#include "RadioImage.h"

// A settings file is the radio image as it stands: exactly 13,312 bytes, no header, no checksum.

enum class FileReadResult { Ok, OpenFailed, ShortRead };
enum class FileWriteResult { Ok, OpenFailed, ShortWrite };

// Reads the first 13,312 bytes; a longer file is accepted. A short read leaves the bytes it got at
// the head of the image and the rest as it was.
FileReadResult ReadImageFile(const QString& path, RadioImage& image);

// Writes a temporary file beside the target and renames it over the target once every byte is
// written, so a failed or interrupted write leaves the previous file as it was.
FileWriteResult WriteImageFile(const QString& path, const RadioImage& image);

// What Open finds at a path before it loads it.
enum SettingsFileCheck : int {
    kSettingsFileUsable = 0,
    kSettingsFileNotFound = 1,    // cannot be found or opened
    kSettingsFileUnreadable = 2,  // opened, but not one byte can be read
    kSettingsFileWrongSize = 3,   // its size is not exactly the expected size
};
int CheckSettingsFile(const QString& path, qint64 expectedSize);

// True when the file exists and at least one byte of it can be read.
bool HasReadableContent(const QString& path);
