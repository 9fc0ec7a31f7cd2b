#pragma once

#include "ChildProcess.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// One run of velmor-radio-sim with the program's side of its terminal opened in raw mode.
class SimRun {
public:
    explicit SimRun(const std::vector<std::string>& arguments);
    ~SimRun();
    SimRun(const SimRun&) = delete;
    SimRun& operator=(const SimRun&) = delete;

    bool Started() const { return m_line >= 0; }
    const std::string& TerminalPath() const { return m_simulator.FirstLine(); }

    void Send(const Bytes& bytes) const;
    // Whatever arrives until `count` bytes are in or the line stays quiet for `quiet`.
    Bytes Receive(std::size_t count, std::chrono::milliseconds quiet = std::chrono::milliseconds(2000)) const;
    // Sends and reads back the cable's echo.
    Bytes SendAndReadEcho(const Bytes& bytes) const;

    // Closes the line and waits for the simulator to end; its exit status, -1 if it did not exit.
    int CloseAndWait();

private:
    ChildProcess m_simulator;
    int m_line = -1;
};

std::string SimulatorPath();
