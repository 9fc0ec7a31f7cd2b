#pragma once

#include "RadioImage.h"

#include <string>

// Settings files hold exactly the 13,312 bytes of an image. Both operations return false and
// leave a message naming the file in error when they fail.

// Fails for a file that is missing, unreadable, not a regular file or not exactly the image size.
bool ReadImageFile(const std::string& path, RadioImage& image, std::string& error);

// Writes a temporary file beside path and renames it over path, so path holds either what it
// held before or the whole new image, never part of it.
bool WriteImageFile(const std::string& path, const RadioImage& image, std::string& error);
