#pragma once

#include "ImageMap.h"
#include "RadioImage.h"

// The settings that the parameter objects consult when they decode and encode: the product type,
// and from Velmor.ini the marine channel default and the two fixed presets (ImageMap::kNoPreset
// when not set). The application sets them; a copy travels with every temporary set of objects.
struct HModelSettings {
    int ProductType = kProductType62A;
    int DefaultChannelIndex = ImageMap::kDefaultMarineChannelIndex;  // a marine channel index
    int FixPresetSet1 = ImageMap::kDefaultFixPresetSet1;             // a channel code
    int FixPresetSet2 = ImageMap::kDefaultFixPresetSet2;             // a channel code

    // The SV62B has no weather receiver: no weather group and no weather channels.
    bool OffersWeather() const { return ProductType != kProductType62B; }
};
