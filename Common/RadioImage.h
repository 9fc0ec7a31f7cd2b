#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The radio's whole configuration: 104 blocks of 128 bytes, as sent over the clone protocol and
// stored unchanged in a settings file. Multi-byte fields are big-endian; bit 0 is the LSB.
inline constexpr std::size_t kBlockSize = 128;
inline constexpr std::size_t kBlockCount = 104;
inline constexpr std::size_t kRadioImageSize = kBlockSize * kBlockCount;  // 13,312

using RadioImage = std::array<std::uint8_t, kRadioImageSize>;

// Product types as the program numbers them, and the product numbers in image bytes 4 and 5.
inline constexpr int kProductType62A = 4;
inline constexpr int kProductType62B = 5;
inline constexpr std::uint16_t kProductNumber62A = 0x0009;
inline constexpr std::uint16_t kProductNumber62B = 0x000A;
