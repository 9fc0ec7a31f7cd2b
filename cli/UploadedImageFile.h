#pragma once

#include "RadioBackups.h"
#include "RadioImage.h"

#include <iosfwd>
#include <string>

// Writes the image that a finished upload brought into the file the user named. Should that fail
// after all (the folder went away during the transfer, the disk filled up), the image is not lost:
// the backup of the upload holds it, or when there is none (backups is null for --no-backup, or the
// backup could not be written) a backup made now in the backups of the program folder, and the
// messages on err say where. False when the named file was not written.
bool SaveUploadedImage(const std::string& output, const RadioImage& image, RadioBackups* backups,
                       const std::string& programFolder, std::ostream& err);
