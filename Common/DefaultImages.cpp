#include "DefaultImages.h"

#include "ChannelDescriptors.h"
#include "ChannelGroup.h"
#include "ChannelTexts.h"
#include "HATISParams.h"
#include "HAvailableChannelParams.h"
#include "HChannelFieldAccessor.h"
#include "HExpChannelParams.h"
#include "HSameCodeParams.h"
#include "ImageMap.h"
#include "StringFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The built-in images are written from the tables below, channel by channel, so that each value
// can be read here rather than in a dump of bytes. Every byte not set here is 0.
//
// Channel names: the three marine groups name the channels that every boater knows ("06" SAFETY,
// "09" CALLING, "13" BRIDGE, "16" DISTRESS, "70" DSC); every other marine channel and every EXP
// channel has an empty name (length 0, twelve spaces).

namespace {

using ChannelList = std::vector<std::string_view>;

// The 82 marine channel records in index order, as the radio shows their numbers.
// clang-format off
constexpr std::array<std::string_view, 82> kMarineChannels{
    "01",  "01A", "02",  "03",  "03A", "04",  "04A", "05",  "05A", "06",  "07",  "07A", "08",  "09",
    "10",  "11",  "12",  "13",  "14",  "15",  "16",  "17",  "18",  "18A", "19",  "19A", "20",  "20A",
    "21",  "21A", "22",  "22A", "23",  "23A", "24",  "25",  "26",  "27",  "28",  "60",  "61",  "61A",
    "62",  "62A", "63",  "63A", "64",  "64A", "65",  "65A", "66",  "66A", "67",  "68",  "69",  "70",
    "71",  "72",  "73",  "74",  "75",  "76",  "77",  "78",  "78A", "79",  "79A", "80",  "80A", "81",
    "81A", "82",  "82A", "83",  "83A", "84",  "85",  "86",  "87",  "87A", "88",  "88A",
};
// clang-format on

struct MarineGroupDefaults {
    int groupCode;
    int enableBit;   // in byte 0 of the channel record
    int powerShift;  // of the group's 2-bit power code in byte 1
    int duplexBitmap;
    int scanBitmap;
    int nibbleArray;
    int nameRecords;
    ChannelList disabled;                                  // all others enabled
    std::vector<std::pair<std::string_view, int>> powers;  // all others "Normal"
    ChannelList duplexSelected;
};

// clang-format off
const std::array<MarineGroupDefaults, 3> kMarineGroups{{
    {kGroupUsa, 2, 6, ImageMap::kUsaDuplexBitmap, ImageMap::kUsaScanBitmap, ImageMap::kUsaNibbles, ImageMap::kUsaNames,
     {"01", "02", "03", "04", "04A", "05", "07", "18", "19", "21", "22", "23", "60", "61",
      "62", "62A", "63", "64", "65", "66", "78", "79", "80", "81", "82", "83", "87", "88"},
     {{"13", kPowerUp}, {"67", kPowerUp}, {"15", kPowerTxInhibit}, {"70", kPowerTxInhibit},
      {"17", kPowerLow}, {"75", kPowerLow}, {"76", kPowerLow}, {"77", kPowerLow}},
     {"20", "24", "25", "26", "27", "28", "84", "85", "86", "87", "88"}},
    {kGroupIntl, 1, 4, ImageMap::kIntlDuplexBitmap, ImageMap::kIntlScanBitmap, ImageMap::kIntlNibbles, ImageMap::kIntlNames,
     {"01A", "03A", "04A", "05A", "07A", "18A", "19A", "20A", "21A", "22A", "23A", "61A", "62A",
      "63A", "64A", "65A", "66A", "78A", "79A", "80A", "81A", "82A", "83A", "87A", "88A"},
     {{"15", kPowerLow}, {"17", kPowerLow}, {"75", kPowerLow}, {"76", kPowerLow}, {"70", kPowerTxInhibit}},
     {"01", "02", "03", "04", "05", "07", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
      "28", "60", "61", "62", "63", "64", "65", "66", "78", "79", "80", "81", "82", "83", "84", "85", "86"}},
    {kGroupCanada, 0, 2, ImageMap::kCanadaDuplexBitmap, ImageMap::kCanadaScanBitmap, ImageMap::kCanadaNibbles,
     ImageMap::kCanadaNames,
     {"01A", "03A", "04", "05", "07", "18", "19", "20A", "21", "22", "23A", "61", "62", "63",
      "65", "66", "78", "79", "80", "81", "82", "87A", "88A"},
     {{"13", kPowerUp}, {"15", kPowerLow}, {"17", kPowerLow}, {"20", kPowerLow}, {"66A", kPowerLow},
      {"75", kPowerLow}, {"76", kPowerLow}, {"77", kPowerLow}, {"70", kPowerTxInhibit}},
     {"01", "02", "03", "20", "23", "24", "25", "26", "27", "28", "60", "64", "83", "84", "85", "86"}},
}};
// clang-format on

// Names of the marine channels, the same in all three groups.
const std::vector<std::pair<std::string_view, std::string_view>> kMarineNames{
    {"06", "SAFETY"}, {"09", "CALLING"}, {"13", "BRIDGE"}, {"16", "DISTRESS"}, {"70", "DSC"},
};

// The 4-bit value of every marine channel is 0 except this one's.
constexpr std::string_view kNibbleChannel = "88A";
constexpr int kNibbleChannelValue = 15;

using ImageMap::kChannelRecordSize;
using ImageMap::kNameRecordSize;

// Bits of a channel record that no field covers: byte 0 bits 3, 6 and 7, byte 1 bit 1, and the
// top four bits of the display word.
constexpr std::uint8_t kMarineByte0 = 0xC8;
constexpr std::uint8_t kMarineByte1 = 0x02;
constexpr std::uint8_t kDuplexPermitted = 0x01;
constexpr int kDisplayWordTop = 0xF000;
constexpr int kDuplexOffsetHz = 4600000;

// EXP: only channel 0 is enabled (EXP enable with its three copies); all duplex-permitted at
// 156.000 MHz; numbered 001 to 040; no names.
constexpr std::uint8_t kExpEnabledByte0 = 0xEF;
constexpr std::uint8_t kExpDisabledByte0 = 0xC8;
constexpr std::uint8_t kExpByte1 = 0x03;
constexpr int kExpFrequencyHz = 156000000;
constexpr int kExpBitmapBytes = 5;

// Weather: enabled, power code 3 ("TX INH"), no duplex permission, numbered 01 to 10.
constexpr std::uint8_t kWeatherByte0 = 0xDF;
constexpr std::uint8_t kWeatherByte1 = 0xFE;
constexpr std::array<int, 10> kWeatherFrequenciesHz{
    162550000, 162400000, 162475000, 162425000, 162450000, 162500000, 162525000, 161650000, 161775000, 163275000,
};
constexpr std::array<std::uint8_t, 2> kWeatherScanBits{0xFF, 0x03};  // none in scan memory

constexpr int kMarineBitmapBytes = 11;

// Group and common settings of the SV62A image.
// clang-format off
constexpr std::pair<int, std::uint8_t> kSettingBytes[] = {
    {ImageMap::kHeader, 0x01}, {ImageMap::kHeader + 1, 0x06},
    {ImageMap::kProductNumber, 0x00}, {ImageMap::kProductNumber + 1, 0x09},  // SV62A
    {ImageMap::kSelectionFlag, 0x7F},     // selection flag (bit 7) off
    {ImageMap::kCurrentChannel, 20},      // USA "16"
    {ImageMap::kPriorityChannels, 20},    // priority channel of USA, INTL, CANADA: "16"
    {ImageMap::kPriorityChannels + 1, 20},
    {ImageMap::kPriorityChannels + 2, 20},
    {ImageMap::kWeatherFlag, 0x08},       // on
    {ImageMap::kCommonFlag, 0x20},        // on
    {ImageMap::kCommonValue, 0x02},       // 2
    {ImageMap::kCurrentGroup, 0x04},      // USA, scan resume time 1 second
    {ImageMap::kGroupEnables, 0x0F},      // USA, INTL, CANADA and WX enabled, EXP disabled
    {ImageMap::kGroupSwitches, 0xFF},     // TX TOT and status icon on in every group
    {ImageMap::kAtisGroups, 0x0F},        // ATIS usable in no group
};
// clang-format on

// Where the SV62B image differs: its product number, and WX disabled.
constexpr std::pair<int, std::uint8_t> k62BDifferences[] = {{ImageMap::kProductNumber + 1, 0x07},
                                                            {ImageMap::kGroupEnables, 0x8F}};

constexpr int kSameCodesLength = HSameCodeParams::kCodeCount * ImageMap::kSameCodeLength;
constexpr int kStoredPresetsLength = HAvailableChannelParams::kMarineGroupCount *
    HAvailableChannelParams::kStoredPresetCount * 2;  // 16-bit codes

// The ATIS block bytes before the code are not interpreted here; these values give the block
// checksum 0x1282 that the images carry. The code itself (0x1131..0x1135) is 0000000000.
constexpr int kAtisFillerLength = ImageMap::kAtisCode - ImageMap::kAtisBlock;
constexpr std::uint8_t kAtisFillerByte = 0x60;
constexpr std::uint8_t kAtisFillerLastByte = 0x82;

void PutWord(RadioImage& image, int offset, int value)
{
    image[offset] = static_cast<std::uint8_t>(value >> 8);
    image[offset + 1] = static_cast<std::uint8_t>(value);
}

void Fill(RadioImage& image, int offset, int length, std::uint8_t value)
{
    std::fill_n(image.begin() + offset, length, value);
}

// Bitmaps are stored inverted: a cleared bit marks the channel.
void MarkInBitmap(RadioImage& image, int bitmap, int channel)
{
    image[bitmap + channel / 8] &= static_cast<std::uint8_t>(~(1u << (channel % 8)));
}

void PutRecord(RadioImage& image, int offset, std::uint8_t byte0, std::uint8_t byte1, int displayCode, int txHz,
               int rxHz)
{
    image[offset] = byte0;
    image[offset + 1] = byte1;
    PutWord(image, offset + 2, kDisplayWordTop | displayCode);
    PutWord(image, offset + 4, txHz / kFrequencyUnitHz);
    PutWord(image, offset + 6, rxHz / kFrequencyUnitHz);
}

void PutName(RadioImage& image, int offset, std::string_view name)
{
    image[offset] = static_cast<std::uint8_t>(name.size());
    for (int position = 0; position < ImageMap::kNameLength; ++position) {
        const bool inName = position < static_cast<int>(name.size());
        image[offset + 1 + position] = inName ? static_cast<std::uint8_t>(kChannelAlphabet.find(name[position]))
                                              : kChannelSpaceCode;
    }
}

bool HasSuffixA(std::string_view channel)
{
    return channel.size() == 3 && channel.back() == 'A';
}

// Channels up to 28 run from 156.000 MHz, channels from 60 on from 156.025 MHz, 50 kHz apart.
int MarineTxHz(std::string_view channel)
{
    const int number = (channel[0] - '0') * 10 + (channel[1] - '0');
    return number <= 28 ? 156000000 + 50000 * number : 156025000 + 50000 * (number - 60);
}

int MarineIndex(std::string_view channel)
{
    for (int index = 0; index < static_cast<int>(kMarineChannels.size()); ++index) {
        if (kMarineChannels[index] == channel)
            return index;
    }
    return -1;
}

bool Contains(const ChannelList& list, std::string_view channel)
{
    return std::find(list.begin(), list.end(), channel) != list.end();
}

int PowerOf(const MarineGroupDefaults& group, std::string_view channel)
{
    for (const auto& [name, power] : group.powers) {
        if (name == channel)
            return power;
    }
    return kPowerNormal;
}

std::string_view NameOf(std::string_view channel)
{
    for (const auto& [number, name] : kMarineNames) {
        if (number == channel)
            return name;
    }
    return {};
}

// The record bits that every group shares: display code, duplex permission, frequencies.
void PutMarineRecords(RadioImage& image)
{
    for (int index = 0; index < static_cast<int>(kMarineChannels.size()); ++index) {
        const std::string_view channel = kMarineChannels[index];
        const bool duplexPermitted = !HasSuffixA(channel);
        const int txHz = MarineTxHz(channel);
        PutRecord(image, ImageMap::kMarineRecords + kChannelRecordSize * index, kMarineByte0,
                  duplexPermitted ? kMarineByte1 | kDuplexPermitted : kMarineByte1, DisplayTextToCode(channel, false),
                  txHz, duplexPermitted ? txHz + kDuplexOffsetHz : txHz);
    }
}

void PutMarineGroup(RadioImage& image, const MarineGroupDefaults& group)
{
    Fill(image, group.duplexBitmap, kMarineBitmapBytes, 0xFF);
    Fill(image, group.scanBitmap, kMarineBitmapBytes, 0xFF);
    for (int index = 0; index < static_cast<int>(kMarineChannels.size()); ++index) {
        const std::string_view channel = kMarineChannels[index];
        const int record = ImageMap::kMarineRecords + kChannelRecordSize * index;
        if (!Contains(group.disabled, channel))
            image[record] |= static_cast<std::uint8_t>(1u << group.enableBit);
        image[record + 1] |= static_cast<std::uint8_t>(PowerOf(group, channel) << group.powerShift);
        if (Contains(group.duplexSelected, channel))
            MarkInBitmap(image, group.duplexBitmap, index);
        PutName(image, group.nameRecords + kNameRecordSize * index, NameOf(channel));
    }
    const int nibbleChannel = MarineIndex(kNibbleChannel);
    image[group.nibbleArray + nibbleChannel / 2] |= static_cast<std::uint8_t>(kNibbleChannelValue
                                                                              << (nibbleChannel % 2 == 0 ? 0 : 4));
}

void PutExpChannels(RadioImage& image)
{
    for (int index = 0; index < kExpChannelCount; ++index) {
        const int displayCode = DisplayTextToCode(StringFormat("%03d", index + 1), true);
        PutRecord(image, ImageMap::kExpRecords + kChannelRecordSize * index,
                  index == 0 ? kExpEnabledByte0 : kExpDisabledByte0, kExpByte1, displayCode, kExpFrequencyHz,
                  kExpFrequencyHz);
        PutName(image, ImageMap::kExpNames + kNameRecordSize * index, {});
    }
    Fill(image, ImageMap::kExpDuplexBitmap, kExpBitmapBytes, 0xFF);
    Fill(image, ImageMap::kExpScanBitmap, kExpBitmapBytes, 0xFF);
}

void PutWeatherChannels(RadioImage& image)
{
    for (int index = 0; index < static_cast<int>(kWeatherFrequenciesHz.size()); ++index) {
        const int displayCode = DisplayTextToCode(StringFormat("%02d", index + 1), false);
        const int hz = kWeatherFrequenciesHz[index];
        PutRecord(image, ImageMap::kWeatherRecords + kChannelRecordSize * index, kWeatherByte0, kWeatherByte1,
                  displayCode, hz, hz);
    }
    std::copy(kWeatherScanBits.begin(), kWeatherScanBits.end(), image.begin() + ImageMap::kWeatherScanBitmap);
}

void PutSettings(RadioImage& image)
{
    for (const auto& [offset, value] : kSettingBytes)
        image[offset] = value;
    Fill(image, ImageMap::kSameCodes, kSameCodesLength, '0');
    Fill(image, ImageMap::kStoredPresets, kStoredPresetsLength, 0xFF);  // no stored presets
    Fill(image, ImageMap::kAtisBlock, kAtisFillerLength - 1, kAtisFillerByte);
    image[ImageMap::kAtisCode - 1] = kAtisFillerLastByte;
}

RadioImage Build62AImage()
{
    RadioImage image{};
    PutSettings(image);
    PutMarineRecords(image);
    // The groups' name areas overlap at their ends; they are written in the order the tables
    // encode them, so the image already holds what an encode would leave there.
    for (const MarineGroupDefaults& group : kMarineGroups)
        PutMarineGroup(image, group);
    PutExpChannels(image);
    PutWeatherChannels(image);
    PutWord(image, ImageMap::kAtisChecksum, HATISParams::BlockChecksum(image));
    return image;
}

RadioImage Build62BImage(const RadioImage& image62A)
{
    RadioImage image = image62A;
    for (const auto& [offset, value] : k62BDifferences)
        image[offset] = value;
    return image;
}

}  // namespace

const RadioImage* BuiltInDefaultImage(int productType)
{
    static const RadioImage image62A = Build62AImage();
    static const RadioImage image62B = Build62BImage(image62A);
    switch (productType) {
    case kProductType62A:
        return &image62A;
    case kProductType62B:
        return &image62B;
    default:
        return nullptr;
    }
}
