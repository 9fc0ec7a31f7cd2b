#include "HATISParams.h"

#include "HRecordFieldAccessor.h"
#include "ImageMap.h"
#include "StringFormat.h"

#include <numeric>

namespace {

constexpr std::array<HFieldDesc, HATISParams::kFieldCount> kAtisFields{{
    {.byteOffset = ImageMap::kAtisGroups, .bitOffset = 7, .width = 1, .defaultValue = 1},
    {.byteOffset = ImageMap::kAtisGroups, .bitOffset = 6, .width = 1, .defaultValue = 1},
    {.byteOffset = ImageMap::kAtisGroups, .bitOffset = 5, .width = 1, .defaultValue = 1},
    {.byteOffset = ImageMap::kAtisGroups, .bitOffset = 4, .width = 1, .defaultValue = 1},
    {.byteOffset = ImageMap::kAtisChecksum, .bitOffset = 0, .width = 16, .defaultValue = 0},
}};

// One byte per pair of code digits, held as a number 0..99.
constexpr HFieldDesc kCodeByte{.byteOffset = 0, .bitOffset = 0, .width = 8, .defaultValue = 0};

// Characters 2k and 2k + 1 of the code as one decimal number; a non-digit or the end of the text
// ends the number.
int CodePairValue(const std::string& code, int k)
{
    const std::size_t first = 2 * static_cast<std::size_t>(k);
    int value = 0;
    for (std::size_t position = first; position < code.size() && position < first + 2; ++position) {
        const char character = code[position];
        if (character < '0' || character > '9')
            break;
        value = value * 10 + (character - '0');
    }
    return value;
}

}  // namespace

HATISParams::HATISParams() : m_values(kAtisFields) {}

void HATISParams::Decode(const RadioImage& image)
{
    m_values.Decode(image);
    HRecordFieldAccessor accessor(&kCodeByte, 1, image, ImageMap::kAtisCode, 1);
    m_code.clear();
    for (int k = 0; k < kCodeBytes; ++k) {
        accessor.SelectRecord(k);
        m_codeDigits[k] = accessor.GetValue(0);
        m_code += StringFormat("%02d", m_codeDigits[k]);
    }
}

void HATISParams::Encode(RadioImage& image)
{
    HRecordFieldAccessor accessor(&kCodeByte, 1, image, ImageMap::kAtisCode, 1);
    for (int k = 0; k < kCodeBytes; ++k) {
        m_codeDigits[k] = CodePairValue(m_code, k);
        accessor.SelectRecord(k);
        accessor.SetValue(0, m_codeDigits[k]);
    }
    m_values.Set(kChecksum, BlockChecksum(image));
    m_values.Encode(image);
}

std::uint16_t HATISParams::BlockChecksum(const RadioImage& image)
{
    // The checksum covers the block's undecoded bytes and the code itself.
    const auto first = image.begin() + ImageMap::kAtisBlock;
    const auto last = image.begin() + ImageMap::kAtisBlockEnd;
    return static_cast<std::uint16_t>(std::accumulate(first, last, 0));
}
