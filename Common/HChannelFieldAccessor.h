#pragma once

#include "HRecordFieldAccessor.h"

#include <string_view>

// The radio's 47-symbol character set for channel names: code n is the character at position n.
inline constexpr std::string_view kChannelAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_ %<>*+-/";
inline constexpr std::uint8_t kChannelSpaceCode = 39;

// Channel records: names in the channel alphabet, and values scaled by the descriptor's scale
// (frequencies are stored in units of 6,250 Hz and handled in Hz).
class HChannelFieldAccessor : public HRecordFieldAccessor {
public:
    using HRecordFieldAccessor::HRecordFieldAccessor;

    // Stored value times the scale (when the scale is not 0).
    int GetValue(int field) const override;
    // Value divided by the scale, truncated toward zero, then stored.
    void SetValue(int field, int value) override;

    // Codes outside the alphabet read as "0".
    char CodeToChar(std::uint8_t code) const override;
    // Characters outside the alphabet are written as a space.
    std::uint8_t CharToCode(char character) const override;
};
