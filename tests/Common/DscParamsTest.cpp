/*
 * Tests how HDSCParams decodes and encodes the MMSI, a remaining count and a selection flag. Each
 * test lays bytes into an otherwise zeroed RadioImage and reads the results back.
 */
#include "HDSCParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start of the five packed-decimal MMSI bytes, two digits per byte.
constexpr int kMmsi = 0x1141;

std::vector<int> MmsiBytes(const RadioImage& image)
{
    return {image.begin() + kMmsi, image.begin() + kMmsi + 5};
}

TEST(DscParams, DecodeGivesNineDigits)
{
    RadioImage image{};
    // Decoding drops the tenth nibble, so these bytes give "366999999"; bit 0x80 of byte 0x07
    // reads as selection flag 1.
    const std::vector<std::uint8_t> mmsi{0x36, 0x69, 0x99, 0x99, 0x90};
    std::copy(mmsi.begin(), mmsi.end(), image.begin() + kMmsi);
    image[0x1140] = 3;
    image[0x07] = 0x80;
    HDSCParams dsc;
    dsc.Decode(image);
    EXPECT_EQ(dsc.GetMMSI(), "366999999");
    EXPECT_EQ(dsc.GetValue(HDSCParams::kRemainCount), 3);
    EXPECT_EQ(dsc.GetValue(HDSCParams::kSelectionFlag), 1);
}

struct MmsiCase {
    std::string text;
    std::vector<int> bytes;
};

// The text is brought to ten digits (padded with 0 or cut); a non-digit is written as 0.
const std::vector<MmsiCase> kMmsiCases{
    {"366999999", {0x36, 0x69, 0x99, 0x99, 0x90}},
    {"123", {0x12, 0x30, 0x00, 0x00, 0x00}},
    {"12345678901234", {0x12, 0x34, 0x56, 0x78, 0x90}},
    {"1X3-5", {0x10, 0x30, 0x50, 0x00, 0x00}},
    {"", {0, 0, 0, 0, 0}},
};

TEST(DscParams, EncodeWritesPackedDigits)
{
    for (const MmsiCase& c : kMmsiCases) {
        SCOPED_TRACE(c.text);
        RadioImage image{};
        // Byte 0xFF is set first so every case, the empty text included, shows the MMSI bytes
        // overwritten. For example, "1X3-5" becomes "1030500000", stored as 10 30 50 00 00.
        image[kMmsi] = 0xFF;
        HDSCParams dsc;
        dsc.SetMMSI(c.text);
        dsc.Encode(image);
        EXPECT_EQ(MmsiBytes(image), c.bytes);
    }
}

TEST(DscParams, ClearRemainAndReadOnlySelectionFlag)
{
    RadioImage image{};
    image[0x1140] = 9;
    HDSCParams dsc;
    dsc.Decode(image);
    dsc.ClearRemain();
    // The flag is read-only: setting it to 1 still leaves byte 0x07 at 0 after encoding.
    dsc.SetValue(HDSCParams::kSelectionFlag, 1);
    dsc.Encode(image);
    EXPECT_EQ(image[0x1140], 0);
    EXPECT_EQ(image[0x07], 0);
}

TEST(DscParams, SetMMSIPadsToTenCharacters)
{
    HDSCParams dsc;
    EXPECT_EQ(dsc.GetMMSI(), "0000000000");
    dsc.SetMMSI("12");
    EXPECT_EQ(dsc.GetMMSI(), "1200000000");
    // SetMMSI pads short text but keeps long text whole; the cut to ten digits happens only in
    // Encode, as the cases above show.
    dsc.SetMMSI("123456789012");
    EXPECT_EQ(dsc.GetMMSI(), "123456789012");
}

}  // namespace
