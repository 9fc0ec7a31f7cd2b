#pragma once

#include "HChannelTable.h"

inline constexpr int kExpChannelCount = 40;

// The 40 freely programmable EXP channels: channel number and both frequencies are the user's.
class HExpChannelParams : public HChannelTable<HExpChannelEntry, kExpChannelCount> {
public:
    HExpChannelParams();

    using HChannelParams::ClearScanMemory;
    using HChannelParams::GetPageCount;
};
