#pragma once

#include "ModelSettings.h"
#include "RadioImage.h"

// Carries every parameter field of the source image (the document's) into the target image (the
// radio's, just read) through temporary objects of all ten parameter classes. Bytes of the target
// that no field covers keep the radio's values, the product number included. The objects consult
// the given settings (product type, marine channel default, fixed presets).
void MergeForDownload(const RadioImage& source, RadioImage& target, const HModelSettings& settings);
