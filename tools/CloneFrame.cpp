/*
 * Builds the 132-byte clone frames and their checksum, which is the sum of bytes 0 to 130 modulo
 * 256. For block 0 of an all-zero image that is 0x20 + 0x82 = 0xA2.
 */
#include "CloneFrame.h"

#include <algorithm>
#include <numeric>

namespace cloneproto {

std::uint8_t FrameChecksum(const Frame& frame)
{
    // The sum is taken in unsigned, so 131 bytes of at most 255 each cannot overflow before the
    // mask.
    const unsigned sum = std::accumulate(frame.begin(), frame.begin() + kChecksumOffset, 0u);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

Frame BuildFrame(const RadioImage& image, std::size_t block)
{
    Frame frame{};
    frame[0] = kPowerOn;
    frame[1] = kFrameLength;
    frame[kBlockNumberOffset] = static_cast<std::uint8_t>(block);
    const auto source = image.begin() + static_cast<std::ptrdiff_t>(block * kBlockSize);
    std::copy(source, source + kBlockSize, frame.begin() + kDataOffset);
    frame[kChecksumOffset] = FrameChecksum(frame);
    return frame;
}

}  // namespace cloneproto
