/*
 * Tests the per-group channel tables for USA, INTL, CANADA, EXP and WX, each decoding all its
 * channels from a RadioImage and encoding them back. A table is built, optionally with an
 * HChannelTableContext supplying the default channel index and the preset channels. Decode fills
 * its entries, getters and setters work on them, and Encode writes them back. The tests pin which
 * bytes each table may touch and how the current marine group picks the channel index at 0x0008.
 * They also cover how bitmaps, name records and report texts come out, and that a name record
 * shared by neighbouring tables keeps the later encode.
 */
#include "HCanadaChannelParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// 82 marine records of 8 bytes end at 0x2080 + 656 = 0x2310, where the EXP records begin.
constexpr int kMarineRecords = 0x2080;
constexpr int kExpRecords = 0x2310;
// Ten weather records of 8 bytes.
constexpr int kWeatherRecords = 0x2480;
constexpr int kCurrentChannelIndex = 0x0008;
// The current group occupies the low two bits of this byte.
constexpr int kCurrentGroup = 0x0031;
// Sentinel placed at the channel index byte; finding it after Encode means that table wrote no
// choice.
constexpr std::uint8_t kUntouched = 0x77;

class FakeContext : public HChannelTableContext {
public:
    int GetDefaultChannelIndex() const override { return defaultIndex; }
    // A channel is a preset only for the exact pair of group and index held in presets.
    bool IsPresetChannel(int groupCode, int index) const override { return presets.count({groupCode, index}) != 0; }

    int defaultIndex = 20;
    std::set<std::pair<int, int>> presets;
};

int MarineRecord(int index)
{
    // Index 81, for example, gives 0x2080 + 648 = 0x2308, the last marine record.
    return kMarineRecords + 8 * index;
}

// 82 marine channels, enabled in all three groups, duplex permitted, shown as their two-digit
// index ("00" .. "81"), TX 156.050 and RX 160.650 MHz; nothing selected in any bitmap.
RadioImage MarineImage(int currentGroup)
{
    RadioImage image{};
    for (int i = 0; i < kMarineChannelCount; ++i) {
        // For i = 23 byte 3 becomes 0x3C and byte 2 gets 0xF0 | 2, giving display code 0x23C.
        const auto display = static_cast<std::uint8_t>((i % 10) << 4 | 0xC);
        PutBytes(image, MarineRecord(i),
                 {0xCF, 0x03, static_cast<std::uint8_t>(0xF0 | i / 10), display, 0x61, 0x88, 0x64, 0x68});
    }
    // Sets every bitmap byte from 0x0061 up to 0x0126 to 0xFF; the bits are inverted, so no
    // channel is selected, and 0x0127 onwards, where the USA aux nibbles start, stays zero.
    std::fill(image.begin() + 0x0061, image.begin() + 0x0127, 0xFF);  // scan and duplex bitmaps
    image[kCurrentGroup] = static_cast<std::uint8_t>(currentGroup);
    image[kCurrentChannelIndex] = kUntouched;
    return image;
}

void DisableMarineChannel(RadioImage& image, int index)
{
    // Clears the three low bits of byte 0, the enables of all three marine groups, so 0xCF becomes
    // 0xC8.
    image[static_cast<std::size_t>(MarineRecord(index))] &= 0xF8;
}

struct SelectionCase {
    const char* name;
    int currentGroup;
    int defaultIndex;
    std::vector<int> disabled;
    int expectedUsa;  // byte 0x0008 after encoding that table alone
    int expectedIntl;
    int expectedCanada;
};

class CurrentChannelTest : public testing::TestWithParam<SelectionCase> {};

// Each marine table decodes and encodes its own copy of the image; only the table whose group
// matches the current group writes an index, the others leave kUntouched, and the group byte is
// never rewritten.
TEST_P(CurrentChannelTest, OnlyTheCurrentGroupWritesItsChoice)
{
    const SelectionCase& c = GetParam();
    FakeContext context;
    context.defaultIndex = c.defaultIndex;
    HUsaChannelParams usa(&context);
    HIntlChannelParams intl(&context);
    HCanadaChannelParams canada(&context);
    const std::pair<HChannelParams*, int> tables[] = {
        {&usa, c.expectedUsa}, {&intl, c.expectedIntl}, {&canada, c.expectedCanada}};
    for (const auto& [table, expected] : tables) {
        RadioImage image = MarineImage(c.currentGroup);
        for (const int index : c.disabled) {
            DisableMarineChannel(image, index);
        }
        table->Decode(image);
        table->Encode(image);
        EXPECT_EQ(image[kCurrentChannelIndex], expected) << "group " << table->GetGroupCode();
        EXPECT_EQ(image[kCurrentGroup], c.currentGroup) << "group " << table->GetGroupCode();
    }
}

// The default index counts only when it lies within 0..81 and that channel is enabled; otherwise
// the lowest enabled channel wins, so with 0, 1, 2 and 20 disabled the choice is 3. With weather
// current no marine table writes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentChannelTest,
    testing::Values(SelectionCase{"DefaultChannelEnabled", kGroupUsa, 20, {}, 20, kUntouched, kUntouched},
                    SelectionCase{
                        "DefaultDisabledTakesLowestEnabled", kGroupUsa, 20, {0, 1, 2, 20}, 3, kUntouched, kUntouched},
                    SelectionCase{"NotSetTakesLowestEnabled", kGroupUsa, 65535, {0}, 1, kUntouched, kUntouched},
                    SelectionCase{"OutOfRangeTakesLowestEnabled", kGroupUsa, 82, {}, 0, kUntouched, kUntouched},
                    SelectionCase{"NegativeTakesLowestEnabled", kGroupUsa, -1, {}, 0, kUntouched, kUntouched},
                    SelectionCase{"LastChannel", kGroupUsa, 81, {}, 81, kUntouched, kUntouched},
                    SelectionCase{"IntlCurrent", kGroupIntl, 20, {}, kUntouched, 20, kUntouched},
                    SelectionCase{"CanadaCurrent", kGroupCanada, 20, {20}, kUntouched, kUntouched, 0},
                    SelectionCase{"WeatherCurrent", kGroupWeather, 20, {}, kUntouched, kUntouched, kUntouched}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(ChannelParamsTest, AGroupWithoutEnabledChannelsGetsChannelZero)
{
    RadioImage image = MarineImage(kGroupUsa);
    for (int i = 0; i < kMarineChannelCount; ++i) {
        // 0xCB lacks the USA enable bit, so no channel is enabled for USA.
        image[static_cast<std::size_t>(MarineRecord(i))] = 0xCB;  // INTL and CANADA only
    }
    FakeContext context;
    HUsaChannelParams usa(&context);
    usa.Decode(image);
    // Decoding enables channel 0 in the table alone; the image keeps 0xCB until Encode sets the
    // USA bit, giving 0xCF for channel 0 only.
    EXPECT_EQ(usa.GetEnabledCount(), 1);
    EXPECT_TRUE(usa.IsEnabled(0));
    EXPECT_EQ(image[MarineRecord(0)], 0xCB);  // decoding leaves the image alone

    usa.Encode(image);
    EXPECT_EQ(image[MarineRecord(0)], 0xCF);
    EXPECT_EQ(image[MarineRecord(1)], 0xCB);
    // Channel 0, now the only enabled channel, becomes the current channel index.
    EXPECT_EQ(image[kCurrentChannelIndex], 0);

    // Disabled behind the table's back (as a view might): the current group's encode repairs it.
    usa.SetField(0, ChannelField::Enable, 0);
    usa.Encode(image);
    EXPECT_TRUE(usa.IsEnabled(0));
    EXPECT_EQ(image[MarineRecord(0)], 0xCF);

    // Every EXP record in the zeroed image is disabled, and after channel 0 is disabled in the
    // table, encoding still sets its enable bit 0x20 and the copies 0x07.
    HExpChannelParams exp;
    RadioImage expImage{};
    exp.Decode(expImage);
    exp.SetField(0, ExpChannelField::Enable, 0);
    exp.Encode(expImage);
    EXPECT_EQ(expImage[kExpRecords] & 0x27, 0x27);  // the enable and its three copies
}

// A half-open byte range from start to start + size.
struct Area {
    int start;
    int size;
};

using RecordMask = std::array<std::uint8_t, 8>;
// No bit of any record may change during a round trip.
constexpr RecordMask kRecordKept{};
// An EXP record gets its enable and power copied into the marine positions.
constexpr RecordMask kExpRecordCopies{0x07, 0xF0, 0, 0, 0, 0, 0, 0};

struct TableAreas {
    const char* name;
    std::function<std::unique_ptr<HChannelParams>()> make;
    std::vector<Area> areas;  // every byte that encoding may change
    Area records;
    RecordMask recordBitsChanged;  // bits of every record that a round trip may rewrite
};

// The sizes follow the channel counts: 656 is 82 records of 8 bytes, 1066 is 82 names of 13, 41
// bytes hold 82 nibbles and 11 bytes 82 bits; EXP's areas have the same sizes for 40 channels, and
// WX has 10 records and a 2-byte scan bitmap. Only the marine tables may write the current channel
// byte.
std::vector<TableAreas> AllTables()
{
    return {
        {"USA",
         [] { return std::make_unique<HUsaChannelParams>(); },
         {{0x2080, 656}, {0x0101, 11}, {0x0061, 11}, {0x0127, 41}, {0x01C0, 1066}, {kCurrentChannelIndex, 1}},
         {0x2080, 656},
         kRecordKept},
        {"INTL",
         [] { return std::make_unique<HIntlChannelParams>(); },
         {{0x2080, 656}, {0x010C, 11}, {0x006C, 11}, {0x0164, 41}, {0x07E5, 1066}, {kCurrentChannelIndex, 1}},
         {0x2080, 656},
         kRecordKept},
        {"CANADA",
         [] { return std::make_unique<HCanadaChannelParams>(); },
         {{0x2080, 656}, {0x0117, 11}, {0x0077, 11}, {0x018D, 41}, {0x0C02, 1066}, {kCurrentChannelIndex, 1}},
         {0x2080, 656},
         kRecordKept},
        {"EXP",
         [] { return std::make_unique<HExpChannelParams>(); },
         {{0x2310, 320}, {0x0122, 5}, {0x0082, 5}, {0x0150, 20}, {0x05DD, 520}},
         {0x2310, 320},
         kExpRecordCopies},
        {"WX",
         [] { return std::make_unique<HWXChannelParams>(); },
         {{0x2480, 80}, {0x0087, 2}},
         {0x2480, 80},
         kRecordKept},
    };
}

bool InAreas(int offset, const std::vector<Area>& areas)
{
    // Linear search; an empty list contains no offset.
    for (const Area& area : areas) {
        if (offset >= area.start && offset < area.start + area.size) {
            return true;
        }
    }
    return false;
}

// Over an arbitrary image a decode and encode keeps the records, touches nothing outside the
// table's areas, and a second round changes nothing more.
TEST(ChannelParamsTest, DecodeThenEncodeStaysInsideTheTableAndSettles)
{
    for (const TableAreas& t : AllTables()) {
        for (const int currentGroup : {kGroupUsa, kGroupIntl, kGroupCanada, kGroupWeather}) {
            const std::unique_ptr<HChannelParams> table = t.make();
            // The seed differs per group, so each run sees a different pattern.
            RadioImage original = PatternImage(0x5EED + static_cast<std::uint32_t>(currentGroup));
            // Only the low two bits of the group byte are replaced; the pattern's upper bits stay.
            original[kCurrentGroup] = static_cast<std::uint8_t>((original[kCurrentGroup] & 0xFC) | currentGroup);
            RadioImage image = original;

            table->Decode(image);
            table->Encode(image);
            for (int offset = 0; offset < static_cast<int>(image.size()); ++offset) {
                // Outside a table's areas no bit may change, and elsewhere in its areas any bit
                // may. Inside its records only the mask for the offset within the 8-byte record
                // applies: 0x2311 is byte 1 of EXP record 0, mask 0xF0.
                std::uint8_t mayChange = InAreas(offset, t.areas) ? 0xFF : 0x00;
                if (InAreas(offset, {t.records})) {
                    mayChange = t.recordBitsChanged[static_cast<std::size_t>((offset - t.records.start) % 8)];
                }
                ASSERT_EQ(image[offset] & ~mayChange, original[offset] & ~mayChange) << t.name << " offset " << offset;
            }

            // A second decode and encode starting from the result must leave it unchanged byte for
            // byte.
            const RadioImage once = image;
            table->Decode(image);
            table->Encode(image);
            EXPECT_EQ(image, once) << t.name << " current group " << currentGroup;
        }
    }
}

TEST(ChannelParamsTest, WeatherEncodingWritesOnlyEnablesAndScanMemory)
{
    RadioImage image = PatternImage(99);
    const RadioImage original = image;
    HWXChannelParams weather;
    weather.Decode(image);
    for (int i = 0; i < kWeatherChannelCount; ++i) {
        for (int field = 0; field < ChannelField::Count; ++field) {
            // Flips the low bit of every field of every weather channel, including fields weather
            // never stores.
            weather.SetField(i, field, weather.GetField(i, field) ^ 1);
        }
        weather.SetText(i, "L7", kTextDisplay);
        weather.SetText(i, "STORM", kTextName);
    }
    weather.Encode(image);

    for (int offset = 0; offset < static_cast<int>(image.size()); ++offset) {
        std::uint8_t allowed = 0;
        // Only the enable bit 0x10 of each record's byte 0, the whole of 0x0087 and the low two
        // bits of 0x0088, the scan bits of channels 8 and 9, may differ.
        if (offset >= kWeatherRecords && offset < kWeatherRecords + 80 && (offset - kWeatherRecords) % 8 == 0) {
            allowed = 0x10;
        } else if (offset == 0x0087) {
            allowed = 0xFF;
        } else if (offset == 0x0088) {
            allowed = 0x03;
        }
        ASSERT_EQ(image[offset] & ~allowed, original[offset] & ~allowed) << "offset " << offset;
    }
    // The enable flip must actually reach the image.
    EXPECT_NE(image[kWeatherRecords] & 0x10, original[kWeatherRecords] & 0x10);
}

struct ReportCase {
    const char* name;
    std::function<std::unique_ptr<HChannelParams>(const HChannelTableContext*)> make;
    int index;
    const char* line;
};

// Channel 0 is duplex and in INTL's scan memory, channel 1 simplex and a CANADA preset; channel 2
// shows a five-character number, channel 3 is a USA channel with power "Power Up" and aux 15.
TEST(ChannelParamsTest, TextsAndReportLines)
{
    // Bitmaps are inverted: 0xFE selects channel 0 alone.
    RadioImage image = MarineImage(kGroupUsa);
    image[0x010C] = 0xFE;               // INTL duplex: channel 0
    image[0x0117] = 0xFE;               // CANADA duplex: channel 0
    image[0x006C] = 0xFE;               // INTL scan memory: channel 0
    image[MarineRecord(3) + 1] = 0x83;  // USA power 2
    image[0x0128] = 0x0F;               // USA aux of channel 2 (even: low nibble)
    image[0x0128] |= 0xF0;              // and channel 3
    FakeContext context;
    context.presets = {{kGroupCanada, 1}};

    // Every case decodes the same image, captured by reference, then gives channel 2 the
    // five-character display "12345".
    const auto withDisplay = [&](std::unique_ptr<HChannelParams> table) {
        table->Decode(image);
        table->SetText(2, "12345", kTextDisplay);
        return table;
    };
    // Each line holds the display, RX, TX, power, duplex and scan columns, with PST for a preset
    // of the table's own group. The five-character display is padded differently by INTL and USA,
    // and index 82 lies past the last channel, giving an empty line.
    const ReportCase cases[] = {
        {"IntlDuplex", [&](auto ctx) { return withDisplay(std::make_unique<HIntlChannelParams>(ctx)); }, 0,
         "00        160.650 156.050  Normal     Duplex  SCAN "},
        {"IntlSimplex", [&](auto ctx) { return withDisplay(std::make_unique<HIntlChannelParams>(ctx)); }, 1,
         "01        156.050 156.050  Normal     Simplex SKIP "},
        {"CanadaPreset", [&](auto ctx) { return withDisplay(std::make_unique<HCanadaChannelParams>(ctx)); }, 1,
         "01        156.050 156.050  Normal     Simplex PST  "},
        {"IntlLongNumber", [&](auto ctx) { return withDisplay(std::make_unique<HIntlChannelParams>(ctx)); }, 2,
         "12345      156.050 156.050  Normal     Simplex SKIP "},
        {"UsaLongNumber", [&](auto ctx) { return withDisplay(std::make_unique<HUsaChannelParams>(ctx)); }, 2,
         "12345     156.050 156.050  Normal     Simplex SKIP "},
        {"UsaPowerUp", [&](auto ctx) { return withDisplay(std::make_unique<HUsaChannelParams>(ctx)); }, 3,
         "03        156.050 156.050  Power Up   Simplex SKIP "},
        {"OutsideTheTable", [&](auto ctx) { return withDisplay(std::make_unique<HUsaChannelParams>(ctx)); }, 82, ""},
    };
    for (const ReportCase& c : cases) {
        // A fresh table per case, each built with the context holding the CANADA preset.
        EXPECT_EQ(c.make(&context)->GetReportLine(c.index), c.line) << c.name;
    }

    HUsaChannelParams usa(&context);
    usa.Decode(image);
    EXPECT_EQ(usa.GetDisplayText(3), "03");
    EXPECT_EQ(usa.GetPowerText(3), "Power Up");
    // Channel 3's aux nibble 15 prints as "14"; channel 4's nibble in 0x0129 was never set and
    // prints "off".
    EXPECT_EQ(usa.GetAuxText(3), "14");
    EXPECT_EQ(usa.GetAuxText(4), "off");
    EXPECT_EQ(usa.GetRxFrequencyText(3), "160.650");
    EXPECT_EQ(usa.GetTxFrequencyText(3), "156.050");
    EXPECT_EQ(usa.GetIndexText(3), "3");
    EXPECT_EQ(usa.GetScanText(1), "SKIP");  // the CANADA preset is no USA preset
    // Index -1 and index 82 both lie outside the table, and every getter returns empty text for
    // them.
    for (const std::string& text : {usa.GetDisplayText(-1), usa.GetNameText(82), usa.GetPowerText(82),
                                    usa.GetScanText(82), usa.GetIndexText(82)}) {
        EXPECT_EQ(text, "");
    }
}

TEST(ChannelParamsTest, WeatherReportLine)
{
    RadioImage image{};
    PutBytes(image, kWeatherRecords, {0xDF, 0xFE, 0xF0, 0x1C, 0x65, 0x98, 0x65, 0x98});
    // Record 9, at offset 72, has display code 0x10C, so the report below shows WX10 from the
    // display code, not from index 9.
    PutBytes(image, kWeatherRecords + 72, {0xDF, 0xFE, 0xF1, 0x0C, 0x66, 0x0C, 0x66, 0x0C});
    PutBytes(image, 0x0087, {0xFF, 0x01});  // channel 9 in scan memory
    HWXChannelParams weather;
    weather.Decode(image);

    EXPECT_EQ(weather.GetReportLine(0), "WX01[162.550MHz]  SKIP");
    EXPECT_EQ(weather.GetReportLine(9), "WX10[163.275MHz]  SCAN");
    EXPECT_EQ(weather.GetDisplayText(9), "10");
    // Index 10 lies past the ten weather channels.
    EXPECT_EQ(weather.GetReportLine(10), "");
}

TEST(ChannelParamsTest, PageCountsAndScanMemory)
{
    FakeContext context;
    HUsaChannelParams usa(&context);
    RadioImage image = MarineImage(kGroupUsa);
    usa.Decode(image);
    // At 64 channels per page, 82 enabled channels take two pages, one page once 64..81 are
    // disabled, and none once all are.
    EXPECT_EQ(usa.GetPageCount(64), 2);
    for (int i = 64; i < kMarineChannelCount; ++i) {
        usa.SetField(i, ChannelField::Enable, 0);
    }
    EXPECT_EQ(usa.GetPageCount(64), 1);
    for (int i = 0; i < kMarineChannelCount; ++i) {
        usa.SetField(i, ChannelField::Enable, 0);
    }
    EXPECT_EQ(usa.GetPageCount(64), 0);

    HExpChannelParams exp;
    HWXChannelParams weather;
    // In the zeroed image the inverted scan bitmaps select every channel; bit 0x20 enables each
    // EXP record and 0x10 each weather record, since scan memory needs the enable.
    RadioImage scanAll{};
    for (int i = 0; i < 40; ++i) {
        scanAll[static_cast<std::size_t>(kExpRecords + 8 * i)] = 0x20;
    }
    for (int i = 0; i < kWeatherChannelCount; ++i) {
        scanAll[static_cast<std::size_t>(kWeatherRecords + 8 * i)] = 0x10;
    }
    exp.Decode(scanAll);
    weather.Decode(scanAll);
    // All 40 EXP channels fit on one page.
    EXPECT_EQ(exp.GetPageCount(64), 1);
    EXPECT_EQ(exp.GetScanText(39), "SCAN");
    EXPECT_EQ(weather.GetScanText(9), "SCAN");

    exp.ClearScanMemory();
    weather.ClearScanMemory();
    exp.Encode(scanAll);
    weather.Encode(scanAll);
    // After ClearScanMemory every EXP bitmap bit is 1. The WX bitmap reads 0xFF 0x03, its bits
    // above channel 9 keeping the zeros they had.
    EXPECT_EQ(GetBytes(scanAll, 0x0082, 5), std::vector<std::uint8_t>(5, 0xFF));
    EXPECT_EQ(GetBytes(scanAll, 0x0087, 2), (std::vector<std::uint8_t>{0xFF, 0x03}));
    EXPECT_EQ(exp.GetScanText(39), "SKIP");
}

struct NeighbourCase {
    const char* name;
    std::function<std::unique_ptr<HChannelParams>()> first;
    std::function<std::unique_ptr<HChannelParams>()> second;
};

// The last name record of USA is the first of EXP, and INTL's last is CANADA's first: the table
// encoded later leaves its name there.
TEST(ChannelParamsTest, SharedNameRecordHoldsTheLaterName)
{
    const NeighbourCase cases[] = {
        {"USA then EXP", [] { return std::make_unique<HUsaChannelParams>(); },
         [] { return std::make_unique<HExpChannelParams>(); }},
        {"INTL then CANADA", [] { return std::make_unique<HIntlChannelParams>(); },
         [] { return std::make_unique<HCanadaChannelParams>(); }},
    };
    for (const NeighbourCase& c : cases) {
        RadioImage image = MarineImage(kGroupWeather);
        const std::unique_ptr<HChannelParams> first = c.first();
        const std::unique_ptr<HChannelParams> second = c.second();
        first->Decode(image);
        // Both tables decode before either encodes, so the first table's encode cannot see the
        // second's name.
        second->Decode(image);
        first->SetText(81, "FIRST", kTextName);
        second->SetText(0, "AB", kTextName);
        // USA's channel 81 name record sits at 0x01C0 + 81 × 13 = 0x05DD, EXP's channel 0;
        // likewise 0x07E5 + 1053 = 0x0C02 is CANADA's first. The second encode overwrites it.
        first->Encode(image);
        second->Encode(image);

        // Decoding the first table again reads the second table's "AB" and length 2 into channel
        // 81.
        first->Decode(image);
        EXPECT_EQ(first->GetNameText(81), "AB") << c.name;
        EXPECT_EQ(first->GetField(81, ChannelField::NameLength), 2) << c.name;
    }
}

TEST(ChannelParamsTest, ConstructionAndCurrentGroup)
{
    // Built without a context; before any decode the table holds 82 entries, none enabled, each
    // carrying its group, its index and the default TX 156800000.
    HCanadaChannelParams canada;
    EXPECT_EQ(canada.GetGroupCode(), kGroupCanada);
    EXPECT_EQ(canada.GetChannelCount(), kMarineChannelCount);
    EXPECT_EQ(canada.GetEnabledCount(), 0);
    const HChannelEntry* entry = canada.GetEntry(81);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetEntryIndex(), 81);
    EXPECT_EQ(entry->GetGroupCode(), kGroupCanada);
    EXPECT_EQ(entry->GetField(ChannelField::TxFrequency), 156800000);
    // 82 is one past the last entry.
    EXPECT_EQ(canada.GetEntry(82), nullptr);

    // The upper bits 0xFC do not stop CANADA from being current: only the low two bits of the
    // group byte are compared.
    RadioImage image = MarineImage(kGroupCanada | 0xFC);
    canada.Decode(image);
    // An entry reports its owning table's enabled count, all 82 after this decode.
    EXPECT_EQ(entry->GetOwnerEnabledCount(), kMarineChannelCount);
    EXPECT_TRUE(canada.IsCurrentGroup(image));
    image[kCurrentGroup] = kGroupIntl;
    EXPECT_FALSE(canada.IsCurrentGroup(image));

    // Without a context there is no marine channel default: the lowest enabled channel is chosen.
    image[kCurrentGroup] = kGroupCanada;
    DisableMarineChannel(image, 0);
    canada.Decode(image);
    canada.Encode(image);
    // With channel 0 disabled, channel 1 is the lowest enabled one.
    EXPECT_EQ(image[kCurrentChannelIndex], 1);

    EXPECT_EQ(HWXChannelParams().GetChannelCount(), kWeatherChannelCount);
    EXPECT_EQ(HExpChannelParams().GetEntry(0)->GetGroupCode(), kGroupExp);
}

}  // namespace
