#pragma once

#include "HFieldDesc.h"
#include "RadioImage.h"

#include <cstdint>
#include <optional>

// Where everything lives in the radio image, and the facts about it that more than one part of
// the program needs. The field tables of the parameter objects and the built-in default images
// take their addresses from here. Offsets are byte offsets from the start of the image.
namespace ImageMap {

// Header and product.
inline constexpr int kHeader = 0x0000;         // two bytes, not decoded
inline constexpr int kAtisChecksum = 0x0002;   // 16 bits: sum of the ATIS block
inline constexpr int kProductNumber = 0x0004;  // 16 bits
inline constexpr int kSelectionFlag = 0x0007;  // the selection flag is bit 7
inline constexpr int kSelectionFlagBit = 7;
inline constexpr std::uint8_t kSelectionFlagMask = 1u << kSelectionFlagBit;

// Group and common settings.
inline constexpr int kCurrentChannel = 0x0008;    // the radio's channel within its current group
inline constexpr int kPriorityChannels = 0x0014;  // one code each for USA, INTL, CANADA
inline constexpr int kWeatherFlag = 0x0018;       // bit 3
inline constexpr int kGroupFlags = 0x0019;        // bits 7, 6 and 3
inline constexpr int kCommonFlag = 0x002F;        // bit 5
inline constexpr int kCommonValue = 0x0030;       // bits 0-2
inline constexpr int kCurrentGroup = 0x0031;      // bits 0-1; scan resume time bits 2-3; priority flag bit 4
inline constexpr int kGroupEnables = 0x0034;      // bits 7..3, inverted
inline constexpr int kGroupSwitches = 0x0035;     // status icons bits 7..4, TX TOT bits 3..0
inline constexpr int kAtisGroups = 0x0036;        // bits 7..4
inline constexpr int kSameCodes = 0x0037;         // six codes of six ASCII digits
inline constexpr int kSameCodeLength = 6;
inline constexpr int kStoredPresets = 0x0089;  // ten 16-bit codes each for USA, INTL, CANADA

// Per-channel attribute areas of each group: scan memory and duplex bitmaps (a cleared bit marks
// the channel) and arrays of 4-bit values.
inline constexpr int kUsaScanBitmap = 0x0061;
inline constexpr int kIntlScanBitmap = 0x006C;
inline constexpr int kCanadaScanBitmap = 0x0077;
inline constexpr int kExpScanBitmap = 0x0082;
inline constexpr int kWeatherScanBitmap = 0x0087;
inline constexpr int kUsaDuplexBitmap = 0x0101;
inline constexpr int kIntlDuplexBitmap = 0x010C;
inline constexpr int kCanadaDuplexBitmap = 0x0117;
inline constexpr int kExpDuplexBitmap = 0x0122;
inline constexpr int kUsaNibbles = 0x0127;
inline constexpr int kExpNibbles = 0x0150;
inline constexpr int kIntlNibbles = 0x0164;
inline constexpr int kCanadaNibbles = 0x018D;

// Channel name records: a length byte and twelve character codes. The lists of neighbouring
// groups share their last and first record.
inline constexpr int kUsaNames = 0x01C0;
inline constexpr int kExpNames = 0x05DD;
inline constexpr int kIntlNames = 0x07E5;
inline constexpr int kCanadaNames = 0x0C02;
inline constexpr int kNameRecordSize = 13;
inline constexpr int kNameLength = 12;

// The ATIS block (its first bytes are not decoded but count in the checksum) and the DSC fields.
inline constexpr int kAtisBlock = 0x1100;
inline constexpr int kAtisCode = 0x1131;
inline constexpr int kAtisBlockEnd = 0x1136;  // one past the code
inline constexpr int kDscRemaining = 0x1140;
inline constexpr int kMmsi = 0x1141;

// Channel records of eight bytes; USA, INTL and CANADA share the marine records.
inline constexpr int kMarineRecords = 0x2080;
inline constexpr int kExpRecords = 0x2310;
inline constexpr int kWeatherRecords = 0x2480;
inline constexpr int kChannelRecordSize = 8;

// Channel codes of priority channels and preset lists: 65535 is "no preset". The fixed presets
// and the marine channel default of the settings use the same value for "not set".
inline constexpr int kNoPreset = 0xFFFF;
inline constexpr int kDefaultFixPresetSet1 = 13;
inline constexpr int kDefaultFixPresetSet2 = 20;
inline constexpr int kDefaultMarineChannelIndex = 20;

// The selection flag as a field: decoded by several parameter objects, written by none.
inline constexpr HFieldDesc kSelectionFlagField{
    .byteOffset = kSelectionFlag, .bitOffset = kSelectionFlagBit, .width = 1, .defaultValue = 0, .readOnly = 1};

}  // namespace ImageMap

// The product number in image bytes 4 and 5.
inline std::uint16_t ProductNumberOf(const RadioImage& image)
{
    return static_cast<std::uint16_t>(image[ImageMap::kProductNumber] << 8 | image[ImageMap::kProductNumber + 1]);
}

// The product type (4 SV62A, 5 SV62B) of a product number; none for any other number.
inline std::optional<int> ProductTypeOfNumber(std::uint16_t productNumber)
{
    switch (productNumber) {
    case kProductNumber62A:
        return kProductType62A;
    case kProductNumber62B:
        return kProductType62B;
    default:
        return std::nullopt;
    }
}

// The product number of a product type; 0 for any other type.
inline std::uint16_t ProductNumberOfType(int productType)
{
    switch (productType) {
    case kProductType62A:
        return kProductNumber62A;
    case kProductType62B:
        return kProductNumber62B;
    default:
        return 0;
    }
}

inline bool SelectionFlagOf(const RadioImage& image)
{
    return (image[ImageMap::kSelectionFlag] & ImageMap::kSelectionFlagMask) != 0;
}
