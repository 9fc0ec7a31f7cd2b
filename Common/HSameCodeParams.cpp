/*
 * Holds the six SAME codes and the selection flag, using a table of six string fields plus the
 * shared flag field. Digit accessors handle decoding, encoding and defaults.
 */
#include "HSameCodeParams.h"

#include "HDigitFieldAccessor.h"
#include "ImageMap.h"

namespace {

constexpr int kCodeFieldCount = HSameCodeParams::kCodeCount;
// The flag descriptor follows the six code fields, so its field number equals the code count.
constexpr int kSelectionFlagField = kCodeFieldCount;

constexpr HFieldDesc CodeField(int index)
{
    // Each code is a string field of kCodeLength characters, placed one code length after the
    // previous one.
    return {.byteOffset = ImageMap::kSameCodes + index * ImageMap::kSameCodeLength,
            .bitOffset = 0,
            .width = HSameCodeParams::kCodeLength,
            .defaultValue = 0,
            .defaultText = "000000",
            .fillCode = 0x00};
}

constexpr HFieldDesc kSameFields[] = {
    CodeField(0), CodeField(1), CodeField(2), CodeField(3), CodeField(4), CodeField(5), ImageMap::kSelectionFlagField,
};
constexpr int kSameFieldCount = static_cast<int>(std::size(kSameFields));

bool IsCodeIndex(int index)
{
    return index >= 0 && index < kCodeFieldCount;
}

}  // namespace

HSameCodeParams::HSameCodeParams()
{
    // This accessor has no image, so only the descriptor defaults are read from it.
    const HDigitFieldAccessor defaults(kSameFields, kSameFieldCount);
    for (int index = 0; index < kCodeFieldCount; ++index)
        m_codes[index] = defaults.GetDefaultString(index);
    m_selectionFlag = defaults.GetDefault(kSelectionFlagField);
}

std::string HSameCodeParams::GetCode(int index) const
{
    return IsCodeIndex(index) ? m_codes[index] : std::string();
}

void HSameCodeParams::SetCode(int index, const std::string& code)
{
    if (IsCodeIndex(index))
        m_codes[index] = code;
}

void HSameCodeParams::Decode(const RadioImage& image)
{
    const HDigitFieldAccessor accessor(kSameFields, kSameFieldCount, image);
    for (int index = 0; index < kCodeFieldCount; ++index)
        m_codes[index] = accessor.GetString(index);
    // The flag is decoded here but never encoded, since its descriptor is marked read-only.
    m_selectionFlag = accessor.GetValue(kSelectionFlagField);
}

void HSameCodeParams::Encode(RadioImage& image) const
{
    HDigitFieldAccessor accessor(kSameFields, kSameFieldCount, image);
    // Only the code fields are written; the selection flag is left as the image holds it.
    for (int index = 0; index < kCodeFieldCount; ++index)
        accessor.SetString(index, m_codes[index]);
}
