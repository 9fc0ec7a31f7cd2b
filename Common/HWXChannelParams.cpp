/*
 * Builds the weather channel table and formats its report lines.
 */
#include "HWXChannelParams.h"

#include "ChannelDescriptors.h"
#include "ImageMap.h"
#include "StringFormat.h"

namespace {

// Weather channels have no duplex, nibble or name areas, so those areas are marked kNoArea.
constexpr HChannelTableLayout kWeatherLayout{
    .groupCode = kGroupWeather,
    .channelCount = kWeatherChannelCount,
    .recordStart = ImageMap::kWeatherRecords,
    .duplexStart = HChannelTableLayout::kNoArea,
    .scanStart = ImageMap::kWeatherScanBitmap,
    .nibbleStart = HChannelTableLayout::kNoArea,
    .nameStart = HChannelTableLayout::kNoArea,
    .decodeDescs = kWeatherChannelDescs,
    .encodeDescs = kWeatherChannelDescs,
};

}  // namespace

HWXChannelParams::HWXChannelParams() : HChannelTable(kWeatherLayout) {}

std::string HWXChannelParams::GetReportLine(int i) const
{
    const HChannelEntry* entry = GetEntry(i);
    if (entry == nullptr) {
        return {};
    }
    // The WX number is the entry index plus one, and the frequency is divided by 1,000,000. For
    // example, 162550000 prints "WX01[162.550MHz]".
    return StringFormat("WX%02d[%7.3fMHz]", entry->GetEntryIndex() + 1,
                        entry->GetField(ChannelField::TxFrequency) / 1000000.0) +
        StringFormat("  %s", GetScanText(i).c_str());
}
