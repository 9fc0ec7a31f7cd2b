/*
 * Runs the simulator as a child process with its standard output on a pipe. The first line the
 * child prints is read as its terminal path. Wait reaps the child and gives its exit status. The
 * destructor sends SIGTERM to a child that was never waited for. A failed pipe or spawn leaves the
 * path empty, so Started is false.
 */
#include "RadioSimProcess.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads one byte at a time so nothing past the newline is consumed; on end of file or an error it
// returns what it has, which may be empty.
std::string ReadFirstLine(int descriptor)
{
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n')
        line += character;
    return line;
}

}  // namespace

RadioSimProcess::RadioSimProcess(const std::vector<std::string>& arguments)
    : RadioSimProcess(VELMOR_RADIO_SIM, arguments)
{
}

RadioSimProcess::RadioSimProcess(const std::string& simulatorPath, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{simulatorPath};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers point into words, which must outlive the spawn; posix_spawn needs the trailing
    // nullptr to end the list.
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
    // The parent closes its write end, so if the child exits without a newline the read sees end
    // of file instead of waiting forever.
    close(output[1]);
    if (spawned != 0)
        m_pid = -1;
    else
        m_terminalPath = ReadFirstLine(output[0]);
    close(output[0]);
}

RadioSimProcess::~RadioSimProcess()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

int RadioSimProcess::Wait()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    const pid_t ended = waitpid(m_pid, &status, 0);
    // m_pid is reset so the destructor does not signal a process already reaped.
    m_pid = -1;
    // A child ended by a signal, or a failed waitpid, gives -1.
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
