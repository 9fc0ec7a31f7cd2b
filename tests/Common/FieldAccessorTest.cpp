/*
 * Tests the field accessors that read and write bit fields, packed decimals and strings in a
 * RadioImage, as HFieldDesc entries describe them. Helpers build descriptors with designated
 * initializers, leaving every other member at its default. A parameterized test runs the value
 * cases through HRecordFieldAccessor with the record placed at kBase. The cases show the bit
 * numbering: a field covers as many bytes from byteOffset as it needs, read as one big-endian
 * number, and bitOffset counts from the lowest bit of that number. Further tests cover invalid
 * fields, const images, bit items, the channel alphabet and digit-only strings.
 */
#include "HChannelFieldAccessor.h"
#include "HDigitFieldAccessor.h"
#include "HFieldAccessor.h"
#include "HRecordFieldAccessor.h"
#include "ImageBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Cases lay their bytes here, so that descriptor offsets are tested against a nonzero record
// start.
constexpr int kBase = 0x0100;

HFieldDesc Field(int byte, int bit, int width)
{
    return HFieldDesc{.byteOffset = byte, .bitOffset = bit, .width = width};
}

HFieldDesc Inverted(HFieldDesc desc)
{
    desc.invert = 1;
    return desc;
}

HFieldDesc LittleEndian(HFieldDesc desc)
{
    desc.bigEndian = 0;
    return desc;
}

HFieldDesc ReadOnly(HFieldDesc desc)
{
    desc.readOnly = 1;
    return desc;
}

// A field read before and after one write: before is laid at kBase, the read must give
// expectedRead, and writing written must leave after.
struct ValueCase {
    const char* name;
    HFieldDesc desc;
    std::vector<std::uint8_t> before;  // at kBase
    int expectedRead;
    int written;
    std::vector<std::uint8_t> after;
};

class FieldValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(FieldValueTest, ReadsAndWritesOnlyTheFieldBits)
{
    const ValueCase& c = GetParam();
    RadioImage image{};
    std::copy(c.before.begin(), c.before.end(), image.begin() + kBase);
    // A single record at kBase, selected before any read or write.
    HRecordFieldAccessor accessor(&c.desc, 1, image);
    accessor.SetStart(kBase);
    accessor.SelectRecord(0);

    EXPECT_EQ(accessor.GetValue(0), c.expectedRead);
    accessor.SetValue(0, c.written);
    EXPECT_EQ(GetBytes(image, kBase, static_cast<int>(c.after.size())), c.after);
}

// For example, FieldAcrossAByteBoundary reads bits 6 to 9 of 0x01C0, which are 0111 = 7, and
// writing 8 sets only bit 9, giving 0x0200.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldValueTest,
    testing::Values(
        ValueCase{"InvertedBitStoredOneReadsZero", Inverted(Field(0, 3, 1)), {0x08}, 0, 0, {0x08}},
        ValueCase{"InvertedBitWriteOneStoresZero", Inverted(Field(0, 3, 1)), {0xFF}, 0, 1, {0xF7}},
        ValueCase{"InvertedBitStoredZeroReadsOne", Inverted(Field(0, 0, 1)), {0xFE}, 1, 0, {0xFF}},
        ValueCase{"TwelveBitsKeepTheHighNibble", Field(2, 0, 12), {0, 0, 0xF0, 0x1C}, 0x01C, 0x16C, {0, 0, 0xF1, 0x6C}},
        ValueCase{"TwoBitsInTheMiddle", Field(1, 4, 2), {0x00, 0xFF}, 3, 1, {0x00, 0xDF}},
        ValueCase{"TooWideValueLosesHighBits", Field(0, 2, 2), {0x00, 0x00}, 0, 0x1F, {0x0C, 0x00}},
        ValueCase{"FifteenBitsLeaveBit15", Field(0, 0, 15), {0x80, 0x00}, 0, 0x6188, {0xE1, 0x88}},
        ValueCase{"FieldAcrossAByteBoundary", Field(0, 6, 4), {0x01, 0xC0}, 0x7, 0x8, {0x02, 0x00}},
        ValueCase{"LittleEndianWord", LittleEndian(Field(0, 0, 16)), {0x34, 0x12}, 0x1234, 0xABCD, {0xCD, 0xAB}},
        ValueCase{"ReadOnlyFieldIgnoresWrites", ReadOnly(Field(0, 0, 8)), {0x5A}, 0x5A, 0x00, {0x5A}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(FieldAccessorTest, InvalidFieldsReadMinusOneAndAreNotWritten)
{
    constexpr int kPastTheEnd = 1;  // a 16-bit field on the image's last byte
    // Field 1 needs two bytes starting at the last one, so it is invalid although its index is in
    // range; indices -1, 2 and 255 are out of range.
    const std::array<HFieldDesc, 2> descs{Field(0, 0, 8), Field(0x33FF, 0, 16)};
    RadioImage image = PatternImage(7);
    const RadioImage original = image;
    HFieldAccessor accessor(descs.data(), static_cast<int>(descs.size()), image);

    // Defaults and strings are checked only for out-of-range indices.
    for (const int field : {-1, 2, 255}) {
        EXPECT_EQ(accessor.GetDefault(field), -1) << field;
        EXPECT_EQ(accessor.GetString(field), "") << field;
        EXPECT_EQ(accessor.GetDefaultString(field), "") << field;
    }
    for (const int field : {-1, kPastTheEnd, 2, 255}) {
        EXPECT_EQ(accessor.GetValue(field), -1) << field;
        EXPECT_EQ(accessor.GetBCD(field), -1) << field;
        accessor.SetValue(field, 0x1234);
        accessor.SetBCD(field, 12);
        accessor.SetString(field, "12");
    }
    // No write reached the image.
    EXPECT_EQ(image, original);
}

TEST(FieldAccessorTest, AnAccessorOverAConstImageOnlyReads)
{
    const HFieldDesc desc = Field(0, 0, 8);
    RadioImage image{};
    image[0] = 0x42;
    // Built over a const image, the accessor drops writes and only reads.
    HFieldAccessor accessor(&desc, 1, static_cast<const RadioImage&>(image));
    accessor.SetValue(0, 7);
    accessor.SetString(0, "9");
    EXPECT_EQ(accessor.GetValue(0), 0x42);
    EXPECT_EQ(image[0], 0x42);
}

TEST(RecordFieldAccessorTest, SelectsRecordsAndBitItems)
{
    const HFieldDesc nibble = Field(0, 0, 4);
    RadioImage image{};
    PutBytes(image, kBase, {0x21, 0x43, 0x65});
    HRecordFieldAccessor accessor(&nibble, 1, image);
    accessor.SetStart(kBase);
    // A four-bit stride makes each nibble an item. Items count from the low nibble, so 0x21, 0x43,
    // 0x65 read 1 to 6 in order.
    accessor.SetStrideBits(4);
    for (int item = 0; item < 6; ++item) {
        accessor.SelectBitItem(item);
        EXPECT_EQ(accessor.GetValue(0), item + 1) << item;
    }
    accessor.SelectBitItem(3);
    // Item 3 is the high nibble of the second byte.
    accessor.SetValue(0, 0xF);
    EXPECT_EQ(GetBytes(image, kBase, 3), (std::vector<std::uint8_t>{0x21, 0xF3, 0x65}));

    // Switching to records drops the bit offset of the last bit item.
    accessor.SetStrideBytes(2);
    accessor.SelectRecord(1);
    // Record 1 starts two bytes on, at 0x65, and its low nibble 5 shows that item 3's bit offset
    // is gone; had it been kept, the read would give 6.
    EXPECT_EQ(accessor.GetValue(0), 0x5);
}

TEST(FieldAccessorTest, PackedDecimal)
{
    const std::array<HFieldDesc, 2> descs{Field(0, 0, 16), Field(2, 0, 8)};
    RadioImage image{};
    PutBytes(image, 0, {0x12, 0x34, 0x1A});
    HFieldAccessor accessor(descs.data(), static_cast<int>(descs.size()), image);

    EXPECT_EQ(accessor.GetBCD(0), 1234);
    EXPECT_EQ(accessor.GetBCD(1), 20);  // a nibble above 9 still counts by its value
    // Digits are packed right-aligned and the rest zeroed, so 56 gives 0x0056.
    accessor.SetBCD(0, 56);
    EXPECT_EQ(GetBytes(image, 0, 2), (std::vector<std::uint8_t>{0x00, 0x56}));
    accessor.SetBCD(1, 123);  // one digit too many: the top "digit" 12 is cut to the field
    EXPECT_EQ(image[2], 0xC3);
}

TEST(FieldAccessorTest, StringsUseTheFillCodeAndTheWidth)
{
    // A twelve-byte text at byte 1, whose default text is longer than the field.
    HFieldDesc name{.byteOffset = 1, .width = 12, .defaultText = "DEFAULT-TEXT-LONG", .fillCode = '.'};
    RadioImage image{};
    image.fill(0x55);
    HFieldAccessor accessor(&name, 1, image);

    // The text is cut to twelve bytes, and the bytes on either side keep 0x55.
    accessor.SetString(0, "ABCDEFGHIJKLMN");
    EXPECT_EQ(GetBytes(image, 0, 14),
              (std::vector<std::uint8_t>{0x55, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 0x55}));
    accessor.SetString(0, "XYZ");
    // A shorter text is filled up to the width with the fill code.
    EXPECT_EQ(accessor.GetString(0), "XYZ.........");
    image[3] = 0;  // a NUL ends the text
    EXPECT_EQ(accessor.GetString(0), "XY");
    // The default text is cut to the width too.
    EXPECT_EQ(accessor.GetDefaultString(0), "DEFAULT-TEXT");
}

TEST(ChannelFieldAccessorTest, FrequenciesAreStoredInUnitsOf6250Hz)
{
    const HFieldDesc frequency{.byteOffset = 0, .width = 15, .scale = 6250};
    RadioImage image{};
    image[0] = 0x80;
    HChannelFieldAccessor accessor(&frequency, 1, image);

    accessor.SetValue(0, 156051000);
    EXPECT_EQ(GetBytes(image, 0, 2), (std::vector<std::uint8_t>{0xE1, 0x88}));  // 24,968 units, bit 15 kept
    // Reading multiplies the units back, so the 1,000 Hz lost in the division stays lost: 24,968 ×
    // 6,250 = 156,050,000.
    EXPECT_EQ(accessor.GetValue(0), 156050000);
    accessor.SetValue(0, 32767 * 6250);
    // 32,767 is the largest fifteen-bit count.
    EXPECT_EQ(accessor.GetValue(0), 204793750);
}

TEST(ChannelFieldAccessorTest, ChannelAlphabet)
{
    // The alphabet conversions need no descriptors.
    const HChannelFieldAccessor accessor(nullptr, 0);
    // Code n is the nth character of this string, giving 47 codes from 0 to 46.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_ %<>*+-/";
    for (std::size_t code = 0; code < alphabet.size(); ++code) {
        EXPECT_EQ(accessor.CodeToChar(static_cast<std::uint8_t>(code)), alphabet[code]) << code;
        EXPECT_EQ(accessor.CharToCode(alphabet[code]), static_cast<int>(code)) << alphabet[code];
    }
    for (const std::uint8_t outside : {0x2F, 0x41, 0x7F, 0x80, 0xFF}) {
        // Codes beyond the alphabet read as '0'.
        EXPECT_EQ(accessor.CodeToChar(outside), '0') << int(outside);
    }
    for (const char other : {'a', '.', '#', '\0', '\t'}) {
        // Characters outside the alphabet take code 39, the position of the space.
        EXPECT_EQ(accessor.CharToCode(other), 39) << int(other);
    }
}

TEST(DigitFieldAccessorTest, KeepsDigitsOnly)
{
    const HFieldDesc code{.byteOffset = 0, .width = 4, .fillCode = '0'};
    RadioImage image{};
    PutBytes(image, 0, {'1', 'x', 0xFF, '9'});
    HDigitFieldAccessor accessor(&code, 1, image);

    // Bytes that are not digits read as '0'.
    EXPECT_EQ(accessor.GetString(0), "1009");
    accessor.SetString(0, "4A2");
    // The A and the missing fourth digit both become '0'.
    EXPECT_EQ(GetBytes(image, 0, 4), (std::vector<std::uint8_t>{'4', '0', '2', '0'}));
}

}  // namespace
