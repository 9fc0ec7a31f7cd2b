#pragma once

#include "HChannelTable.h"

inline constexpr int kWeatherChannelCount = 10;

// The ten weather channels. Only their enables and scan memory are written back; everything else
// in their records is the radio's.
class HWXChannelParams : public HChannelTable<HChannelEntry, kWeatherChannelCount> {
public:
    HWXChannelParams();

    // "WX01[162.550MHz]  SCAN"
    std::string GetReportLine(int i) const override;
    using HChannelParams::ClearScanMemory;
};
