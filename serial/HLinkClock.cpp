/*
 * Supplies the real link clock: one function-local static SystemClock that reads the steady clock
 * and sleeps the calling thread.
 */
#include "HLinkClock.h"

#include <thread>

namespace {

class SystemClock : public HLinkClock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void SleepFor(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

HLinkClock& SystemLinkClock()
{
    static SystemClock clock;
    return clock;
}
