#include "HIntlChannelParams.h"

#include "ChannelDescriptors.h"

namespace {

constexpr HChannelTableLayout kIntlLayout{
    .groupCode = kGroupIntl,
    .channelCount = kMarineChannelCount,
    .recordStart = 0x2080,
    .duplexStart = 0x010C,
    .scanStart = 0x006C,
    .nibbleStart = 0x0164,
    .nameStart = 0x07E5,
    .decodeDescs = kIntlChannelDescs,
    .encodeDescs = kIntlChannelDescs,
};

}  // namespace

HIntlChannelParams::HIntlChannelParams(const HChannelTableContext* context) : HMarineChannelParams(kIntlLayout, context)
{
}
