#pragma once

#include "HMarineChannelParams.h"

// The INTL channel group.
class HIntlChannelParams : public HMarineChannelParams {
public:
    explicit HIntlChannelParams(const HChannelTableContext* context = nullptr);
};
