/*
 * Builds the USA channel table from its layout and widens the report's channel column.
 */
#include "HUsaChannelParams.h"

#include "ChannelDescriptors.h"
#include "ImageMap.h"
#include "StringFormat.h"

namespace {

constexpr HChannelTableLayout kUsaLayout{
    .groupCode = kGroupUsa,
    .channelCount = kMarineChannelCount,
    .recordStart = ImageMap::kMarineRecords,
    .duplexStart = ImageMap::kUsaDuplexBitmap,
    .scanStart = ImageMap::kUsaScanBitmap,
    .nibbleStart = ImageMap::kUsaNibbles,
    .nameStart = ImageMap::kUsaNames,
    .decodeDescs = kUsaChannelDescs,
    .encodeDescs = kUsaChannelDescs,
};

}  // namespace

HUsaChannelParams::HUsaChannelParams(const HChannelTableContext* context) : HMarineChannelParams(kUsaLayout, context) {}

std::string HUsaChannelParams::ReportChannelColumn(const std::string& displayText) const
{
    // "%-10s" left-justifies the text and pads it to at least ten characters; longer text is not
    // cut.
    return StringFormat("%-10s", displayText.c_str());
}
