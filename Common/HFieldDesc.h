#pragma once

#include <cstdint>
#include <string_view>

// One field of the radio image as a parameter object sees it: where it lies relative to the
// accessor's current record, how it is stored and what it holds before anything is decoded.
// Descriptor tables are constant arrays of these; the member order is part of the contract, so
// tables can be written positionally or with designated initializers.
struct HFieldDesc {
    std::int32_t byteOffset = 0;  // from the accessor's record offset
    std::int32_t bitOffset = 0;   // of the least significant bit, added to the accessor's bit offset
    std::int32_t width = 0;       // bits; for a string field, characters (bytes)
    std::int32_t defaultValue = 0;
    std::string_view defaultText = " ";  // at most 12 characters; cut to the width when read
    std::int32_t invert = 0;             // 1: stored as the logical negation of the value
    std::uint8_t keepPosition = 0;       // 1: the value is used in place instead of shifted to bit 0
    std::int32_t bigEndian = 1;          // 1: high byte first
    std::int32_t readOnly = 0;           // 1: writes are ignored
    std::uint8_t fillCode = 0;           // written after the text of a string field
    std::int32_t scale = 0;              // stored units per value unit (channel frequencies only)
};
