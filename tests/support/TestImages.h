#pragma once

#include "RadioIdentity.h"
#include "RadioImage.h"

#include <string>

// Images that tests start from, and their files, written and read whole without the program's
// checks: the images a simulated radio starts from and what it saved.
void WriteTestImage(const std::string& path, const RadioImage& image);
// A file that is missing or short reads as zeros where it has no bytes.
RadioImage ReadTestImage(const std::string& path);

// The SAME codes of RadioWithMmsi.
inline const SameCodes kTestRadioSameCodes{"006001", "006003", "000000", "000000", "000000", "000000"};
// The built-in SV62A image holding the MMSI, a DSC remaining count of 2 and kTestRadioSameCodes.
RadioImage RadioWithMmsi(const std::string& mmsi);
