#include "WirePacer.h"

#include <thread>

namespace {

constexpr int kBitsPerByte = 10;

}  // namespace

WirePacer::WirePacer(int baud)
{
    if (baud > 0)
        m_byteTime = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(kBitsPerByte)) / baud;
}

void WirePacer::PassByte()
{
    if (m_byteTime == Clock::duration::zero())
        return;
    // Within a burst the next byte follows the end of the previous one, not the moment the
    // last sleep happened to return, so oversleeping does not slow the line down.
    const Clock::time_point now = Clock::now();
    const bool burst = now <= m_lineFree + m_byteTime;
    m_lineFree = (burst ? m_lineFree : now) + m_byteTime;
    std::this_thread::sleep_until(m_lineFree);
}
