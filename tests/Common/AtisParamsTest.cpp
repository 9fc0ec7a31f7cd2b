/*
 * Checks HATISParams against a radio image. Encoding writes the code bytes and a checksum,
 * decoding reads them back, and the usable-group fields share byte 0x36 with other bits.
 */
#include "HATISParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kCode = 0x1131;

std::vector<int> CodeBytes(const RadioImage& image)
{
    return {image.begin() + kCode, image.begin() + kCode + HATISParams::kCodeBytes};
}

int StoredChecksum(const RadioImage& image)
{
    // The checksum is stored high byte first at offsets 2 and 3.
    return image[2] << 8 | image[3];
}

struct CodeCase {
    std::string code;
    std::vector<int> bytes;
};

// Two digits per byte; a non-digit or the end of the text ends a pair's number.
const std::vector<CodeCase> kCodeCases{
    {"1234567890", {0x0C, 0x22, 0x38, 0x4E, 0x5A}},
    {"12345", {12, 34, 5, 0, 0}},
    {"", {0, 0, 0, 0, 0}},
    {"9A1 x07", {9, 1, 0, 7, 0}},
    {"123456789012", {12, 34, 56, 78, 90}},
};

TEST(AtisParams, EncodeWritesTheCodeAndRenewsTheChecksum)
{
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.code);
        RadioImage image{};
        image[0x1100] = 0x40;
        image[0x1130] = 0x02;
        HATISParams atis;
        atis.SetCode(c.code);
        atis.Encode(image);
        EXPECT_EQ(CodeBytes(image), c.bytes);
        // 0x42 is 0x40 plus 0x02, the two block bytes set above, which the checksum adds to the
        // code bytes.
        int sum = 0x42;
        for (const int byte : c.bytes)
            sum += byte;
        EXPECT_EQ(StoredChecksum(image), sum);
        EXPECT_EQ(atis.GetValue(HATISParams::kChecksum), sum);
    }
}

TEST(AtisParams, DecodeFormatsEachByteAsTwoDigits)
{
    RadioImage image{};
    const std::vector<std::uint8_t> code{0x0C, 0x22, 0x38, 0x00, 0x05};
    std::copy(code.begin(), code.end(), image.begin() + kCode);
    image[0x36] = 0xA0;  // ATIS usable in USA and CANADA
    image[2] = 0x12;
    image[3] = 0x82;
    HATISParams atis;
    // The checksum is read from bytes 2 and 3 as stored, not summed again, since the code bytes
    // add up to only 0x6B.
    atis.Decode(image);
    EXPECT_EQ(atis.GetCode(), "1234560005");
    EXPECT_EQ(std::vector<int>({atis.GetValue(0), atis.GetValue(1), atis.GetValue(2), atis.GetValue(3)}),
              std::vector<int>({1, 0, 1, 0}));
    EXPECT_EQ(atis.GetValue(HATISParams::kChecksum), 0x1282);
}

TEST(AtisParams, UndecodedBlockBytesAreKeptButCountInTheChecksum)
{
    RadioImage image{};
    HATISParams atis;
    atis.Decode(image);
    // This byte is set after Decode, so Encode must read it from the image to count it.
    image[0x1110] = 0x33;
    atis.Encode(image);
    EXPECT_EQ(image[0x1110], 0x33);
    EXPECT_EQ(StoredChecksum(image), 0x33);
}

TEST(AtisParams, UsableGroupsAreWrittenToTheirBitsOnly)
{
    RadioImage image{};
    image[0x36] = 0x0F;
    HATISParams atis;
    atis.Decode(image);
    atis.SetValue(HATISParams::kIntlUsable, 1);
    atis.SetValue(HATISParams::kExpUsable, 1);
    atis.Encode(image);
    // 0x5F is 0x0F with 0x50 added: the two usable fields set their bits and the low four bits
    // stay.
    EXPECT_EQ(image[0x36], 0x5F);
}

}  // namespace
