#pragma once

#include "RadioImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One block of the clone protocol on the wire, the same layout both ways: a command byte, the
// count of bytes that follow it (0x82), the block number, the block's 128 image bytes and an
// additive checksum over everything before it.
inline constexpr std::size_t kFrameSize = 132;
inline constexpr std::size_t kFrameBlockNumber = 2;
inline constexpr std::size_t kFrameData = 3;
inline constexpr std::size_t kFrameChecksum = 131;
inline constexpr std::uint8_t kFrameLength = 0x82;

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;

using BlockFrame = std::array<std::uint8_t, kFrameSize>;

// Sum of bytes 0..130 modulo 256.
std::uint8_t FrameChecksum(const BlockFrame& frame);

// The frame that sends block `block` of the image, led by the given command byte.
BlockFrame BuildBlockFrame(std::uint8_t command, int block, const RadioImage& image);

// Each byte as two upper-case hex digits, no separators.
std::string HexDump(const std::uint8_t* bytes, std::size_t count);
