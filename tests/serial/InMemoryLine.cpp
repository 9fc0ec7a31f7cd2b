/*
 * Both ends of a serial line are held in memory. Bytes the program writes go straight to the far
 * end, one at a time. Bytes the far end sends wait in m_toProgram until the program reads them.
 * The clock moves only inside SleepFor and WaitReadable, in kStep increments that stop at the
 * limit, and each increment calls the far end's Quiet so its timers see the time pass. Destroying
 * the stream hangs up the far end.
 */
#include "InMemoryLine.h"

#include "PortType.h"

#include <algorithm>
#include <cerrno>

// The program's end of the line: a terminal of the plain serial kind that takes every setting.
class InMemoryLine::Stream : public HByteStream {
public:
    // The stream keeps a reference, so the line must outlive every stream it opened.
    explicit Stream(InMemoryLine& line) : m_line(line) {}
    ~Stream() override { m_line.m_farEnd.HangUp(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool HasLineState() const override { return true; }
    bool ApplySettings(const HLineSettings&) override { return true; }
    int DetectType() const override { return kPortTypeRs232; }
    // Reads wait on the line's own clock, never on real time.
    bool WaitReadable(TimePoint limit) override { return m_line.WaitReadable(limit); }
    // Writes never block, since WriteSome hands every byte to the far end at once.
    bool WaitWritable(TimePoint) override { return true; }

    // Never blocks: it returns 0 when nothing waits, and with 5 bytes waiting and count 3 it
    // copies 3 and leaves 2 queued.
    std::ptrdiff_t ReadSome(std::uint8_t* buffer, std::size_t count) override
    {
        std::deque<std::uint8_t>& waiting = m_line.m_toProgram;
        const std::size_t taken = std::min(count, waiting.size());
        std::copy_n(waiting.begin(), taken, buffer);
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(taken));
        return static_cast<std::ptrdiff_t>(taken);
    }

    std::ptrdiff_t WriteSome(const std::uint8_t* bytes, std::size_t count) override
    {
        // Each byte goes separately, so a far end that echoes puts each echo into m_toProgram
        // while the write is still going on.
        for (std::size_t i = 0; i < count; ++i)
            m_line.m_farEnd.Receive(bytes[i]);
        return static_cast<std::ptrdiff_t>(count);
    }

    void ClearDtr() override {}
    // Only bytes not yet read are dropped; nothing is queued toward the far end.
    void Purge() override { m_line.m_toProgram.clear(); }

private:
    InMemoryLine& m_line;
};

HPortMap InMemoryLine::PortMap(unsigned portNumber) const
{
    HPortMap map;
    map.Assign(portNumber, kDevicePath);
    return map;
}

void InMemoryLine::Send(const std::uint8_t* bytes, std::size_t count)
{
    m_toProgram.insert(m_toProgram.end(), bytes, bytes + count);
}

void InMemoryLine::SleepFor(std::chrono::milliseconds duration)
{
    // From 0 ms, sleeping 25 ms steps to 10, 20 and then 25 ms, so Quiet runs three times.
    const TimePoint limit = m_now + duration;
    while (m_now < limit)
        Step(limit);
}

std::unique_ptr<HByteStream> InMemoryLine::OpenLine(const std::string& devicePath, int& error)
{
    if (devicePath != kDevicePath) {
        error = ENOENT;
        return nullptr;
    }
    error = 0;
    return std::make_unique<Stream>(*this);
}

bool InMemoryLine::WaitReadable(TimePoint limit)
{
    // Bytes may arrive during a Step through the far end's Quiet; a limit at or before now returns
    // at once with what is queued.
    while (m_toProgram.empty() && m_now < limit)
        Step(limit);
    return !m_toProgram.empty();
}

void InMemoryLine::Step(TimePoint limit)
{
    // The min keeps the clock from passing the limit, so a time-out lands exactly on its deadline.
    m_now = std::min(limit, m_now + kStep);
    m_farEnd.Quiet();
}
