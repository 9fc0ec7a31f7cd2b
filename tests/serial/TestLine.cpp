/*
 * Opens the master side of a pseudo-terminal and keeps the path of its slave side, so a port under
 * test can open that path while the test writes and reads the master directly. Send writes until
 * every byte is out. Receive polls against a single deadline. StartEcho runs a thread that reads
 * the master one byte at a time, writes each byte back and records it under the mutex that
 * EchoedBytes also takes. StopEcho has to run before the master is closed, and the destructor
 * calls them in that order.
 */
#include "TestLine.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

TestLine::TestLine()
{
    // O_NOCTTY stops the terminal from becoming the test's controlling terminal, and O_CLOEXEC
    // keeps the descriptor out of any program the test starts.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return;
    // grantpt and unlockpt must both succeed before the slave can be opened. On any failure
    // m_master goes back to -1, which IsReady reports, and m_devicePath stays empty.
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname(m_master) == nullptr) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_devicePath = ptsname(m_master);
}

TestLine::~TestLine()
{
    // The echo thread reads and writes m_master, so it is joined before the descriptor is closed.
    StopEcho();
    if (m_master >= 0)
        close(m_master);
}

HPortMap TestLine::PortMap(unsigned portNumber) const
{
    HPortMap map;
    map.Assign(portNumber, m_devicePath);
    return map;
}

// The two sides of a pseudo-terminal share the settings of the port's side.
termios TestLine::Settings() const
{
    termios settings{};
    tcgetattr(m_master, &settings);
    return settings;
}

void TestLine::Send(const Bytes& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A short write leaves the rest for the next pass, and EINTR or EAGAIN simply retries. Any
        // other failure ends the loop and leaves the remaining bytes unsent.
        const ssize_t written = write(m_master, bytes.data() + sent, bytes.size() - sent);
        if (written <= 0 && errno != EINTR && errno != EAGAIN)
            return;
        if (written > 0)
            sent += static_cast<std::size_t>(written);
    }
}

Bytes TestLine::Receive(std::size_t count, std::chrono::milliseconds wait)
{
    // One deadline covers the whole call, so several partial reads share the wait rather than each
    // getting a fresh one.
    const auto limit = std::chrono::steady_clock::now() + wait;
    Bytes received;
    while (received.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit -
                                                                                std::chrono::steady_clock::now());
        pollfd entry{m_master, POLLIN, 0};
        // The loop stops at the deadline, on a poll timeout or error, or when the master reports
        // something other than readable data. Whatever arrived so far is returned, which may be
        // fewer than count bytes.
        if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0 || !(entry.revents & POLLIN))
            break;
        std::uint8_t buffer[256];
        // Each read asks only for what is still missing, so the result never exceeds count. For
        // example, count 300 reads up to 256 bytes and then up to 44.
        const ssize_t got = read(m_master, buffer, std::min(sizeof buffer, count - received.size()));
        if (got <= 0)
            break;
        received.insert(received.end(), buffer, buffer + got);
    }
    return received;
}

void TestLine::StartEcho()
{
    m_stopEcho = false;
    m_echoThread = std::thread([this] { EchoLoop(); });
}

void TestLine::StopEcho()
{
    m_stopEcho = true;
    if (m_echoThread.joinable())
        m_echoThread.join();
}

Bytes TestLine::EchoedBytes() const
{
    std::lock_guard guard(m_mutex);
    return m_echoed;
}

void TestLine::EchoLoop()
{
    // The flag is checked after every poll of at most 20 ms, so StopEcho waits about that long for
    // the join.
    while (!m_stopEcho) {
        pollfd entry{m_master, POLLIN, 0};
        // While nobody holds the terminal open the master reports a hang-up: wait, do not spin.
        if (poll(&entry, 1, 20) <= 0 || !(entry.revents & POLLIN)) {
            if (entry.revents & POLLHUP)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        std::uint8_t byte = 0;
        if (read(m_master, &byte, 1) != 1)
            continue;
        // The byte is recorded even if writing it back fails.
        Send({byte});
        std::lock_guard guard(m_mutex);
        m_echoed.push_back(byte);
    }
}
