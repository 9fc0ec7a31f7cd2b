/*
 * Builds the 132-byte frames of the clone protocol, computes their additive checksum, and turns
 * bytes into hex text.
 */
#include "BlockFrame.h"

#include <algorithm>
#include <numeric>

std::uint8_t FrameChecksum(const BlockFrame& frame)
{
    // The sum covers bytes 0..130; at most 131 × 255 = 33405, so an unsigned cannot overflow, and
    // the mask keeps the low byte: a sum of 0x1A3 gives 0xA3.
    const unsigned sum = std::accumulate(frame.begin(), frame.begin() + kFrameChecksum, 0U);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

BlockFrame BuildBlockFrame(std::uint8_t command, int block, const RadioImage& image)
{
    BlockFrame frame{};
    frame[0] = command;
    frame[1] = kFrameLength;
    frame[kFrameBlockNumber] = static_cast<std::uint8_t>(block);
    // Block n starts at byte 128·n of the image; block must lie within the image, since the copy
    // is not checked.
    const auto source = image.begin() + static_cast<std::ptrdiff_t>(kBlockSize * static_cast<std::size_t>(block));
    std::copy(source, source + kBlockSize, frame.begin() + kFrameData);
    // Set last, because the checksum covers every byte written above.
    frame[kFrameChecksum] = FrameChecksum(frame);
    return frame;
}

std::string HexDump(const std::uint8_t* bytes, std::size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High nibble first: 0x3C becomes "3C".
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}
