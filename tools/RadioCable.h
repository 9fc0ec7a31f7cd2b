#pragma once

#include "CloneRadio.h"
#include "WirePacer.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// The programming cable with the radio behind it, as the program's end of the line meets it:
// every byte the program sends is echoed (unless the cable does not echo) and handed to the
// radio, and the radio's answers come back. With a baud rate the bytes cross at that speed.
class RadioCable {
public:
    using Clock = CloneRadio::Clock;
    // The time a byte reaches the radio.
    using Now = std::function<Clock::time_point()>;
    // Puts bytes on the program's end of the line; false when they cannot be delivered.
    using ToProgram = std::function<bool(const std::uint8_t* bytes, std::size_t count)>;

    RadioCable(CloneRadio& radio, bool echo, int baud, Now now, ToProgram toProgram);

    // Passes what the program sent to the radio byte by byte; false when the line failed.
    bool Deliver(const CloneRadio::Bytes& received);
    // The line has been quiet until `now`: runs the radio's timers.
    bool Quiet(Clock::time_point now);

private:
    bool Send(const CloneRadio::Bytes& bytes);

    CloneRadio& m_radio;
    bool m_echo;
    WirePacer m_toRadio;
    WirePacer m_toProgram;
    Now m_now;
    ToProgram m_write;
};
