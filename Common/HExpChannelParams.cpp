#include "HExpChannelParams.h"

#include "ChannelDescriptors.h"

namespace {

constexpr HChannelTableLayout kExpLayout{
    .groupCode = kGroupExp,
    .channelCount = kExpChannelCount,
    .recordStart = 0x2310,
    .duplexStart = 0x0122,
    .scanStart = 0x0082,
    .nibbleStart = 0x0150,
    .nameStart = 0x05DD,
    .decodeDescs = kExpChannelDecodeDescs,
    .encodeDescs = kExpChannelEncodeDescs,
};

}  // namespace

HExpChannelParams::HExpChannelParams() : HChannelTable(kExpLayout) {}
