#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The master side of a pseudo-terminal in raw mode; the program under test opens the slave
// side as its serial port.
class PseudoTerminal {
public:
    enum class WaitResult { Readable, Quiet, HungUp, Failed };

    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // False with a message in `error` when the terminal cannot be set up.
    bool Open(std::string& error);
    const std::string& SlavePath() const { return m_slavePath; }

    // HungUp: the other side has closed the slave (after having opened it).
    WaitResult WaitReadable(std::chrono::milliseconds timeout) const;
    // Appends whatever is waiting to `bytes`; false when the other side has hung up.
    bool Read(std::vector<std::uint8_t>& bytes) const;
    // False when the bytes cannot be delivered.
    bool Write(const std::uint8_t* bytes, std::size_t count) const;

private:
    int m_master = -1;
    std::string m_slavePath;
};
