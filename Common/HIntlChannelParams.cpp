/*
 * Builds the INTL channel table from a constant layout over the shared marine channel records. The
 * group uses its own duplex, scan, nibble and name areas.
 */
#include "HIntlChannelParams.h"

#include "ChannelDescriptors.h"
#include "ImageMap.h"

namespace {

// The same descriptor table is used for both decoding and encoding.
constexpr HChannelTableLayout kIntlLayout{
    .groupCode = kGroupIntl,
    .channelCount = kMarineChannelCount,
    .recordStart = ImageMap::kMarineRecords,
    .duplexStart = ImageMap::kIntlDuplexBitmap,
    .scanStart = ImageMap::kIntlScanBitmap,
    .nibbleStart = ImageMap::kIntlNibbles,
    .nameStart = ImageMap::kIntlNames,
    .decodeDescs = kIntlChannelDescs,
    .encodeDescs = kIntlChannelDescs,
};

}  // namespace

HIntlChannelParams::HIntlChannelParams(const HChannelTableContext* context) : HMarineChannelParams(kIntlLayout, context)
{
}
