/*
 * Tests HAvailableChannelParams through a whole HImageModel. It covers decode repairs of group
 * enables and priority channels, and how encoding picks the current group and the priority flag.
 * It also covers preset lists built from fixed and stored presets, and the log lines of the
 * checks. Each table-driven test reloads the fixture for every case, so no case sees another
 * case's edits.
 */
#include "HAvailableChannelParams.h"

#include "HChannelEntry.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HLogPrint.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using P = HAvailableChannelParams;
using ByteEdits = std::vector<std::pair<int, std::uint8_t>>;
using FieldValues = std::vector<std::pair<int, int>>;

constexpr int kNone = P::kNoPreset;
constexpr std::uint8_t kExpEnabledRecordByte0 = 0xEF;  // EXP enable and its three copies
// Priority code 100 becomes usable once the record at kExpRecords + 8 * 18 is enabled, and code 82
// shows as "001", so EXP codes count from 82 with eight bytes per record.
constexpr int kExpRecords = 0x2310;
// Stored presets take two bytes each, high byte first, ten per group, so the first INTL preset
// sits at kStoredPresets + 2 * 10.
constexpr int kStoredPresets = 0x89;

// A model holding the built-in SV62A image (USA "01" disabled, USA index 20 is channel "16",
// INTL and CANADA "01" enabled, only EXP channel 0 enabled, all weather channels enabled), edited
// by the case and decoded.
class AvailableChannelParamsTest : public ::testing::Test {
protected:
    // The image is always the 62A default whatever productType is, so kProductType62B cases differ
    // only in the product type the decoder sees. Load does not set FixPresetSet1, so a test may
    // set it before calling Load.
    void Load(const ByteEdits& edits, int productType = kProductType62A)
    {
        m_model.ProductType = productType;
        m_model.CopyDefaultImage(kProductType62A);
        for (const auto& [offset, value] : edits)
            m_model.Image()[offset] = value;
        m_model.DecodeAllParams();
    }

    P& Groups() { return m_model.AvailableChannel(); }

    void ExpectFields(const FieldValues& expected)
    {
        for (const auto& [field, value] : expected)
            EXPECT_EQ(Groups().GetValue(field), value) << "field " << field;
    }

    HImageModel m_model;
};

struct DecodeCase {
    const char* name;
    int productType;
    ByteEdits edits;
    FieldValues expected;
};

// Byte 0x34 holds the inverted enables: bit 7 WX, 6 USA, 5 INTL, 4 CANADA, 3 EXP.
const std::vector<DecodeCase> kDecodeCases{
    {"AllGroupsDisabledEnablesUsa",
     kProductType62A,
     {{0x34, 0xFF}},
     {{P::kUsaEnable, 1}, {P::kIntlEnable, 0}, {P::kCanadaEnable, 0}, {P::kExpEnable, 0}, {P::kWxEnable, 0}}},
    {"OnlyExpAndWxEnabledEnablesUsa",
     kProductType62A,
     {{0x34, 0x77}},
     {{P::kUsaEnable, 1}, {P::kIntlEnable, 0}, {P::kCanadaEnable, 0}, {P::kExpEnable, 1}, {P::kWxEnable, 1}}},
    {"SV62BNeverOffersWeather", kProductType62B, {{0x34, 0x0F}}, {{P::kWxEnable, 0}, {P::kUsaEnable, 1}}},
    {"PriorityOnEnabledChannelIsKept",
     kProductType62A,
     {{0x14, 20}, {0x16, 0}},
     {{P::kUsaPriority, 20}, {P::kCanadaPriority, 0}}},
    {"PriorityOnDisabledChannelIsDropped",
     kProductType62A,
     {{0x14, 0}, {0x16, 1}},
     {{P::kUsaPriority, 255}, {P::kCanadaPriority, 255}}},
    {"PriorityOnDisabledExpChannelIsDropped", kProductType62A, {{0x14, 100}}, {{P::kUsaPriority, 255}}},
    {"PriorityOnEnabledExpChannelIsKept",
     kProductType62A,
     {{0x14, 100}, {kExpRecords + 8 * 18, kExpEnabledRecordByte0}},
     {{P::kUsaPriority, 100}}},
    {"PriorityCodeNamingNoChannelIsDropped",
     kProductType62A,
     {{0x14, 125}, {0x15, 122}, {0x16, 138}},
     {{P::kUsaPriority, 255}, {P::kIntlPriority, 255}, {P::kCanadaPriority, 255}}},
    {"PriorityOnWeatherChannel", kProductType62A, {{0x15, 130}}, {{P::kIntlPriority, 130}}},
    {"PriorityOnWeatherChannelOfSV62BIsDropped", kProductType62B, {{0x15, 130}}, {{P::kIntlPriority, 255}}},
};

// 0xFF in byte 0x34 disables every group and 0x77 leaves only EXP and WX enabled, yet both read
// back with USA enabled, so EXP and WX alone do not count. Priority bytes 0x14, 0x15 and 0x16
// belong to USA, INTL and CANADA. A code naming a disabled or missing channel reads as 255.
TEST_F(AvailableChannelParamsTest, DecodeRepairs)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        Load(c.edits, c.productType);
        ExpectFields(c.expected);
    }
}

// Even with every weather channel enabled in the image, each one reads as disabled under
// kProductType62B.
TEST_F(AvailableChannelParamsTest, SV62BDecodeDisablesEveryWeatherChannel)
{
    Load({}, kProductType62B);
    for (int i = 0; i < m_model.WX().GetChannelCount(); ++i)
        EXPECT_FALSE(m_model.WX().IsEnabled(i)) << i;
}

struct EncodeCase {
    const char* name;
    ByteEdits edits;
    ByteEdits expected;  // image bytes after EncodeAllParams
};

// Byte 0x31: bits 0-1 current group, bits 2-3 scan resume time, bit 4 priority flag.
const std::vector<EncodeCase> kEncodeCases{
    {"AllGroupsDisabledEncodesUsaEnabledAndCurrent", {{0x34, 0xFF}, {0x31, 0x06}}, {{0x34, 0xBF}, {0x31, 0x04}}},
    {"FirstEnabledMarineGroupBecomesCurrent", {{0x34, 0x4F}, {0x31, 0x04}}, {{0x34, 0x4F}, {0x31, 0x05}}},
    {"NoPriorityChannelInCurrentGroupClearsFlag",
     {{0x34, 0x4F}, {0x15, 255}, {0x31, 0x14}},
     {{0x31, 0x05}, {0x15, 255}}},
    {"PriorityChannelInCurrentGroupKeepsFlag", {{0x34, 0x4F}, {0x14, 255}, {0x31, 0x14}}, {{0x31, 0x15}}},
    {"UnusablePriorityChannelIsWrittenAsNone", {{0x14, 0}}, {{0x14, 255}, {0x31, 0x04}}},
};

// In the first case 0x34 is written as 0xBF, clearing only the USA bit, and the current group
// falls to 0. With 0x4F, which turns USA and EXP off, INTL becomes current as 1. Bits 2-3 of 0x31
// pass through unchanged. Bit 4 stays set when the current group has a priority channel and is
// cleared when it has none.
TEST_F(AvailableChannelParamsTest, EncodeChoosesCurrentGroupAndPriorityFlag)
{
    for (const EncodeCase& c : kEncodeCases) {
        SCOPED_TRACE(c.name);
        Load(c.edits);
        m_model.EncodeAllParams();
        for (const auto& [offset, value] : c.expected)
            EXPECT_EQ(m_model.Image()[offset], value) << "offset 0x" << std::hex << offset;
    }
}

TEST_F(AvailableChannelParamsTest, ClearedGroupFlagsAreWrittenAndOtherBitsKept)
{
    Load({{0x19, 0xFF}});
    ExpectFields({{P::kGroupFlagA, 1}, {P::kGroupFlagB, 1}, {P::kGroupFlagC, 1}});
    Groups().ClearGroupFlags();
    m_model.EncodeAllParams();
    // 0x37 is 0xFF with 0xC8 cleared, so the three flags are bits 7, 6 and 3, and the other five
    // bits are written back unchanged.
    EXPECT_EQ(m_model.Image()[0x19], 0x37);
}

struct PresetCase {
    const char* name;
    int storedCode;         // first stored USA preset
    std::vector<int> list;  // the USA list's first three entries: Set1, Set2, stored preset 0
    std::vector<std::string> texts;
};

// Set1 = 13 (channel "09"), Set2 = 20 (channel "16").
const std::vector<PresetCase> kPresetCases{
    {"StoredEqualToSet1TakesItsPlace", 13, {kNone, 20, 13}, {"nothing", "16", "09"}},
    {"StoredEqualToSet2TakesItsPlace", 20, {13, kNone, 20}, {"09", "nothing", "16"}},
    {"EnabledMarineChannel", 9, {13, 20, 9}, {"09", "16", "06"}},
    {"DisabledMarineChannel", 0, {13, 20, kNone}, {"09", "16", "nothing"}},
    {"EnabledExpChannel", 82, {13, 20, 82}, {"09", "16", "001"}},
    {"DisabledExpChannel", 83, {13, 20, kNone}, {"09", "16", "nothing"}},
    {"WeatherChannel", 129, {13, 20, 129}, {"09", "16", "WX-02"}},
    {"CodeNamingNoChannel", 125, {13, 20, kNone}, {"09", "16", "nothing"}},
};

TEST_F(AvailableChannelParamsTest, PresetListsAndTexts)
{
    for (const PresetCase& c : kPresetCases) {
        SCOPED_TRACE(c.name);
        // The code is written high byte first into the first stored USA preset.
        Load({{kStoredPresets, static_cast<std::uint8_t>(c.storedCode >> 8)},
              {kStoredPresets + 1, static_cast<std::uint8_t>(c.storedCode)}});
        const std::vector<int>& list = Groups().GetPresetList(0);
        const std::vector<std::string>& texts = Groups().GetPresetTexts(0);
        ASSERT_EQ(list.size(), 12u);
        ASSERT_EQ(texts.size(), 12u);
        EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 3), c.list);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), c.texts);
        EXPECT_EQ(texts[3], "nothing");
        // A stored code counts as in the list only when it survives into its slot. A stored code
        // equal to Set1 or Set2 empties that fixed slot to kNone instead of being dropped itself.
        EXPECT_EQ(Groups().IsInPresetList(0, c.storedCode), c.list[2] == c.storedCode);
    }
}

TEST_F(AvailableChannelParamsTest, FixedPresetsAreNotStoredPresets)
{
    Load({});
    // Fixed presets 13 and 20 are never reported as stored, and group 3 has no preset list, so it
    // answers false too.
    EXPECT_FALSE(Groups().IsInPresetList(0, 13));
    EXPECT_FALSE(Groups().IsInPresetList(0, 20));
    EXPECT_FALSE(Groups().IsInPresetList(3, 13));
    EXPECT_EQ(m_model.Usa().GetScanText(13), "SKIP");
}

TEST_F(AvailableChannelParamsTest, UnsetFixedPresetShowsNothing)
{
    // This is set before Load, which leaves the field alone, so the INTL list's first slot holds
    // no Set1.
    m_model.FixPresetSet1 = ImageMap::kNoPreset;
    Load({});
    EXPECT_EQ(Groups().GetPresetList(1)[0], kNone);
    EXPECT_EQ(Groups().GetPresetTexts(1)[0], "nothing");
}

TEST_F(AvailableChannelParamsTest, StoredPresetMarksTheChannelAndTheScanText)
{
    // Code 13 stored as the first INTL preset is marked in INTL only, and its INTL scan text
    // becomes PST.
    Load({{kStoredPresets + 2 * 10, 0x00}, {kStoredPresets + 2 * 10 + 1, 13}});  // first INTL preset
    EXPECT_TRUE(Groups().IsInPresetList(1, 13));
    EXPECT_FALSE(Groups().IsInPresetList(0, 13));
    EXPECT_EQ(m_model.Intl().GetScanText(13), "PST");
}

TEST_F(AvailableChannelParamsTest, PresetOfChannelDisabledSinceDecodeIsWrittenAsNone)
{
    Load({{kStoredPresets, 0x00}, {kStoredPresets + 1, 9}, {kStoredPresets + 2, 0x00}, {kStoredPresets + 3, 26}});
    m_model.Usa().SetField(9, ChannelField::Enable, 0);
    m_model.EncodeAllParams();
    const RadioImage& image = m_model.Image();
    // USA channel 9 was disabled after decoding, and Encode checks each preset again. So the first
    // preset is written as 0xFF 0xFF, the second is kept, and the empty third stays 0xFF 0xFF.
    EXPECT_EQ(std::vector<int>(image.begin() + kStoredPresets, image.begin() + kStoredPresets + 6),
              (std::vector<int>{0xFF, 0xFF, 0x00, 26, 0xFF, 0xFF}));
}

TEST_F(AvailableChannelParamsTest, PriorityChoicesOfferEachPresetOnce)
{
    Load({{kStoredPresets, 0x00}, {kStoredPresets + 1, 13}});
    const std::vector<HChoiceDesc> descs = Groups().GetChoiceDescs();
    ASSERT_EQ(descs.size(), 11u);
    // Combos 4 to 6 are priority choices drawn from preset lists 0 to 2, with OFF as 255 and kNone
    // excluded. The rest are two-item OFF/ON choices.
    for (int combo = 0; combo < 11; ++combo) {
        SCOPED_TRACE(combo);
        const HChoiceDesc& desc = descs[combo];
        const bool priority = combo >= 4 && combo <= 6;
        EXPECT_EQ(desc.kind, priority ? HChoiceKind::ValueTextLists : HChoiceKind::ExplicitItems);
        EXPECT_EQ(desc.count, priority ? 11 : 2);
        EXPECT_EQ(desc.noneLabel, priority ? "OFF" : "");
        EXPECT_EQ(desc.noneValue, priority ? 255 : 0);
        EXPECT_EQ(desc.excludedValue, priority ? kNone : 0);
        if (priority) {
            EXPECT_EQ(desc.values, Groups().GetPresetList(combo - 4));
            EXPECT_EQ(desc.texts, Groups().GetPresetTexts(combo - 4));
        }
    }
    // Stored 13 equals Set1, so its fixed slot is emptied and the code appears only once.
    EXPECT_EQ(std::count(descs[4].values.begin(), descs[4].values.end(), 13), 1);
    const std::vector<HChoiceItem>& items = Groups().GetChoiceItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "OFF");
    EXPECT_EQ(items[0].value, 0);
    EXPECT_EQ(items[1].text, "ON");
    EXPECT_EQ(items[1].value, 1);
}

struct TraceCase {
    int usaPriority;
    std::vector<std::string> checkSuffixes;  // after "USA Priority Channelのチェック"
};

// Codes 20 and 82 are usable channels and produce three check lines. Their disabled neighbours 0
// and 83 produce a fourth line, and 255 stops after the first.
const std::vector<TraceCase> kTraceCases{
    {20, {"", "A", "B"}},       // usable USA channel
    {0, {"", "A", "B", "C"}},   // disabled USA channel
    {82, {"", "D", "E"}},       // usable EXP channel
    {83, {"", "D", "E", "F"}},  // disabled EXP channel
    {255, {""}},
};

TEST_F(AvailableChannelParamsTest, CheckAndEncodeTracesTheUsaPriorityCheck)
{
    for (const TraceCase& c : kTraceCases) {
        SCOPED_TRACE(c.usaPriority);
        Load({});
        Groups().SetValue(P::kUsaPriority, c.usaPriority);
        std::vector<std::string> lines;
        // The sink receives every log line, and each line is expected at level 3.
        HLogPrint::SetSink([&lines](int level, int, const char*, int, const std::string& text) {
            EXPECT_EQ(level, 3);
            lines.push_back(text);
        });
        Groups().CheckAndEncode(m_model.Image());
        HLogPrint::SetSink({});

        // The expected order is one format line, then the USA priority checks, then one numbered
        // format line per field.
        std::vector<std::string> expected{"m_pclAvailableChannel->format"};
        for (const std::string& suffix : c.checkSuffixes)
            expected.push_back("USA Priority Channelのチェック" + suffix);
        for (int field = 0; field < P::kFieldCount; ++field)
            expected.push_back("m_pclAvailableChannel->format" + std::to_string(field));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(AvailableChannelParamsTest, AllDisabledRepairIsLogged)
{
    std::vector<std::string> lines;
    HLogPrint::SetSink([&lines](int, int, const char*, int, const std::string& text) { lines.push_back(text); });
    // The all-disabled repair happens during decoding, so the sink is set before Load.
    Load({{0x34, 0xFF}});
    HLogPrint::SetSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"全てのグループがDisableのため、USAをEnableに設定します"});
}

TEST_F(AvailableChannelParamsTest, FieldNumbersOutsideTheTableReadMinusOneAndAreIgnored)
{
    Load({});
    for (const int field : {-1, int{P::kFieldCount}}) {
        Groups().SetValue(field, 7);
        EXPECT_EQ(Groups().GetValue(field), -1);
    }
    // Group 3 and group -1 give empty lists, unlike groups 0 to 2 used above.
    EXPECT_TRUE(Groups().GetPresetList(3).empty());
    EXPECT_TRUE(Groups().GetPresetTexts(-1).empty());
}

}  // namespace
