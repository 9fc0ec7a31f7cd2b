/*
 * Checks the built-in radio images for the SV62A and SV62B products, both byte by byte and through
 * the decoded parameter objects. A parameterized fixture runs each test once per product. Its
 * SetUp copies that product's built-in image into an HImageModel and decodes every parameter
 * class, and the tests then read channel tables, group settings and raw bytes from the model. The
 * expected channel data comes from the tables at the top of the file. kMarineChannels gives the
 * channel order that every marine group shares, and kMarineGroupCases lists, for each group, only
 * the channels that differ from the defaults. Two plain tests check looking up an image by product
 * type and the bytes in which the two images differ.
 */
#include "DefaultImages.h"

#include "HATISParams.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HChannelEntry.h"
#include "HCommonParams.h"
#include "HDSCParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HSameCodeParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"
#include "ImageParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Channels = std::set<std::string>;

// The channel data that both built-in images are documented to carry.
const std::vector<std::string> kMarineChannels{
    "01",  "01A", "02",  "03", "03A", "04", "04A", "05",  "05A", "06",  "07",  "07A", "08",  "09",  "10",  "11",  "12",
    "13",  "14",  "15",  "16", "17",  "18", "18A", "19",  "19A", "20",  "20A", "21",  "21A", "22",  "22A", "23",  "23A",
    "24",  "25",  "26",  "27", "28",  "60", "61",  "61A", "62",  "62A", "63",  "63A", "64",  "64A", "65",  "65A", "66",
    "66A", "67",  "68",  "69", "70",  "71", "72",  "73",  "74",  "75",  "76",  "77",  "78",  "78A", "79",  "79A", "80",
    "80A", "81",  "81A", "82", "82A", "83", "83A", "84",  "85",  "86",  "87",  "87A", "88",  "88A"};

// True for channels whose number ends in A, such as "01A". The tests below use it for the rule
// that these channels have equal TX and RX frequencies and no duplex permission.
bool HasSuffixA(const std::string& channel)
{
    return channel.back() == 'A';
}

// Collects every A channel of kMarineChannels, in set order. The INTL case uses this set as its
// list of channels that are off.
Channels AllWithSuffixA()
{
    Channels channels;
    for (const std::string& channel : kMarineChannels) {
        if (HasSuffixA(channel))
            channels.insert(channel);
    }
    return channels;
}

// One marine group's expected channel table, given only by its exceptions: a channel not in
// disabled is on, one not in powers reads "Normal", and one not in duplex reads "Simplex".
struct MarineGroupCase {
    const char* name;
    // The code that HImageModel::ChannelTable takes to return this group's table.
    int groupCode;
    Channels disabled;
    std::map<std::string, std::string> powers;  // all others "Normal"
    Channels duplex;
};

// USA, INTL and CANADA, with group codes 0, 1 and 2. The INTL disabled list is computed during
// static initialization; kMarineChannels is defined earlier in the same file, so it is filled
// first.
const std::vector<MarineGroupCase> kMarineGroupCases{
    {"USA",
     0,
     {"01", "02",  "03", "04", "04A", "05", "07", "18", "19", "21", "22", "23", "60", "61",
      "62", "62A", "63", "64", "65",  "66", "78", "79", "80", "81", "82", "83", "87", "88"},
     {{"13", "Power Up"},
      {"67", "Power Up"},
      {"15", "TX INH"},
      {"70", "TX INH"},
      {"17", "Low"},
      {"75", "Low"},
      {"76", "Low"},
      {"77", "Low"}},
     {"20", "24", "25", "26", "27", "28", "84", "85", "86", "87", "88"}},
    {"INTL",
     1,
     AllWithSuffixA(),
     {{"15", "Low"}, {"17", "Low"}, {"75", "Low"}, {"76", "Low"}, {"70", "TX INH"}},
     {"01", "02", "03", "04", "05", "07", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28",
      "60", "61", "62", "63", "64", "65", "66", "78", "79", "80", "81", "82", "83", "84", "85", "86"}},
    {"CANADA",
     2,
     {"01A", "03A", "04", "05", "07", "18", "19", "20A", "21", "22",  "23A", "61",
      "62",  "63",  "65", "66", "78", "79", "80", "81",  "82", "87A", "88A"},
     {{"13", "Power Up"},
      {"15", "Low"},
      {"17", "Low"},
      {"20", "Low"},
      {"66A", "Low"},
      {"75", "Low"},
      {"76", "Low"},
      {"77", "Low"},
      {"70", "TX INH"}},
     {"01", "02", "03", "20", "23", "24", "25", "26", "27", "28", "60", "64", "83", "84", "85", "86"}},
};

// "%7.3f" MHz of the channel's frequency: n <= 28 from 156.000, n >= 60 from 156.025, 50 kHz apart.
std::string ExpectedTx(const std::string& channel)
{
    // Only the first two characters count, so "88A" is treated as 88: 156.025 + 0.050 × 28 =
    // 157.425. Likewise "16" gives 156.000 + 0.800 = 156.800. The %7.3f format also rounds away
    // the small error of the double arithmetic.
    const int number = std::stoi(channel.substr(0, 2));
    const double mhz = number <= 28 ? 156.000 + 0.050 * number : 156.025 + 0.050 * (number - 60);
    char text[16];
    std::snprintf(text, sizeof text, "%7.3f", mhz);
    return text;
}

// A channels receive on their TX frequency; the others receive 4.6 MHz higher, so "16" gives
// 161.400. The sum starts from the already rounded TX text, so both texts agree to the third
// decimal.
std::string ExpectedRx(const std::string& channel)
{
    if (HasSuffixA(channel))
        return ExpectedTx(channel);
    char text[16];
    std::snprintf(text, sizeof text, "%7.3f", std::stod(ExpectedTx(channel)) + 4.600);
    return text;
}

// Left-pads with zeros to the width, the way EXP and weather display texts are written: (5, 3)
// gives "005" and (10, 2) gives "10".
std::string ZeroPadded(int number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    return std::string(width - digits.size(), '0') + digits;
}

class DefaultImageTest : public ::testing::TestWithParam<int> {
protected:
    // Sets the product type before copying its image, and decodes only after the copy, so the
    // parameter objects the tests read describe this product's built-in image.
    void SetUp() override
    {
        m_model.ProductType = GetParam();
        m_model.CopyDefaultImage(GetParam());
        m_model.DecodeAllParams();
    }

    // The model under test, rebuilt for each test.
    HImageModel m_model;
};

TEST_P(DefaultImageTest, HeaderAndProductBytes)
{
    const RadioImage& image = m_model.Image();
    // The first eight bytes. Only byte 5 depends on the product, and byte 0x34 is the only other
    // product-dependent byte, as the last test of this file confirms.
    const std::vector<std::uint8_t> head(image.begin(), image.begin() + 8);
    const std::uint8_t productLow = GetParam() == kProductType62A ? 0x09 : 0x07;
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x01, 0x06, 0x12, 0x82, 0x00, productLow, 0x00, 0x7F}));
    EXPECT_EQ(image[0x34], GetParam() == kProductType62A ? 0x0F : 0x8F);
}

TEST_P(DefaultImageTest, MarineGroupsCarryTheDocumentedChannels)
{
    for (const MarineGroupCase& group : kMarineGroupCases) {
        SCOPED_TRACE(group.name);
        // Entry i of every group is expected to be channel kMarineChannels[i]. The size assertion
        // comes first, so the index never runs past the list.
        const HChannelParams& table = *m_model.ChannelTable(group.groupCode);
        ASSERT_EQ(table.GetChannelCount(), static_cast<int>(kMarineChannels.size()));
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            const std::string& channel = kMarineChannels[i];
            SCOPED_TRACE(channel);
            EXPECT_EQ(table.GetDisplayText(i), channel);
            EXPECT_EQ(table.IsEnabled(i), !group.disabled.contains(channel));
            const auto power = group.powers.find(channel);
            EXPECT_EQ(table.GetPowerText(i), power == group.powers.end() ? "Normal" : power->second);
            EXPECT_EQ(table.GetDuplexText(i), group.duplex.contains(channel) ? "Duplex" : "Simplex");
            // A channels carry duplex permission 0 and all others 1. Only the last channel, 88A,
            // has AuxNibble at 15.
            EXPECT_EQ(table.GetField(i, ChannelField::DuplexPermission), HasSuffixA(channel) ? 0 : 1);
            EXPECT_EQ(table.GetTxFrequencyText(i), ExpectedTx(channel));
            EXPECT_EQ(table.GetRxFrequencyText(i), ExpectedRx(channel));
            EXPECT_EQ(table.GetField(i, ChannelField::ScanMemory), 0);
            EXPECT_EQ(table.GetField(i, ChannelField::AuxNibble), channel == "88A" ? 15 : 0);
        }
    }
}

TEST_P(DefaultImageTest, FirstMarineRecordHasTheDocumentedBytes)
{
    const RadioImage& image = m_model.Image();
    // The record at 0x2080 is compared as stored bytes rather than through the accessors.
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 0x2080, image.begin() + 0x2088),
              (std::vector<std::uint8_t>{0xCB, 0x03, 0xF0, 0x1C, 0x61, 0x88, 0x64, 0x68}));
}

TEST_P(DefaultImageTest, OnlyTheFirstExpChannelIsEnabled)
{
    const HExpChannelParams& exp = m_model.Exp();
    for (int i = 0; i < exp.GetChannelCount(); ++i) {
        SCOPED_TRACE(i);
        // EXP channels are numbered from "001", and all start on 156.000 with scan SKIP; only the
        // first is on.
        EXPECT_EQ(exp.GetDisplayText(i), ZeroPadded(i + 1, 3));
        EXPECT_EQ(exp.IsEnabled(i), i == 0);
        EXPECT_EQ(exp.GetTxFrequencyText(i), "156.000");
        EXPECT_EQ(exp.GetRxFrequencyText(i), "156.000");
        EXPECT_EQ(exp.GetScanText(i), "SKIP");
    }
}

TEST_P(DefaultImageTest, WeatherChannelsAreEnabledOnlyForThe62A)
{
    // The weather frequencies in table order, in MHz as the table prints them.
    const std::vector<std::string> frequencies{"162.550", "162.400", "162.475", "162.425", "162.450",
                                               "162.500", "162.525", "161.650", "161.775", "163.275"};
    // Both images hold the same weather bytes, since they differ only at 0x05 and 0x34. So the
    // SV62B reading these channels as off comes from decoding with the product type set in SetUp.
    const bool enabled = GetParam() == kProductType62A;
    const HWXChannelParams& weather = m_model.WX();
    ASSERT_EQ(weather.GetChannelCount(), static_cast<int>(frequencies.size()));
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(weather.GetDisplayText(i), ZeroPadded(i + 1, 2));
        EXPECT_EQ(weather.IsEnabled(i), enabled);
        EXPECT_EQ(weather.GetTxFrequencyText(i), frequencies[i]);
        EXPECT_EQ(weather.GetRxFrequencyText(i), frequencies[i]);
        EXPECT_EQ(weather.GetPowerText(i), "TX INH");
        EXPECT_EQ(weather.GetField(i, ChannelField::DuplexPermission), 0);
    }
    // The weather group switch follows the same product rule as the channels.
    EXPECT_EQ(m_model.AvailableChannel().GetValue(HAvailableChannelParams::kWxEnable), enabled ? 1 : 0);
}

TEST_P(DefaultImageTest, GroupSettings)
{
    const HAvailableChannelParams& groups = m_model.AvailableChannel();
    using P = HAvailableChannelParams;
    // Every group switch as the built-in image holds it: the three marine groups on with priority
    // channel code 20, EXP off, and current group 0.
    const std::map<int, int> expected{{P::kUsaEnable, 1},      {P::kIntlEnable, 1},       {P::kCanadaEnable, 1},
                                      {P::kExpEnable, 0},      {P::kUsaTxTot, 1},         {P::kIntlTxTot, 1},
                                      {P::kCanadaTxTot, 1},    {P::kExpTxTot, 1},         {P::kUsaPriority, 20},
                                      {P::kIntlPriority, 20},  {P::kCanadaPriority, 20},  {P::kUsaStatusIcon, 1},
                                      {P::kIntlStatusIcon, 1}, {P::kCanadaStatusIcon, 1}, {P::kExpStatusIcon, 1},
                                      {P::kCurrentGroup, 0},   {P::kSelectionFlag, 0}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(groups.GetValue(field), value) << "field " << field;
    // Each marine group holds a list of twelve preset codes. From the third entry on, every entry
    // is kNoPreset; the first two are not checked here.
    for (int group = 0; group < P::kMarineGroupCount; ++group) {
        const std::vector<int>& list = groups.GetPresetList(group);
        ASSERT_EQ(list.size(), 12u);
        EXPECT_TRUE(std::all_of(list.begin() + 2, list.end(), [](int code) { return code == P::kNoPreset; }));
    }
}

TEST_P(DefaultImageTest, CommonAtisDscAndSameSettings)
{
    const RadioImage& image = m_model.Image();
    // Each of these parameter classes is decoded on its own from the model's image, rather than
    // taken from the model.
    HCommonParams common;
    common.Decode(image);
    EXPECT_EQ(common.GetValue(HCommonParams::kScanResumeTime), 1);

    HATISParams atis;
    atis.Decode(image);
    EXPECT_EQ(atis.GetCode(), "0000000000");
    // The loop relies on the usable-group fields being numbered consecutively from kUsaUsable to
    // kExpUsable.
    for (int field = HATISParams::kUsaUsable; field <= HATISParams::kExpUsable; ++field)
        EXPECT_EQ(atis.GetValue(field), 0) << "ATIS group " << field;
    // The stored checksum field and the checksum computed over the image block must agree.
    EXPECT_EQ(atis.GetValue(HATISParams::kChecksum), 0x1282);
    EXPECT_EQ(HATISParams::BlockChecksum(image), 0x1282);

    HDSCParams dsc;
    dsc.Decode(image);
    EXPECT_EQ(dsc.GetMMSI(), "000000000");
    EXPECT_EQ(dsc.GetValue(HDSCParams::kRemainCount), 0);

    HSameCodeParams same;
    same.Decode(image);
    for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
        EXPECT_EQ(same.GetCode(index), "000000");
}

// Decoding and encoding every parameter class, the way a save and a download do, changes nothing
// in the SV62A image. In the SV62B image, which has no weather receiver, the weather channels'
// enable bits are cleared, except channel 0's: a table never encodes with no channel enabled.
TEST_P(DefaultImageTest, DecodeAndEncodeChangeOnlyTheDocumentedCorrections)
{
    // A copy taken before decoding, to compare each byte against.
    const RadioImage before = m_model.Image();
    RadioImage& image = m_model.Image();
    // Built from the model's settings, so encoding sees the product type of this run.
    HImageParams params(m_model.Settings());
    params.Decode(image);
    params.Encode(image);

    std::set<std::size_t> weatherEnableBytes;
    // Weather channel records lie eight bytes apart from 0x2480, so the enable byte of channel 3
    // is 0x2498. Channel 0 is left out because it stays on.
    for (std::size_t channel = 1; channel < 10; ++channel)
        weatherEnableBytes.insert(0x2480 + 8 * channel);
    for (std::size_t offset = 0; offset < image.size(); ++offset) {
        const bool corrected = GetParam() == kProductType62B && weatherEnableBytes.contains(offset);
        // Only bit 0x10 of those bytes may change, and only on the SV62B; every other byte must
        // match.
        const std::uint8_t expected = corrected ? before[offset] & ~0x10 : before[offset];
        EXPECT_EQ(image[offset], expected) << "offset 0x" << std::hex << offset;
    }
}

// Runs each parameterized test once per product and names the runs SV62A and SV62B.
INSTANTIATE_TEST_SUITE_P(Products, DefaultImageTest, ::testing::Values(kProductType62A, kProductType62B),
                         [](const auto& info) { return info.param == kProductType62A ? "SV62A" : "SV62B"; });

TEST(DefaultImages, UnknownProductTypeHasNoImage)
{
    // Product types around and between the two known ones give no image.
    for (const int productType : {0, 3, 6})
        EXPECT_EQ(BuiltInDefaultImage(productType), nullptr) << productType;
}

TEST(DefaultImages, The62BImageDiffersFromThe62AImageInTwoBytes)
{
    const RadioImage& a = *BuiltInDefaultImage(kProductType62A);
    const RadioImage& b = *BuiltInDefaultImage(kProductType62B);
    std::vector<std::size_t> differences;
    // Both images have the same RadioImage type, so one loop over a's size covers b too.
    for (std::size_t offset = 0; offset < a.size(); ++offset) {
        if (a[offset] != b[offset])
            differences.push_back(offset);
    }
    EXPECT_EQ(differences, (std::vector<std::size_t>{0x05, 0x34}));
}

}  // namespace
