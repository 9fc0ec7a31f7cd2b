/*
 * Holds the DSC remaining count, a selection flag and the user MMSI. The two fields go through
 * HFieldValues, while the MMSI is packed as one decimal digit per nibble in consecutive bytes.
 * Decode builds the text from the nibbles and drops the padding digit; Encode pads it back to ten
 * digits and writes them in pairs.
 */
#include "HDSCParams.h"

#include "HRecordFieldAccessor.h"
#include "ImageMap.h"
#include "StringFormat.h"

namespace {

// The selection flag's descriptor comes from the image map.
constexpr std::array<HFieldDesc, HDSCParams::kFieldCount> kDscFields{{
    {.byteOffset = ImageMap::kDscRemaining, .bitOffset = 0, .width = 8, .defaultValue = 0},
    ImageMap::kSelectionFlagField,
}};

// Each MMSI byte holds two digits, the first one in the high nibble.
constexpr HFieldDesc kMmsiNibbleFields[] = {
    {.byteOffset = 0, .bitOffset = 4, .width = 4, .defaultValue = 0},
    {.byteOffset = 0, .bitOffset = 0, .width = 4, .defaultValue = 0},
};
// Ten nibbles fill five bytes.
constexpr int kMmsiBytes = HDSCParams::kMmsiNibbles / 2;
constexpr std::size_t kMmsiDigits = 9;
constexpr std::size_t kMmsiTextLength = HDSCParams::kMmsiNibbles;

int DigitValue(char character)
{
    // Any character that is not a digit is written as a 0 nibble.
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

}  // namespace

HDSCParams::HDSCParams() : m_values(kDscFields), m_mmsi(kMmsiTextLength, '0') {}

void HDSCParams::SetMMSI(const std::string& mmsi)
{
    m_mmsi = mmsi;
    if (m_mmsi.size() < kMmsiTextLength)
        m_mmsi.resize(kMmsiTextLength, '0');
}

void HDSCParams::Decode(const RadioImage& image)
{
    m_values.Decode(image);
    // Records are one byte apart from the MMSI start, and both nibble descriptors address byte 0
    // of the selected record.
    HRecordFieldAccessor accessor(kMmsiNibbleFields, 2, image, ImageMap::kMmsi, 1);
    m_mmsi.clear();
    for (int k = 0; k < kMmsiBytes; ++k) {
        accessor.SelectRecord(k);
        m_mmsiDigits[2 * k] = accessor.GetBCD(0);
        m_mmsiDigits[2 * k + 1] = accessor.GetBCD(1);
        // For example, a byte with high nibble 3 and low nibble 6 appends "36".
        m_mmsi += StringFormat("%01d%01d", m_mmsiDigits[2 * k], m_mmsiDigits[2 * k + 1]);
    }
    // The tenth nibble is padding, not part of the MMSI.
    m_mmsi.erase(kMmsiDigits, 1);
}

void HDSCParams::Encode(RadioImage& image)
{
    m_values.Encode(image);
    // A nine-digit decoded text gets its padding 0 back, and a longer text is cut to ten
    // characters.
    m_mmsi.resize(kMmsiTextLength, '0');
    HRecordFieldAccessor accessor(kMmsiNibbleFields, 2, image, ImageMap::kMmsi, 1);
    for (int k = 0; k < kMmsiBytes; ++k) {
        m_mmsiDigits[2 * k] = DigitValue(m_mmsi[2 * k]);
        m_mmsiDigits[2 * k + 1] = DigitValue(m_mmsi[2 * k + 1]);
        accessor.SelectRecord(k);
        accessor.SetBCD(0, m_mmsiDigits[2 * k]);
        accessor.SetBCD(1, m_mmsiDigits[2 * k + 1]);
    }
}
