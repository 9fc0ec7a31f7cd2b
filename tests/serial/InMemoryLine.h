#pragma once

#include "HByteStream.h"
#include "HPortMap.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A serial line held in memory, for running the port, the clone protocol and the flows without a
// terminal and without waiting. Its clock stands still while the program works and moves only
// while the port waits for bytes or the protocol pauses, in steps of 10 ms; the far end hears each
// step, so that its timers (a radio's power cycle) run as they would in real time. Bytes cross
// the line at once. The port finds the line by the device path kDevicePath, which names nothing
// on disk; what is known of that device comes from this machine's ports unless a test gives
// other facts.
class InMemoryLine : public HLineSource, public HLinkClock {
public:
    // What sits at the other end of the line: the cable and whatever is behind it.
    class FarEnd {
    public:
        virtual ~FarEnd() = default;
        // A byte from the program.
        virtual void Receive(std::uint8_t byte) = 0;
        // Time has passed on a quiet line; the line's clock says how much.
        virtual void Quiet() = 0;
        // The program closed its end of the line.
        virtual void HangUp() = 0;
    };

    static constexpr const char* kDevicePath = "/dev/in-memory-line";
    static constexpr std::chrono::milliseconds kStep{10};

    // The far end must outlive the line.
    explicit InMemoryLine(FarEnd& farEnd) : m_farEnd(farEnd) {}

    // A port map that sends the given port number to this line.
    HPortMap PortMap(unsigned portNumber = 1) const;
    // The source must outlive the line's use of it.
    void UsePorts(const HPortSource& ports) { m_ports = &ports; }
    // Puts bytes on the line for the program to read.
    void Send(const std::uint8_t* bytes, std::size_t count);
    void Send(const std::vector<std::uint8_t>& bytes) { Send(bytes.data(), bytes.size()); }

    TimePoint Now() const override { return m_now; }
    // How far the clock has run since the line was made.
    std::chrono::milliseconds Elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_now.time_since_epoch());
    }
    void SleepFor(std::chrono::milliseconds duration) override;
    // nullptr with ENOENT for any other path than kDevicePath.
    std::unique_ptr<HByteStream> OpenLine(const std::string& devicePath, int& error) override;
    const HPortSource& Ports() const override { return *m_ports; }
    HLinkClock& Clock() override { return *this; }

private:
    class Stream;

    bool WaitReadable(TimePoint limit);
    void Step(TimePoint limit);

    FarEnd& m_farEnd;
    const HPortSource* m_ports = &ThisMachinePorts();
    std::deque<std::uint8_t> m_toProgram;
    TimePoint m_now{};
};
