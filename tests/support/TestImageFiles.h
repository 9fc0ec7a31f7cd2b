#pragma once

#include "RadioImage.h"

#include <string>

// A test's image files, written and read whole without the program's checks: the images a
// simulated radio starts from and what it saved.
void WriteTestImage(const std::string& path, const RadioImage& image);
// A file that is missing or short reads as zeros where it has no bytes.
RadioImage ReadTestImage(const std::string& path);
