#pragma once

#include "RadioImage.h"

class HImageModel;

// Carries every parameter field of the source image (the document's) into the target image (the
// radio's, just read) through temporary objects of all ten parameter classes. Bytes of the target
// that no field covers keep the radio's values, the product number included. The settings the
// objects consult (product type, marine channel default, fixed presets) are those of `settings`,
// whose own parameter objects stay untouched.
void MergeForDownload(const RadioImage& source, RadioImage& target, const HImageModel& settings);
