/*
 * Keeps radios by device path and opens a line to one on request. Each thread records which line
 * it opened last, so the shared clock interface reads and sleeps that line's clock.
 */
#include "InMemoryRadios.h"

#include <cerrno>

namespace {

// The line of the radio that the calling thread's port opened last.
thread_local InMemoryLine* t_line = nullptr;

}  // namespace

InMemoryRadio& InMemoryRadios::Add(const std::string& devicePath, const std::vector<std::string>& options)
{
    // Adding at a path already in use replaces and destroys the radio that was there.
    return *(m_radios[devicePath] = std::make_unique<InMemoryRadio>(options));
}

std::unique_ptr<HByteStream> InMemoryRadios::OpenLine(const std::string& devicePath, int& error)
{
    const auto radio = m_radios.find(devicePath);
    if (radio == m_radios.end()) {
        error = ENOENT;
        return nullptr;
    }
    t_line = &radio->second->Line();
    return t_line->OpenLine(InMemoryLine::kDevicePath, error);
}

HLinkClock::TimePoint InMemoryRadios::Now() const
{
    // Before the calling thread has opened a line, time stays at zero and SleepFor does nothing.
    return t_line ? t_line->Now() : TimePoint{};
}

void InMemoryRadios::SleepFor(std::chrono::milliseconds duration)
{
    if (t_line)
        t_line->SleepFor(duration);
}
