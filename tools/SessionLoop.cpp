#include "SessionLoop.h"

#include "WirePacer.h"

#include <thread>
#include <vector>

namespace {

// The radio's timers (power cycle, linger) need no finer resolution than this.
constexpr std::chrono::milliseconds kTick{10};

class CableLine {
public:
    CableLine(const PseudoTerminal& line, const LineSettings& settings)
        : m_line(line), m_echo(settings.echo), m_toRadio(settings.baud), m_toProgram(settings.baud)
    {
    }

    // Passes what the program sent to the radio byte by byte, echoing each one as the cable does.
    bool Deliver(const std::vector<std::uint8_t>& received, CloneRadio& radio)
    {
        for (const std::uint8_t byte : received) {
            m_toRadio.PassByte();
            if (m_echo && !m_line.Write(&byte, 1))
                return false;
            if (!Send(radio.OnByte(byte, CloneRadio::Clock::now())))
                return false;
        }
        return true;
    }

    bool Send(const CloneRadio::Bytes& bytes)
    {
        for (const std::uint8_t byte : bytes) {
            m_toProgram.PassByte();
            if (!m_line.Write(&byte, 1))
                return false;
        }
        return true;
    }

private:
    const PseudoTerminal& m_line;
    bool m_echo;
    WirePacer m_toRadio;
    WirePacer m_toProgram;
};

}  // namespace

LoopEnd RunSessionLoop(const PseudoTerminal& line, CloneRadio& radio, const LineSettings& settings)
{
    CableLine cable(line, settings);
    const auto deadline = CloneRadio::Clock::now() + settings.timeLimit;
    std::vector<std::uint8_t> received;
    for (;;) {
        const auto now = CloneRadio::Clock::now();
        if (radio.Finished(now))
            return LoopEnd::SessionOver;
        if (now >= deadline)
            return LoopEnd::TimeLimit;
        switch (line.WaitReadable(kTick)) {
        case PseudoTerminal::WaitResult::Readable:
            received.clear();
            if (line.Read(received) && !cable.Deliver(received, radio))
                return LoopEnd::LineFailed;
            break;
        case PseudoTerminal::WaitResult::Quiet:
            if (!cable.Send(radio.OnQuiet(now)))
                return LoopEnd::LineFailed;
            break;
        case PseudoTerminal::WaitResult::HungUp:
            // A close before the program has said anything may be a port check before the real
            // open: keep waiting for it.
            if (radio.HasHeardProgram())
                radio.OnHangUp();
            else
                std::this_thread::sleep_for(kTick);
            break;
        case PseudoTerminal::WaitResult::Failed:
            return LoopEnd::LineFailed;
        }
    }
}
