#pragma once

#include "RadioImage.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Laying bytes into an image and reading them back, for tests.
inline void PutBytes(RadioImage& image, int offset, std::initializer_list<std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes) {
        image[static_cast<std::size_t>(offset++)] = byte;
    }
}

inline std::vector<std::uint8_t> GetBytes(const RadioImage& image, int offset, int count)
{
    return {image.begin() + offset, image.begin() + offset + count};
}

// A deterministic, irregular byte pattern, so that tests see every bit in both states.
inline RadioImage PatternImage(std::uint32_t seed)
{
    RadioImage image{};
    for (std::uint8_t& byte : image) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return image;
}
