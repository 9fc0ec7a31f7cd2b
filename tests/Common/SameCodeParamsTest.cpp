/*
 * Checks HSameCodeParams, which keeps six SAME codes and a selection flag and moves the codes to
 * and from six-byte ASCII slots starting at 0x37.
 */
#include "HSameCodeParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kFirstCode = 0x37;
constexpr int kCodeStride = 6;

std::vector<int> CodeBytes(const RadioImage& image, int index)
{
    // For example, index 2 starts at 0x37 + 6×2 = 0x43.
    const int start = kFirstCode + kCodeStride * index;
    return {image.begin() + start, image.begin() + start + kCodeStride};
}

struct CodeCase {
    std::string code;
    std::vector<int> bytes;
};

// Digits are written as ASCII, anything else as "0", the rest of the six bytes as 0x00.
const std::vector<CodeCase> kCodeCases{
    {"12A4", {0x31, 0x32, 0x30, 0x34, 0x00, 0x00}},
    {"048123", {0x30, 0x34, 0x38, 0x31, 0x32, 0x33}},
    {"1234567", {0x31, 0x32, 0x33, 0x34, 0x35, 0x36}},
    {"", {0, 0, 0, 0, 0, 0}},
};

TEST(SameCodeParams, EncodeWritesDigitsOnly)
{
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.code);
        RadioImage image{};
        image.fill(0xEE);
        HSameCodeParams same;
        same.SetCode(5, c.code);
        same.Encode(image);
        EXPECT_EQ(CodeBytes(image, 5), c.bytes);
        // Slot 0 was never set and encodes as six ASCII '0' bytes.
        EXPECT_EQ(CodeBytes(image, 0), (std::vector<int>{0x30, 0x30, 0x30, 0x30, 0x30, 0x30}));
        // The bytes just before slot 0 and just after slot 5 keep the 0xEE fill, so Encode stays
        // within its 36 bytes.
        EXPECT_EQ(image[kFirstCode - 1], 0xEE);
        EXPECT_EQ(image[kFirstCode + 6 * kCodeStride], 0xEE);
    }
}

TEST(SameCodeParams, DecodeReadsNonDigitsAsZero)
{
    RadioImage image{};
    // The bytes 9, x, 1, 0xFF, 2, 3 decode to "901023", with each non-digit read as 0.
    const std::string stored = "9x1\xff"
                               "23";
    std::copy(stored.begin(), stored.end(), image.begin() + kFirstCode + kCodeStride * 2);
    // Bit 0x80 of byte 0x07 is expected to decode as selection flag 1.
    image[0x07] = 0x80;
    HSameCodeParams same;
    same.Decode(image);
    EXPECT_EQ(same.GetCode(2), "901023");
    EXPECT_EQ(same.GetSelectionFlag(), 1);
}

TEST(SameCodeParams, IndexOutsideTheSixCodesIsIgnored)
{
    HSameCodeParams same;
    same.SetCode(6, "123456");
    same.SetCode(-1, "123456");
    // Index 6 reads as empty, and slot 0 keeps its default "000000".
    EXPECT_EQ(same.GetCode(6), "");
    EXPECT_EQ(same.GetCode(0), "000000");
}

}  // namespace
