#include "ChannelDescriptors.h"

#include "HChannelEntry.h"
#include "HChannelFieldAccessor.h"
#include "ImageMap.h"

namespace {

constexpr HFieldDesc Bits(int byte, int bit, int width, int defaultValue = 0)
{
    return HFieldDesc{.byteOffset = byte, .bitOffset = bit, .width = width, .defaultValue = defaultValue};
}

constexpr HFieldDesc InvertedBit()
{
    HFieldDesc desc = Bits(0, 0, 1);
    desc.invert = 1;
    return desc;
}

constexpr HFieldDesc Frequency(int byte)
{
    HFieldDesc desc = Bits(byte, 0, 15, kDefaultFrequencyHz);
    desc.scale = kFrequencyUnitHz;
    return desc;
}

constexpr HFieldDesc Name(std::uint8_t fillCode)
{
    return HFieldDesc{.byteOffset = 1, .width = ImageMap::kNameLength, .defaultText = "", .fillCode = fillCode};
}

// The record of a USA, INTL or CANADA channel differs between the groups only in the enable bit
// and the power bits; the attribute items are bit or nibble items and name records.
constexpr HChannelDescTable MarineDescs(int enableBit, int powerBit, std::uint8_t nameFill)
{
    return HChannelDescTable{
        Bits(0, enableBit, 1),           // Enable
        Bits(1, powerBit, 2),            // TxPower
        Bits(1, 0, 1),                   // DuplexPermission
        Bits(2, 0, 12, kNoDisplayCode),  // DisplayCode
        Frequency(4),                    // TxFrequency
        Frequency(6),                    // RxFrequency
        InvertedBit(),                   // Duplex
        InvertedBit(),                   // ScanMemory
        Bits(0, 0, 4),                   // AuxNibble
        Bits(0, 0, 8),                   // NameLength
        Name(nameFill),
    };
}

constexpr HChannelDescTable WeatherDescs()
{
    HChannelDescTable descs = MarineDescs(4, 6, 0);
    for (int field = 0; field < static_cast<int>(descs.size()); ++field) {
        if (field != ChannelField::Enable && field != ChannelField::ScanMemory) {
            descs[static_cast<std::size_t>(field)].readOnly = 1;
        }
    }
    return descs;
}

constexpr HExpChannelDescTable ExpDescs(int intlPowerCopyBit, int usaPowerCopyBit)
{
    return HExpChannelDescTable{
        Bits(0, 5, 1),                   // Enable
        Bits(0, 2, 1),                   // enable copy, USA position
        Bits(0, 1, 1),                   // enable copy, INTL position
        Bits(0, 0, 1),                   // enable copy, CANADA position
        Bits(1, 2, 2),                   // TxPower
        Bits(1, intlPowerCopyBit, 2),    // power copy, INTL position
        Bits(1, usaPowerCopyBit, 2),     // power copy, USA position
        Bits(1, 0, 1),                   // DuplexPermission
        Bits(2, 0, 12, kNoDisplayCode),  // DisplayCode
        Frequency(4),                    // TxFrequency
        Frequency(6),                    // RxFrequency
        InvertedBit(),                   // Duplex
        InvertedBit(),                   // ScanMemory
        Bits(0, 0, 4),                   // AuxNibble
        Bits(0, 0, 8),                   // NameLength
        Name(kChannelSpaceCode),
    };
}

}  // namespace

constexpr HChannelDescTable kUsaChannelDescs = MarineDescs(2, 6, kChannelSpaceCode);
constexpr HChannelDescTable kIntlChannelDescs = MarineDescs(1, 4, kChannelSpaceCode);
constexpr HChannelDescTable kCanadaChannelDescs = MarineDescs(0, 2, kChannelSpaceCode);
constexpr HChannelDescTable kWeatherChannelDescs = WeatherDescs();
constexpr HExpChannelDescTable kExpChannelDecodeDescs = ExpDescs(2, 2);
constexpr HExpChannelDescTable kExpChannelEncodeDescs = ExpDescs(4, 6);
