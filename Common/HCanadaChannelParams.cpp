#include "HCanadaChannelParams.h"

#include "ChannelDescriptors.h"

namespace {

constexpr HChannelTableLayout kCanadaLayout{
    .groupCode = kGroupCanada,
    .channelCount = kMarineChannelCount,
    .recordStart = 0x2080,
    .duplexStart = 0x0117,
    .scanStart = 0x0077,
    .nibbleStart = 0x018D,
    .nameStart = 0x0C02,
    .decodeDescs = kCanadaChannelDescs,
    .encodeDescs = kCanadaChannelDescs,
};

}  // namespace

HCanadaChannelParams::HCanadaChannelParams(const HChannelTableContext* context)
    : HMarineChannelParams(kCanadaLayout, context)
{
}
