#pragma once

#include <chrono>

// Holds bytes back to the speed of a serial line: one start bit, eight data bits, one stop bit.
// A baud rate of 0 means no pacing.
class WirePacer {
public:
    explicit WirePacer(int baud);

    // Returns once one more byte would have crossed the wire.
    void PassByte();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration m_byteTime{};
    Clock::time_point m_lineFree{};
};
