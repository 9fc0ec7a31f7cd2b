/*
 * Tests that HChannelEntry and HExpChannelEntry decode 8-byte channel records, single bitmap bits
 * and 13-byte name records through an HChannelFieldAccessor, and encode them back. Each test
 * places bytes at a known offset of a zeroed RadioImage. It then points an accessor at them with
 * SetStart, a byte or bit stride and SelectRecord or SelectBitItem, and runs the entry's Decode
 * and Encode calls. The descriptor table given to the accessor decides which bits belong to a
 * group, so one record reads differently per table and encoding writes only that table's bits.
 */
#include "ChannelDescriptors.h"
#include "HChannelEntry.h"
#include "ImageBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Offset of marine record 0; the following records come every 8 bytes.
constexpr int kRecord = 0x2080;
// A bitmap byte whose bit 5 stands for channel 5 in the duplex and scan test.
constexpr int kBitmap = 0x0061;
// Start of the name records, 13 bytes each: a length byte followed by twelve character codes.
constexpr int kNameRecord = 0x01C0;

// Record 0 of the marine channels in the built-in image: channel 01, duplex.
const std::vector<std::uint8_t> kMarineRecord0{0xCB, 0x03, 0xF0, 0x1C, 0x61, 0x88, 0x64, 0x68};

// Builds an accessor on record 0 at start, with records 8 bytes apart; the descriptor count comes
// from N, so a table of any size fits. Encodes through the returned accessor show up in image, so
// image must outlive it.
template<std::size_t N>
HChannelFieldAccessor AccessorAt(const std::array<HFieldDesc, N>& descs, RadioImage& image, int start)
{
    HChannelFieldAccessor accessor(descs.data(), static_cast<int>(N), image);
    accessor.SetStart(start);
    accessor.SetStrideBytes(8);
    accessor.SelectRecord(0);
    return accessor;
}

// One marine group: its descriptor table and the enable value it should read from the shared
// record.
struct MarineGroupCase {
    const char* group;
    const HChannelDescTable* descs;
    int expectedEnable;
};

TEST(ChannelEntryTest, DecodesMarineRecordZeroForEachGroup)
{
    // Byte 0 of the record is 0xCB, which lacks the USA enable bit (bit 2, compare 0xCF), so only
    // USA decodes the channel as disabled; every other field reads the same in all three groups.
    const MarineGroupCase cases[] = {
        {"USA", &kUsaChannelDescs, 0},
        {"INTL", &kIntlChannelDescs, 1},
        {"CANADA", &kCanadaChannelDescs, 1},
    };
    for (const MarineGroupCase& c : cases) {
        // A fresh zeroed image per group, so no group sees bytes written by an earlier group's
        // encode.
        RadioImage image{};
        std::copy(kMarineRecord0.begin(), kMarineRecord0.end(), image.begin() + kRecord);
        HChannelFieldAccessor accessor = AccessorAt(*c.descs, image, kRecord);
        HChannelEntry entry;
        entry.DecodeRecord(accessor);

        EXPECT_EQ(entry.GetField(ChannelField::Enable), c.expectedEnable) << c.group;
        EXPECT_EQ(entry.GetField(ChannelField::TxPower), 0) << c.group;
        EXPECT_EQ(entry.GetField(ChannelField::DuplexPermission), 1) << c.group;
        // The display code is the low nibble of byte 2 followed by byte 3: 0xF0 and 0x1C give
        // 0x01C.
        EXPECT_EQ(entry.GetField(ChannelField::DisplayCode), 0x01C) << c.group;
        EXPECT_EQ(entry.GetText(kTextDisplay), "01") << c.group;
        EXPECT_EQ(entry.GetField(ChannelField::TxFrequency), 156050000) << c.group;
        EXPECT_EQ(entry.GetField(ChannelField::RxFrequency), 160650000) << c.group;

        // Encoding straight after decoding must reproduce all 8 bytes, including those bits that
        // this group's fields do not cover.
        entry.EncodeRecord(accessor);
        EXPECT_EQ(GetBytes(image, kRecord, 8), kMarineRecord0) << c.group;
    }
}

TEST(ChannelEntryTest, EncodingWritesOnlyTheFieldsOfItsGroup)
{
    RadioImage image{};
    std::copy(kMarineRecord0.begin(), kMarineRecord0.end(), image.begin() + kRecord);
    HChannelFieldAccessor accessor = AccessorAt(kIntlChannelDescs, image, kRecord);
    HChannelEntry entry;
    entry.DecodeRecord(accessor);

    // Through INTL's table only INTL's enable and power bits, the display code and the frequencies
    // are candidates for change.
    entry.SetField(ChannelField::Enable, 0);
    entry.SetField(ChannelField::TxPower, kPowerTxInhibit);
    // The expected bytes 4 to 7 stay 0x61 0x88 0x64 0x68, so this value is written exactly as
    // 156050000 was.
    entry.SetField(ChannelField::TxFrequency, 156051000);  // not a whole unit: truncated
    entry.SetText("16", kTextDisplay);
    entry.EncodeRecord(accessor);

    // INTL enable (byte 0 bit 1) cleared, INTL power (byte 1 bits 4-5) 3, display 0x16C under the
    // untouched high nibble; the USA and CANADA bits and bit 15 of the words stay.
    EXPECT_EQ(GetBytes(image, kRecord, 8), (std::vector<std::uint8_t>{0xC9, 0x33, 0xF1, 0x6C, 0x61, 0x88, 0x64, 0x68}));
    // The display code read after encoding follows the text "16", with C in the third place as in
    // 0x01C for "01".
    EXPECT_EQ(entry.GetField(ChannelField::DisplayCode), 0x16C);
    EXPECT_EQ(entry.GetText(kTextDisplay), "16");  // encoding leaves the text as it is
}

TEST(ChannelEntryTest, ExpRecordsRepeatEnableAndPower)
{
    RadioImage image{};
    PutBytes(image, 0x2310, {0xEF, 0x03, 0xF0, 0x01, 0x61, 0x80, 0x61, 0x80});
    HExpChannelEntry entry;
    // Decoding uses the EXP decode descriptors; the encode at the end uses a separate encode table
    // that also writes the copies into the marine positions of the record.
    HChannelFieldAccessor decoder = AccessorAt(kExpChannelDecodeDescs, image, 0x2310);
    entry.DecodeRecord(decoder);

    EXPECT_TRUE(entry.IsEnabled());
    EXPECT_EQ(entry.GetText(kTextDisplay), "001");
    EXPECT_EQ(entry.GetField(ExpChannelField::TxFrequency), 156000000);
    EXPECT_EQ(entry.GetField(ExpChannelField::RxFrequency), 156000000);

    // Decoding reads all three powers from the EXP position only.
    image[0x2311] = 0x63;  // EXP power 0, INTL position 2, USA position 1
    entry.DecodeRecord(decoder);
    EXPECT_EQ(entry.GetField(ExpChannelField::TxPower), 0);
    EXPECT_EQ(entry.GetField(ExpChannelField::IntlPowerCopy), 0);
    EXPECT_EQ(entry.GetField(ExpChannelField::UsaPowerCopy), 0);

    // The copies follow the enable and the power, whatever they hold.
    entry.SetField(ExpChannelField::Enable, 0);
    // These values on the copy fields do not reach the image: encoding writes every copy from
    // Enable and TxPower, so the USA enable copy 1 and the powers 2 and 3 are replaced.
    entry.SetField(ExpChannelField::UsaEnableCopy, 1);
    entry.SetField(ExpChannelField::TxPower, 1);
    entry.SetField(ExpChannelField::IntlPowerCopy, 2);
    entry.SetField(ExpChannelField::UsaPowerCopy, 3);
    // With EXP reading N as a digit, "N40" becomes display code 0xD40, which appears as 0xFD and
    // 0x40 in bytes 2 and 3 below.
    entry.SetText("N40", kTextDisplay);
    HChannelFieldAccessor encoder = AccessorAt(kExpChannelEncodeDescs, image, 0x2310);
    entry.EncodeRecord(encoder);

    EXPECT_EQ(GetBytes(image, 0x2310, 4), (std::vector<std::uint8_t>{0xC8, 0x57, 0xFD, 0x40}));
    // After encoding, the entry's own copy fields hold what was written: the CANADA enable copy
    // follows Enable 0 and the USA power copy follows TxPower 1.
    EXPECT_EQ(entry.GetField(ExpChannelField::CanadaEnableCopy), 0);
    EXPECT_EQ(entry.GetField(ExpChannelField::UsaPowerCopy), 1);

    // Setting the power sets the copies at once, so what a view shows and the report prints agree
    // before the next encode.
    entry.SetTxPower(kPowerTxInhibit);
    EXPECT_EQ(entry.GetField(ExpChannelField::IntlPowerCopy), kPowerTxInhibit);
    EXPECT_EQ(entry.GetField(ExpChannelField::UsaPowerCopy), kPowerTxInhibit);
}

TEST(ChannelEntryTest, WeatherEncodingWritesOnlyTheEnable)
{
    RadioImage image{};
    // A weather record whose byte 0 has the enable bit 0x10 set.
    PutBytes(image, 0x2480, {0xDF, 0xFE, 0xF0, 0x1C, 0x65, 0x98, 0x65, 0x98});
    HChannelFieldAccessor accessor = AccessorAt(kWeatherChannelDescs, image, 0x2480);
    HChannelEntry entry;
    entry.DecodeRecord(accessor);
    EXPECT_EQ(entry.GetField(ChannelField::TxPower), kPowerTxInhibit);
    EXPECT_EQ(entry.GetField(ChannelField::TxFrequency), 162550000);

    // Every field and the display text change, yet the expected record differs from the input only
    // in byte 0 losing 0x10 (0xDF to 0xCF).
    entry.SetField(ChannelField::Enable, 0);
    entry.SetField(ChannelField::TxPower, kPowerNormal);
    entry.SetField(ChannelField::DuplexPermission, 1);
    entry.SetField(ChannelField::TxFrequency, 156000000);
    entry.SetText("99", kTextDisplay);
    entry.EncodeRecord(accessor);

    EXPECT_EQ(GetBytes(image, 0x2480, 8), (std::vector<std::uint8_t>{0xCF, 0xFE, 0xF0, 0x1C, 0x65, 0x98, 0x65, 0x98}));
}

// One combination of gate and stored bit, run once for duplex and once for scan memory.
struct BitmapCase {
    const char* name;
    int permissionOrEnable;
    std::uint8_t storedBit;  // inverted: 0 means selected
    int expectedValue;
    // The bit expected in the image after decoding and encoding again, in the same inverted sense.
    std::uint8_t storedAfterEncode;
};

// Duplex needs the duplex permission and scan memory needs the enable; without them the channel
// decodes as simplex / not in scan memory and is written back that way.
TEST(ChannelEntryTest, DuplexAndScanBitsDependOnPermissionAndEnable)
{
    const BitmapCase cases[] = {
        {"selected and allowed", 1, 0, 1, 0},
        {"not selected, allowed", 1, 1, 0, 1},
        {"selected, not allowed", 0, 0, 0, 1},
        {"not selected, not allowed", 0, 1, 0, 1},
    };
    for (const BitmapCase& c : cases) {
        for (const bool duplex : {true, false}) {
            const int item = duplex ? ChannelField::Duplex : ChannelField::ScanMemory;
            const int gate = duplex ? ChannelField::DuplexPermission : ChannelField::Enable;
            RadioImage image{};
            // Bit 5 holds the case's stored bit and every other bit is set, so the final check
            // also proves that no neighbouring bit changed.
            image[kBitmap] = static_cast<std::uint8_t>(0xDF | (c.storedBit << 5));  // channel 5
            HChannelFieldAccessor accessor(kUsaChannelDescs.data(), static_cast<int>(kUsaChannelDescs.size()), image);
            accessor.SetStart(kBitmap);
            // A bit stride of 1 with SelectBitItem(5) addresses bit 5 of the start byte.
            accessor.SetStrideBits(1);
            accessor.SelectBitItem(5);
            HChannelEntry entry;
            // The gate is set before decoding because the decode of the bit depends on it; with
            // the gate at 0 the item decodes as 0 and then encodes as stored 1.
            entry.SetField(gate, c.permissionOrEnable);

            if (duplex) {
                entry.DecodeDuplex(accessor);
                entry.EncodeDuplex(accessor);
            } else {
                entry.DecodeScanMemory(accessor);
                entry.EncodeScanMemory(accessor);
            }
            EXPECT_EQ(entry.GetField(item), c.expectedValue) << c.name << (duplex ? " duplex" : " scan");
            EXPECT_EQ(image[kBitmap], 0xDF | (c.storedAfterEncode << 5)) << c.name << (duplex ? " duplex" : " scan");
        }
    }
}

TEST(ChannelEntryTest, NameRecords)
{
    RadioImage image{};
    // Length 5, "AB 1" followed by spaces, the last code outside the alphabet.
    PutBytes(image, kNameRecord, {5, 10, 11, 39, 1, 39, 39, 39, 39, 39, 39, 39, 0x80});
    HChannelFieldAccessor accessor(kUsaChannelDescs.data(), static_cast<int>(kUsaChannelDescs.size()), image);
    accessor.SetStart(kNameRecord);
    accessor.SetStrideBytes(13);
    accessor.SelectRecord(0);
    HChannelEntry entry;

    entry.DecodeName(accessor);
    // All twelve codes become characters whatever the length byte says; codes 10 and 11 are A and
    // B, 39 a space, and the out-of-alphabet 0x80 shows as "0".
    EXPECT_EQ(entry.GetText(kTextName), "AB 1       0");
    // The length byte is kept as its own field, independent of the text.
    EXPECT_EQ(entry.GetField(ChannelField::NameLength), 5);

    entry.SetText("Z-9", kTextName);
    // Encoding writes the text's length, 3, and pads the unused codes with 39, the space code,
    // replacing the 0x80.
    entry.EncodeName(accessor);
    EXPECT_EQ(GetBytes(image, kNameRecord, 13),
              (std::vector<std::uint8_t>{3, 35, 45, 9, 39, 39, 39, 39, 39, 39, 39, 39, 39}));

    entry.SetText("ABCDEFGHIJKLMN", kTextName);
    // Fourteen characters are cut to twelve and the length byte says 12; the fourteenth byte,
    // first of the next record, keeps its 0.
    entry.EncodeName(accessor);
    EXPECT_EQ(GetBytes(image, kNameRecord, 14),
              (std::vector<std::uint8_t>{12, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 0}));
    entry.DecodeName(accessor);
    EXPECT_EQ(entry.GetText(kTextName), "ABCDEFGHIJKL");
}

TEST(ChannelEntryTest, DefaultsAndFieldAccess)
{
    HChannelEntry entry;
    EXPECT_EQ(entry.GetGroupCode(), kGroupNone);
    // -1 while the entry belongs to no table.
    EXPECT_EQ(entry.GetOwnerEnabledCount(), -1);
    entry.SetText("07A", kTextDisplay);
    entry.SetText("HARBOUR", kTextName);
    entry.SetField(ChannelField::TxPower, 2);

    // LoadDefaults sets entry index 17 and the field defaults from the USA table, so the TxPower
    // of 2 set above goes back to 0.
    entry.LoadDefaults(kUsaChannelDescs.data(), 17);
    EXPECT_EQ(entry.GetEntryIndex(), 17);
    EXPECT_EQ(entry.GetField(ChannelField::TxPower), 0);
    // 4095 is the all-ones 12-bit display code.
    EXPECT_EQ(entry.GetField(ChannelField::DisplayCode), 4095);
    EXPECT_EQ(entry.GetField(ChannelField::TxFrequency), 156800000);
    EXPECT_EQ(entry.GetField(ChannelField::RxFrequency), 156800000);
    EXPECT_EQ(entry.GetText(kTextName), "");
    EXPECT_EQ(entry.GetText(kTextDisplay), "07A");  // the display text outlives the defaults

    // SetField returns the field it was given, both here and for the EXP entry below, so only
    // GetField shows the outcome: Count is not a field and reads -1, while the EXP NameLength is
    // stored.
    EXPECT_EQ(entry.SetField(ChannelField::Count, 9), ChannelField::Count);
    EXPECT_EQ(entry.GetField(ChannelField::Count), -1);
    EXPECT_EQ(entry.GetText(2), "");
    HExpChannelEntry exp;
    EXPECT_EQ(exp.SetField(ExpChannelField::NameLength, 4), ExpChannelField::NameLength);
    EXPECT_EQ(exp.GetField(ExpChannelField::NameLength), 4);
}

}  // namespace
