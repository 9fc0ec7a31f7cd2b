#pragma once

#include "RadioImage.h"

#include <iosfwd>
#include <string>

// Writes the image that a finished upload brought into the file the user named. Should that fail
// after all (the folder went away during the transfer, the disk filled up), the image is not lost:
// it goes to a file of its own in the backups of the program folder, and the messages on err say
// where. False when the named file was not written.
bool SaveUploadedImage(const std::string& output, const RadioImage& image, const std::string& programFolder,
                       std::ostream& err);
