#pragma once

#include "HPortMap.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The far end of a pseudo-terminal, played by a test: the port under test opens the terminal
// through a port map entry, and the test reads and writes the other side directly, or lets a
// thread echo every byte as the cable does.
class TestLine {
public:
    TestLine();
    ~TestLine();
    TestLine(const TestLine&) = delete;
    TestLine& operator=(const TestLine&) = delete;

    bool IsReady() const { return m_master >= 0; }
    const std::string& DevicePath() const { return m_devicePath; }
    // A port map that sends the given port number to this terminal.
    HPortMap PortMap(unsigned portNumber = 1) const;
    // The terminal settings of the port's side, as whoever opens it finds them.
    termios Settings() const;

    void Send(const Bytes& bytes);
    // Whatever arrives until `count` bytes are in or `wait` passes.
    Bytes Receive(std::size_t count, std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

    void StartEcho();
    void StopEcho();
    Bytes EchoedBytes() const;

private:
    void EchoLoop();

    int m_master = -1;
    std::string m_devicePath;
    std::thread m_echoThread;
    std::atomic<bool> m_stopEcho{false};
    mutable std::mutex m_mutex;
    Bytes m_echoed;
};
