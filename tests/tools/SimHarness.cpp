/*
 * Gives tests the program's end of a simulator's pseudo-terminal: a raw-mode open, writes that
 * loop until done, and reads that stop on a byte count or a quiet spell. SimRun starts the
 * simulator and opens the terminal whose path it prints first. CloseAndWait closes that terminal
 * before waiting, so the simulator sees the hang-up first.
 */
#include "SimHarness.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

int OpenRaw(const std::string& path)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
    const int line = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (line < 0)
        return -1;
    termios settings{};
    tcgetattr(line, &settings);
    // Raw mode stops echo, line buffering and control-character handling, so every protocol byte
    // passes unchanged.
    cfmakeraw(&settings);
    tcsetattr(line, TCSANOW, &settings);
    return line;
}

}  // namespace

std::string SimulatorPath()
{
    return VELMOR_RADIO_SIM;
}

SimTerminal::SimTerminal(const std::string& path) : m_line(path.empty() ? -1 : OpenRaw(path)) {}

SimTerminal::~SimTerminal()
{
    Close();
}

void SimTerminal::Close()
{
    if (m_line >= 0)
        close(m_line);
    m_line = -1;
}

void SimTerminal::Send(const Bytes& bytes) const
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A failed or zero-length write gives up quietly, and the missing bytes then show as a
        // short echo.
        const ssize_t written = write(m_line, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

Bytes SimTerminal::Receive(std::size_t count, std::chrono::milliseconds quiet) const
{
    Bytes received;
    while (received.size() < count) {
        pollfd request{m_line, POLLIN, 0};
        // A poll timeout or error ends the read early, so fewer than count bytes means the line
        // stayed quiet for the whole interval.
        if (poll(&request, 1, static_cast<int>(quiet.count())) <= 0 || (request.revents & POLLIN) == 0)
            break;
        std::array<std::uint8_t, 256> buffer{};
        // It never reads more than is still wanted, so any extra bytes stay for the next call.
        const ssize_t got = read(m_line, buffer.data(), std::min(buffer.size(), count - received.size()));
        if (got <= 0)
            break;
        received.insert(received.end(), buffer.begin(), buffer.begin() + got);
    }
    return received;
}

Bytes SimTerminal::SendAndReadEcho(const Bytes& bytes) const
{
    Send(bytes);
    return Receive(bytes.size());
}

SimRun::SimRun(const std::vector<std::string>& arguments)
    : m_simulator(SimulatorPath(), arguments), m_terminal(TerminalPath())
{
}

int SimRun::CloseAndWait()
{
    m_terminal.Close();
    return m_simulator.Wait();
}
