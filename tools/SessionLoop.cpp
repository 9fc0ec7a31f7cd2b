#include "SessionLoop.h"

#include "RadioCable.h"

#include <thread>
#include <vector>

namespace {

// The radio's timers (power cycle, linger) need no finer resolution than this.
constexpr std::chrono::milliseconds kTick{10};

}  // namespace

LoopEnd RunSessionLoop(const PseudoTerminal& line, CloneRadio& radio, const LineSettings& settings)
{
    RadioCable cable(radio, settings.echo, settings.baud, &CloneRadio::Clock::now,
                     [&line](const std::uint8_t* bytes, std::size_t count) { return line.Write(bytes, count); });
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
            if (line.Read(received) && !cable.Deliver(received))
                return LoopEnd::LineFailed;
            break;
        case PseudoTerminal::WaitResult::Quiet:
            if (!cable.Quiet(now))
                return LoopEnd::LineFailed;
            break;
        case PseudoTerminal::WaitResult::HungUp:
            radio.OnHangUp();
            // Until the program opens the line again the terminal stays hung up: wait, do not spin.
            if (!radio.HasHeardProgram())
                std::this_thread::sleep_for(kTick);
            break;
        case PseudoTerminal::WaitResult::Failed:
            return LoopEnd::LineFailed;
        }
    }
}
