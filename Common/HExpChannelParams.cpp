/*
 * Binds the EXP channel group to its five image areas and its decode and encode descriptor lists;
 * the table base then sets up its 40 entries from this layout.
 */
#include "HExpChannelParams.h"

#include "ChannelDescriptors.h"
#include "ImageMap.h"

namespace {

// It has static storage because HChannelParams keeps only a reference to its layout.
constexpr HChannelTableLayout kExpLayout{
    .groupCode = kGroupExp,
    .channelCount = kExpChannelCount,
    .recordStart = ImageMap::kExpRecords,
    .duplexStart = ImageMap::kExpDuplexBitmap,
    .scanStart = ImageMap::kExpScanBitmap,
    .nibbleStart = ImageMap::kExpNibbles,
    .nameStart = ImageMap::kExpNames,
    .decodeDescs = kExpChannelDecodeDescs,
    .encodeDescs = kExpChannelEncodeDescs,
};

}  // namespace

HExpChannelParams::HExpChannelParams() : HChannelTable(kExpLayout) {}
