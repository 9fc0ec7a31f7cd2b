#include "RadioCable.h"

RadioCable::RadioCable(CloneRadio& radio, bool echo, int baud, Now now, ToProgram toProgram)
    : m_radio(radio),
      m_echo(echo),
      m_toRadio(baud),
      m_toProgram(baud),
      m_now(std::move(now)),
      m_write(std::move(toProgram))
{
}

bool RadioCable::Deliver(const CloneRadio::Bytes& received)
{
    for (const std::uint8_t byte : received) {
        m_toRadio.PassByte();
        if (m_echo && !m_write(&byte, 1))
            return false;
        if (!Send(m_radio.OnByte(byte, m_now())))
            return false;
    }
    return true;
}

bool RadioCable::Quiet(Clock::time_point now)
{
    return Send(m_radio.OnQuiet(now));
}

bool RadioCable::Send(const CloneRadio::Bytes& bytes)
{
    for (const std::uint8_t byte : bytes) {
        m_toProgram.PassByte();
        if (!m_write(&byte, 1))
            return false;
    }
    return true;
}
