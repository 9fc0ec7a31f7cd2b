#include "WrittenFieldBits.h"

#include "HExpChannelParams.h"
#include "HMarineChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageMap.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using namespace ImageMap;

struct WrittenBytes {
    int offset;
    int count;
    std::uint8_t mask;
};

constexpr WrittenBytes kWrittenAreas[] = {
    {kAtisChecksum, 2, 0xFF},
    {kCurrentChannel, 1, 0xFF},
    {kPriorityChannels, 3, 0xFF},
    {kWeatherFlag, 1, 0x08},
    {kGroupFlags, 1, 0xC8},
    {kCommonFlag, 1, 0x20},
    {kCommonValue, 1, 0x07},
    {kCurrentGroup, 1, 0x1F},  // current group, scan resume time, priority flag
    {kGroupEnables, 1, 0xF8},
    {kGroupSwitches, 1, 0xFF},  // TX TOT and status icons
    {kAtisGroups, 1, 0xF0},
    {kSameCodes, 6 * kSameCodeLength, 0xFF},
    {kUsaScanBitmap, kStoredPresets - kUsaScanBitmap, 0xFF},  // the five scan memory bitmaps
    {kStoredPresets, 60, 0xFF},
    {kUsaDuplexBitmap, kUsaNibbles - kUsaDuplexBitmap, 0xFF},  // the four duplex bitmaps
    {kUsaNibbles, 143, 0xFF},                                  // the four arrays of 4-bit values
    {kUsaNames, 0x102C - kUsaNames, 0xFF},                     // the name records of all groups
    {kAtisCode, kAtisBlockEnd - kAtisCode, 0xFF},
    {kDscRemaining, 6, 0xFF},  // remaining count and MMSI
};

// Inside an eight-byte channel record only these bits belong to fields.
struct WrittenRecords {
    int offset;
    int count;
    std::array<std::uint8_t, kChannelRecordSize> masks;
};

constexpr WrittenRecords kWrittenRecords[] = {
    {kMarineRecords, kMarineChannelCount, {0x07, 0xFD, 0x0F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF}},    // three enables, powers
    {kExpRecords, kExpChannelCount, {0x27, 0xFD, 0x0F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF}},          // enable and its copies
    {kWeatherRecords, kWeatherChannelCount, {0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},  // the enable only
};

RadioImage Masks()
{
    RadioImage masks{};
    for (const WrittenBytes& area : kWrittenAreas)
        std::fill_n(masks.begin() + area.offset, area.count, area.mask);
    for (const WrittenRecords& area : kWrittenRecords) {
        for (int record = 0; record < area.count; ++record)
            std::copy(area.masks.begin(), area.masks.end(), masks.begin() + area.offset + kChannelRecordSize * record);
    }
    return masks;
}

}  // namespace

const RadioImage& WrittenFieldBits()
{
    static const RadioImage masks = Masks();
    return masks;
}
