/*
 * Converts between stored channel-record values and their working units, and between channel
 * alphabet codes and characters, on top of the generic record accessor's reads and writes.
 */
#include "HChannelFieldAccessor.h"

int HChannelFieldAccessor::GetValue(int field) const
{
    const HFieldDesc* desc = Descriptor(field);
    // A negative stored value is returned as it is rather than scaled.
    const int stored = HRecordFieldAccessor::GetValue(field);
    if (desc == nullptr || desc->scale == 0 || stored < 0) {
        return stored;
    }
    // The product is formed in 64 bits before narrowing, e.g. stored 24,000 times a scale of 6,250
    // gives 150,000,000 Hz.
    return static_cast<int>(static_cast<long long>(stored) * desc->scale);
}

void HChannelFieldAccessor::SetValue(int field, int value)
{
    const HFieldDesc* desc = Descriptor(field);
    const bool scaled = desc != nullptr && desc->scale != 0;
    // The division truncates, e.g. 156,803,000 Hz with a scale of 6,250 stores 25,088.
    HRecordFieldAccessor::SetValue(field, scaled ? value / desc->scale : value);
}

char HChannelFieldAccessor::CodeToChar(std::uint8_t code) const
{
    return code < kChannelAlphabet.size() ? kChannelAlphabet[code] : kChannelAlphabet[0];
}

std::uint8_t HChannelFieldAccessor::CharToCode(char character) const
{
    const std::size_t code = kChannelAlphabet.find(character);
    // The search is exact, so lowercase letters also fall outside the alphabet and are written as
    // a space.
    return code == std::string_view::npos ? kChannelSpaceCode : static_cast<std::uint8_t>(code);
}
