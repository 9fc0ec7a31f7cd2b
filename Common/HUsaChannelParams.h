#pragma once

#include "HMarineChannelParams.h"

// The USA channel group.
class HUsaChannelParams : public HMarineChannelParams {
public:
    explicit HUsaChannelParams(const HChannelTableContext* context = nullptr);

protected:
    // The USA report gives the channel column ten characters of its own.
    std::string ReportChannelColumn(const std::string& displayText) const override;
};
