#pragma once

#include "ModelSettings.h"
#include "RadioImage.h"

// Carries the settings of the source image (the document's) into the target image (the radio's,
// just read) through temporary objects of the ten parameter classes. The radio's identity (its DSC
// record and SAME codes) and the bytes of the target that no field covers keep the radio's values,
// the product number included: a download never gives one radio another's MMSI. The objects
// consult the given settings (product type, marine channel default, fixed presets).
void MergeForDownload(const RadioImage& source, RadioImage& target, const HModelSettings& settings);
