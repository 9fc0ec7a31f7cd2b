/*
 * Gives the CANADA group its image layout: kMarineChannelCount records from the shared marine
 * record area, with its own duplex and scan bitmaps, nibbles and names. The same descriptor table
 * serves both decoding and encoding.
 */
#include "HCanadaChannelParams.h"

#include "ChannelDescriptors.h"
#include "ImageMap.h"

namespace {

constexpr HChannelTableLayout kCanadaLayout{
    .groupCode = kGroupCanada,
    .channelCount = kMarineChannelCount,
    .recordStart = ImageMap::kMarineRecords,
    .duplexStart = ImageMap::kCanadaDuplexBitmap,
    .scanStart = ImageMap::kCanadaScanBitmap,
    .nibbleStart = ImageMap::kCanadaNibbles,
    .nameStart = ImageMap::kCanadaNames,
    .decodeDescs = kCanadaChannelDescs,
    .encodeDescs = kCanadaChannelDescs,
};

}  // namespace

HCanadaChannelParams::HCanadaChannelParams(const HChannelTableContext* context)
    : HMarineChannelParams(kCanadaLayout, context)
{
}
