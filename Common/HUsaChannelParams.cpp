#include "HUsaChannelParams.h"

#include "ChannelDescriptors.h"
#include "StringFormat.h"

namespace {

constexpr HChannelTableLayout kUsaLayout{
    .groupCode = kGroupUsa,
    .channelCount = kMarineChannelCount,
    .recordStart = 0x2080,
    .duplexStart = 0x0101,
    .scanStart = 0x0061,
    .nibbleStart = 0x0127,
    .nameStart = 0x01C0,
    .decodeDescs = kUsaChannelDescs,
    .encodeDescs = kUsaChannelDescs,
};

}  // namespace

HUsaChannelParams::HUsaChannelParams(const HChannelTableContext* context) : HMarineChannelParams(kUsaLayout, context) {}

std::string HUsaChannelParams::ReportChannelColumn(const std::string& displayText) const
{
    return StringFormat("%-10s", displayText.c_str());
}
