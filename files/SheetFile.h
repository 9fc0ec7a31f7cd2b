#pragma once

#include <cstddef>
#include <string>

// Reading a channel sheet (a CSV file) that the user named. Writing one goes through
// WriteFileReplacing (SettingsFile.h), with the checks of a settings file.

enum class SheetFileStatus {
    Ok,
    CannotOpen,      // missing, or no permission
    NotRegularFile,  // a folder, fifo, device or socket
    TooLarge,        // far larger than a sheet of every channel
    CannotRead,      // a read failed
};

struct SheetFileResult {
    SheetFileStatus status = SheetFileStatus::Ok;
    int systemError = 0;  // errno of the call that failed; 0 when none did

    bool Ok() const { return status == SheetFileStatus::Ok; }
};

// A sheet of every channel and setting is about 20 KB.
inline constexpr std::size_t kMaxSheetFileSize = 1024 * 1024;

// The whole text of the file; text is left empty after a failure.
SheetFileResult ReadSheetFile(const std::string& path, std::string& text);
