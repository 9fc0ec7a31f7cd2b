#pragma once

#include "BackupNames.h"
#include "ModelSettings.h"
#include "RadioImage.h"
#include "SettingsFile.h"
#include "ShownText.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

// Makes the backups folder when it is missing. A folder without any write permission bit counts as
// read-only for everyone, even for a user who could write it anyway, as the user who set the bits
// meant: CannotCreate with EACCES.
ImageFileResult PrepareBackupFolder(const std::string& folder);

// The backups of one transfer with the radio: the images that came from the radio, and the
// document's own image that an upload replaced, each kept as a new settings file in the backups
// folder (made when missing). A backup never replaces another file, is written read-only so that
// no save replaces it either, and the program never deletes one. What became of each backup is
// written to the log and kept for the transfer's result message.
class RadioBackups {
public:
    // The local time a backup is named after.
    using Clock = std::function<std::tm()>;

    struct Outcome {
        BackupKind kind;
        std::string path;  // where it was written, or where it was meant to go
        ImageFileResult result;
    };

    explicit RadioBackups(std::string folder, Clock clock = LocalTimeNow);

    // Keeps the image of a product type (4 SV62A, 5 SV62B) as a backup of the kind, in a folder
    // that PrepareBackupFolder accepts. Calls may come from any thread, one at a time.
    const Outcome& Keep(const RadioImage& image, int productType, BackupKind kind);

    const std::vector<Outcome>& Outcomes() const { return m_outcomes; }
    // The path of the last backup of the kind that was written; empty when none was.
    std::string PathOf(BackupKind kind) const;
    // What a transfer's result message adds: one line when a backup could not be written, and the
    // partly written line when the download failed after it sent a block.
    std::vector<ShownText> ResultLines(bool partlyWritten) const;

    static std::tm LocalTimeNow();

private:
    std::string m_folder;
    Clock m_clock;
    std::vector<Outcome> m_outcomes;
};

// The line of a download that failed after it sent a block: the radio may hold a partly written
// image, Download should run again, and backupPath holds the radio's settings from before (when it
// is not empty).
ShownText PartlyWrittenLine(const std::string& backupPath);

// What a transfer's result message adds: the lines of its backups, or of a transfer that kept none
// (backups null), the partly written line alone when it applies.
std::vector<ShownText> TransferResultLines(const RadioBackups* backups, bool partlyWritten);

// Whether an upload must keep the document's own image before replacing it: unless the settings
// file it was last loaded from or saved to still holds the same settings and bytes. Without such a
// file (an empty path), or one that cannot be read, it must.
bool DocumentNeedsBackup(const RadioImage& document, const std::string& file, const HModelSettings& settings);
