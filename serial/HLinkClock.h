#pragma once

#include <chrono>

// The time the radio link runs on: the port's read and write time-outs and the protocol's fixed
// pauses. A real port runs on real time; a line held in memory brings a clock of its own that
// moves only while the link waits, so that a transfer of a minute runs at once.
class HLinkClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~HLinkClock() = default;

    virtual TimePoint Now() const = 0;
    virtual void SleepFor(std::chrono::milliseconds duration) = 0;
};

// The steady clock, sleeping the calling thread.
HLinkClock& SystemLinkClock();
