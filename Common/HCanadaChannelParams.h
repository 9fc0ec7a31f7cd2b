/*
 * Declares the CANADA table as a marine channel table.
 */
#pragma once

#include "HMarineChannelParams.h"

// The CANADA channel group.
class HCanadaChannelParams : public HMarineChannelParams {
public:
    explicit HCanadaChannelParams(const HChannelTableContext* context = nullptr);
};
