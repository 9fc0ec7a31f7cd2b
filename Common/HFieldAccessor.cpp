/*
 * Reads and writes bit fields, packed-decimal fields and character strings in a byte image, driven
 * by a table of descriptors. Every value access first goes through Locate, which combines the
 * descriptor's offsets with the protected record and bit offsets to find a byte span and a mask.
 * String access uses LocateString, which works in whole bytes. Writes also need IsWritable, so
 * only the constructor that takes a mutable image enables them. The BCD methods are built on
 * GetValue and SetValue, and the text methods pass each byte through the virtual CodeToChar and
 * CharToCode.
 */
#include "HFieldAccessor.h"

#include <algorithm>

namespace {

constexpr int kMaxValueBits = 32;
// The bound follows from (7 + 32 + 7) / 8 = 5 bytes. That is also the most the 64-bit span in
// GetValue and SetValue ever has to hold.
constexpr int kMaxSpanBytes = 5;  // a 32-bit field that starts at bit 7

int NibbleCount(int width)
{
    // Rounds up: a 5-bit width gives 2 nibbles, and 16 bits give 4.
    return (width + 3) / 4;
}

}  // namespace

// A field's bytes in the image and the bits of the value within them.
struct HFieldAccessor::Location {
    std::size_t firstByte;
    int spanBytes;
    int bitPosition;
    std::uint64_t mask;
};

// The count is clamped into 0..255 because m_count is a byte, so table entries past 255 count as
// outside the table. No image is attached here, so value reads give -1 and only the default
// getters return data.
HFieldAccessor::HFieldAccessor(const HFieldDesc* table, int count)
    : m_table(table), m_count(static_cast<std::uint8_t>(std::clamp(count, 0, 255)))
{
}

HFieldAccessor::HFieldAccessor(const HFieldDesc* table, int count, RadioImage& image) : HFieldAccessor(table, count)
{
    m_image = &image;
    m_writableImage = &image;
}

HFieldAccessor::HFieldAccessor(const HFieldDesc* table, int count, const RadioImage& image)
    : HFieldAccessor(table, count)
{
    // m_writableImage stays null, so IsWritable refuses every write made through this accessor.
    m_image = &image;
}

const HFieldDesc* HFieldAccessor::Descriptor(int field) const
{
    if (m_table == nullptr || field < 0 || field >= m_count) {
        return nullptr;
    }
    return &m_table[field];
}

bool HFieldAccessor::Locate(int field, Location& location) const
{
    const HFieldDesc* desc = Descriptor(field);
    if (desc == nullptr || m_image == nullptr || desc->width <= 0 || desc->width > kMaxValueBits) {
        return false;
    }
    // The item bit offset set by a record accessor is added before the split into bytes. Example:
    // descriptor bitOffset 10 at byteOffset 3 with record offset 0x100 gives first byte 0x104 and
    // bit position 2. A 4-bit width then spans (2 + 4 + 7) / 8 = 1 byte, with mask 0x3C.
    const long long bit = static_cast<long long>(desc->bitOffset) + m_bitOffset;
    if (bit < 0) {
        return false;
    }
    const long long first = static_cast<long long>(m_recordOffset) + desc->byteOffset + bit / 8;
    if (first < 0) {
        return false;
    }
    location.bitPosition = static_cast<int>(bit % 8);
    location.spanBytes = (location.bitPosition + desc->width + 7) / 8;
    // Rejects spans that run past the end of the image and spans over five bytes, which keeps
    // every shifted mask within 64 bits.
    if (location.spanBytes > kMaxSpanBytes || first + location.spanBytes > static_cast<long long>(m_image->size())) {
        return false;
    }
    location.firstByte = static_cast<std::size_t>(first);
    location.mask = ((std::uint64_t{1} << desc->width) - 1) << location.bitPosition;
    return true;
}

bool HFieldAccessor::IsWritable(int field) const
{
    const HFieldDesc* desc = Descriptor(field);
    return desc != nullptr && desc->readOnly == 0 && m_writableImage != nullptr;
}

int HFieldAccessor::GetValue(int field) const
{
    Location at{};
    if (!Locate(field, at)) {
        return -1;
    }
    const HFieldDesc& desc = m_table[field];
    std::uint64_t span = 0;
    for (int k = 0; k < at.spanBytes; ++k) {
        // When big-endian, byte k is taken upward from firstByte, so the first byte ends up most
        // significant. Otherwise the order is reversed, so the byte at firstByte ends up least
        // significant.
        const int byteIndex = desc.bigEndian != 0 ? k : at.spanBytes - 1 - k;
        span = span << 8 | (*m_image)[at.firstByte + byteIndex];
    }
    std::uint64_t value = span & at.mask;
    // With keepPosition set, the masked bits stay where they lie. A field at bits 2..5 then reads
    // as a multiple of 4.
    if (desc.keepPosition == 0) {
        value >>= at.bitPosition;
    }
    // Inversion collapses the result to 0 or 1: a zero stored value reads 1, and any nonzero one
    // reads 0.
    if (desc.invert != 0) {
        value = value == 0 ? 1 : 0;
    }
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

void HFieldAccessor::SetValue(int field, int value)
{
    Location at{};
    // IsWritable is checked first, so read-only fields and const images never reach the image.
    if (!IsWritable(field) || !Locate(field, at)) {
        return;
    }
    const HFieldDesc& desc = m_table[field];
    std::uint64_t bits = static_cast<std::uint32_t>(value);
    if (desc.invert != 0) {
        bits = bits == 0 ? 1 : 0;
    }
    if (desc.keepPosition == 0) {
        bits <<= at.bitPosition;
    }
    RadioImage& image = *m_writableImage;
    // Maps k to the same byte order GetValue uses, so the bytes read and the bytes written back
    // line up.
    const auto byteAt = [&](int k) -> std::uint8_t& {
        return image[at.firstByte + (desc.bigEndian != 0 ? k : at.spanBytes - 1 - k)];
    };
    std::uint64_t span = 0;
    for (int k = 0; k < at.spanBytes; ++k) {
        span = span << 8 | byteAt(k);
    }
    // Only the masked bits change; other bits in the span's bytes are kept.
    span = (span & ~at.mask) | (bits & at.mask);
    // Writes from the least significant end, taking one byte off the span per step.
    for (int k = at.spanBytes - 1; k >= 0; --k) {
        byteAt(k) = static_cast<std::uint8_t>(span & 0xFF);
        span >>= 8;
    }
}

int HFieldAccessor::GetDefault(int field) const
{
    const HFieldDesc* desc = Descriptor(field);
    return desc != nullptr ? desc->defaultValue : -1;
}

std::string HFieldAccessor::GetDefaultString(int field) const
{
    const HFieldDesc* desc = Descriptor(field);
    if (desc == nullptr) {
        return {};
    }
    // A negative width gives an empty default.
    return std::string(desc->defaultText.substr(0, static_cast<std::size_t>(std::max(desc->width, 0))));
}

bool HFieldAccessor::LocateString(int field, std::size_t& first) const
{
    const HFieldDesc* desc = Descriptor(field);
    // String fields are located in whole bytes. Both bit offsets are ignored, and a width of zero
    // is accepted as an empty range.
    if (desc == nullptr || m_image == nullptr || desc->width < 0) {
        return false;
    }
    const long long start = static_cast<long long>(m_recordOffset) + desc->byteOffset;
    if (start < 0 || start + desc->width > static_cast<long long>(m_image->size())) {
        return false;
    }
    first = static_cast<std::size_t>(start);
    return true;
}

std::string HFieldAccessor::GetString(int field) const
{
    std::size_t first = 0;
    if (!LocateString(field, first)) {
        return {};
    }
    std::string text;
    for (int j = 0; j < m_table[field].width; ++j) {
        const char c = CodeToChar((*m_image)[first + static_cast<std::size_t>(j)]);
        // The first code that maps to NUL ends the text, so a fill code that maps to NUL is not
        // read back.
        if (c == '\0') {
            break;
        }
        text += c;
    }
    return text;
}

void HFieldAccessor::SetString(int field, std::string_view text)
{
    std::size_t first = 0;
    if (!IsWritable(field) || !LocateString(field, first)) {
        return;
    }
    const HFieldDesc& desc = m_table[field];
    // Every byte of the width is written. For example, width 6 with text "12" writes two character
    // codes, then four fill codes.
    for (std::size_t j = 0; j < static_cast<std::size_t>(desc.width); ++j) {
        (*m_writableImage)[first + j] = j < text.size() ? CharToCode(text[j]) : desc.fillCode;
    }
}

int HFieldAccessor::GetBCD(int field) const
{
    Location at{};
    if (!Locate(field, at)) {
        return -1;
    }
    const HFieldDesc* desc = Descriptor(field);
    const auto code = static_cast<std::uint32_t>(GetValue(field));
    int result = 0;
    int power = 1;
    // Nibble j carries weight 10^j, at most eight nibbles. For example, a 16-bit field storing
    // 0x1234 reads 4 + 30 + 200 + 1000 = 1234.
    for (int j = 0; j < NibbleCount(desc->width) && j < 8; ++j) {
        result += static_cast<int>((code >> (4 * j)) & 0xF) * power;
        power *= 10;
    }
    return result;
}

void HFieldAccessor::SetBCD(int field, int value)
{
    const HFieldDesc* desc = Descriptor(field);
    if (desc == nullptr) {
        return;
    }
    // powerOfTen starts at 10^(nibbles-1), so digits are emitted from the highest down. For
    // example, an 8-bit field gives 2 nibbles and 10, so 42 becomes code 0x42.
    const int nibbles = std::min(NibbleCount(desc->width), 8);
    long long powerOfTen = 1;
    for (int j = 1; j < nibbles; ++j) {
        powerOfTen *= 10;
    }
    long long rest = value;
    long long code = 0;
    for (; powerOfTen >= 1; powerOfTen /= 10) {
        const long long digit = rest / powerOfTen;
        rest -= digit * powerOfTen;
        code = code * 16 + digit;
    }
    // SetValue applies the same writability, location and inversion rules as for a plain value.
    SetValue(field, static_cast<int>(static_cast<std::uint32_t>(code)));
}

char HFieldAccessor::CodeToChar(std::uint8_t code) const
{
    // Both mappings are identities here; overrides translate between image codes and characters.
    return static_cast<char>(code);
}

std::uint8_t HFieldAccessor::CharToCode(char character) const
{
    return static_cast<std::uint8_t>(character);
}
