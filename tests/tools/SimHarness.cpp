#include "SimHarness.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string ReadFirstLine(int descriptor)
{
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n')
        line += character;
    return line;
}

int OpenRaw(const std::string& path)
{
    const int line = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (line < 0)
        return -1;
    termios settings{};
    tcgetattr(line, &settings);
    cfmakeraw(&settings);
    tcsetattr(line, TCSANOW, &settings);
    return line;
}

}  // namespace

std::string SimulatorPath()
{
    return VELMOR_RADIO_SIM;
}

SimRun::SimRun(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{SimulatorPath()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(output[0]);
        return;
    }
    m_terminalPath = ReadFirstLine(output[0]);
    close(output[0]);
    if (!m_terminalPath.empty())
        m_line = OpenRaw(m_terminalPath);
}

SimRun::~SimRun()
{
    if (m_line >= 0)
        close(m_line);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

void SimRun::Send(const Bytes& bytes) const
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(m_line, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

Bytes SimRun::Receive(std::size_t count, std::chrono::milliseconds quiet) const
{
    Bytes received;
    while (received.size() < count) {
        pollfd request{m_line, POLLIN, 0};
        if (poll(&request, 1, static_cast<int>(quiet.count())) <= 0 || (request.revents & POLLIN) == 0)
            break;
        std::array<std::uint8_t, 256> buffer{};
        const ssize_t got = read(m_line, buffer.data(), std::min(buffer.size(), count - received.size()));
        if (got <= 0)
            break;
        received.insert(received.end(), buffer.begin(), buffer.begin() + got);
    }
    return received;
}

Bytes SimRun::SendAndReadEcho(const Bytes& bytes) const
{
    Send(bytes);
    return Receive(bytes.size());
}

int SimRun::CloseAndWait()
{
    if (m_line >= 0)
        close(m_line);
    m_line = -1;
    int status = 0;
    if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid)
        return -1;
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
