#pragma once

#include "ChildProcess.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The program's side of a simulator's terminal, opened in raw mode.
class SimTerminal {
public:
    explicit SimTerminal(const std::string& path);
    ~SimTerminal();
    SimTerminal(const SimTerminal&) = delete;
    SimTerminal& operator=(const SimTerminal&) = delete;

    bool IsOpen() const { return m_line >= 0; }
    void Send(const Bytes& bytes) const;
    // Whatever arrives until `count` bytes are in or the line stays quiet for `quiet`.
    Bytes Receive(std::size_t count, std::chrono::milliseconds quiet = std::chrono::milliseconds(2000)) const;
    // Sends and reads back the cable's echo.
    Bytes SendAndReadEcho(const Bytes& bytes) const;
    void Close();

private:
    int m_line = -1;
};

// One run of velmor-radio-sim with the program's side of its (first) terminal opened in raw mode.
class SimRun {
public:
    explicit SimRun(const std::vector<std::string>& arguments);

    bool Started() const { return m_terminal.IsOpen(); }
    const std::string& TerminalPath() const { return m_simulator.FirstLine(); }

    void Send(const Bytes& bytes) const { m_terminal.Send(bytes); }
    Bytes Receive(std::size_t count, std::chrono::milliseconds quiet = std::chrono::milliseconds(2000)) const
    {
        return m_terminal.Receive(count, quiet);
    }
    Bytes SendAndReadEcho(const Bytes& bytes) const { return m_terminal.SendAndReadEcho(bytes); }

    // Closes the line and waits for the simulator to end; its exit status, -1 if it did not exit.
    int CloseAndWait();

private:
    ChildProcess m_simulator;
    SimTerminal m_terminal;
};

std::string SimulatorPath();
