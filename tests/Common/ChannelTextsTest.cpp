/*
 * Tests the text helpers that turn 12-bit display codes into channel-number text and back, and
 * that format frequency, power, aux, duplex and scan values.
 */
#include "ChannelTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DisplayCase {
    int code;
    const char* text;
};

// Codes as the radio stores them and the channel numbers it shows for them.
constexpr DisplayCase kDisplayCases[] = {
    {0x01C, "01"},  {0x16C, "16"},  {0x21A, "21A"}, {0x88A, "88A"}, {0xCCC, ""},
    {0x1C6, "1 6"}, {0xBDE, "LnP"}, {0x001, "001"}, {0xC1C, " 1"},  {0xFAF, "FAF"},
};

TEST(ChannelTextsTest, DisplayCodeAndDisplayText)
{
    for (const DisplayCase& c : kDisplayCases) {
        EXPECT_EQ(DisplayCodeToText(c.code), c.text) << std::hex << c.code;
        EXPECT_EQ(DisplayTextToCode(c.text, false), c.code) << c.text;
    }
}

TEST(ChannelTextsTest, EveryDisplayCodeSurvivesItsText)
{
    // Each of the 4096 codes must return from its own text, so no two codes share a text, 0xCCC
    // with its empty text included.
    for (int code = 0; code <= 0xFFF; ++code) {
        ASSERT_EQ(DisplayTextToCode(DisplayCodeToText(code), false), code) << std::hex << code;
    }
}

struct TextToCodeCase {
    const char* text;
    bool exp;
    int code;
};

TEST(ChannelTextsTest, DisplayTextReadingStopsAtTheFirstNonHexDigit)
{
    // Reading fills unread places with C, so "7" gives 0x7CC; L reads as B, as in 0xBDE's text
    // "LnP", and N counts only when exp is true.
    constexpr TextToCodeCase kCases[] = {
        {"1234", false, 0x123},                        // only three characters count
        {"7", false, 0x7CC},    {"N12", true, 0xD12},  // EXP channels take N for n
        {"N12", false, 0x0},    {"1N2", false, 0x1},  {"0x1", false, 0x0},
        {"-12", false, 0x0},    {"ab", false, 0xABC}, {"L", false, 0xBCC},
    };
    for (const TextToCodeCase& c : kCases) {
        EXPECT_EQ(DisplayTextToCode(c.text, c.exp), c.code) << c.text << " exp=" << c.exp;
    }
}

TEST(ChannelTextsTest, FieldTexts)
{
    EXPECT_EQ(FrequencyText(160650000), "160.650");
    EXPECT_EQ(FrequencyText(156050000), "156.050");
    // 6250 shows as "  0.006": three decimals, padded to seven characters.
    EXPECT_EQ(FrequencyText(6250), "  0.006");
    EXPECT_EQ(FrequencyText(0), "  0.000");

    EXPECT_EQ(PowerText(0), "Normal");
    EXPECT_EQ(PowerText(1), "Low");
    EXPECT_EQ(PowerText(2), "Power Up");
    EXPECT_EQ(PowerText(3), "TX INH");
    // Powers outside 0..3 give empty text.
    EXPECT_EQ(PowerText(4), "");
    EXPECT_EQ(PowerText(-1), "");

    EXPECT_EQ(AuxText(0), "off");
    // An aux value n shows as n - 1, with 0 meaning off.
    EXPECT_EQ(AuxText(1), "0");
    EXPECT_EQ(AuxText(15), "14");

    EXPECT_EQ(DuplexText(false), "Simplex");
    EXPECT_EQ(DuplexText(true), "Duplex");
    EXPECT_EQ(ScanText(false), "SKIP");
    EXPECT_EQ(ScanText(true), "SCAN");
}

}  // namespace
