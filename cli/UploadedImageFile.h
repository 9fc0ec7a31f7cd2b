#pragma once

#include "RadioBackups.h"
#include "RadioImage.h"

#include <iosfwd>
#include <string>

// Writes the image that a finished upload brought into the file the user named. Should that fail
// after all (the folder went away during the transfer, the disk filled up), the image is not lost:
// the backup of the upload holds it; when there is none, a backup is made now, in the transfer's
// backups folder (when backups is not null) or else in the backups of the program folder. The
// messages on err say where. False when the named file was not written.
bool SaveUploadedImage(const std::string& output, const RadioImage& image, RadioBackups* backups,
                       const std::string& programFolder, std::ostream& err);
