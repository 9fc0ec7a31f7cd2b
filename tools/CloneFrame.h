#pragma once

#include "RadioImage.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The single-byte commands and the 132-byte block frame of the radio's clone mode.
namespace cloneproto {

inline constexpr std::uint8_t kPowerOn = 0x20;
inline constexpr std::uint8_t kCheck = 0x50;
inline constexpr std::uint8_t kModeChange = 0x60;
inline constexpr std::uint8_t kSend = 0x70;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;

// Frame: header byte, length byte (the 130 bytes after it), block number, 128 data bytes, checksum.
inline constexpr std::size_t kFrameSize = 132;
inline constexpr std::uint8_t kFrameLength = 0x82;
inline constexpr std::size_t kBlockNumberOffset = 2;
inline constexpr std::size_t kDataOffset = 3;
inline constexpr std::size_t kChecksumOffset = 131;

using Frame = std::array<std::uint8_t, kFrameSize>;

// The sum of bytes 0 to 130, modulo 256.
std::uint8_t FrameChecksum(const Frame& frame);

// A well-formed frame carrying block `block` of `image`.
Frame BuildFrame(const RadioImage& image, std::size_t block);

}  // namespace cloneproto
