/*
 * Starts test programs with posix_spawn in two ways. ChildProcess keeps a program running while
 * reading its first announced lines through a pipe, and RunToEnd runs one to the end with standard
 * output and error sent to files. Spawn builds the argument vector both share, and WaitForExit
 * turns a wait status into an exit code. A ChildProcess keeps its pid until Wait or EndBySignal
 * reaps it, which sets m_pid to -1 so the destructor does nothing; otherwise the destructor sends
 * SIGTERM and reaps.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program's id, or -1 when it did not start.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments,
            const posix_spawn_file_actions_t& actions)
{
    // argv points into words, so words must outlive posix_spawn. The program string is both
    // argv[0] and the path spawned, with no PATH search.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// The exit status of the program, or -1 when it did not exit.
int WaitForExit(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadLine(int descriptor)
{
    std::string line;
    char character = 0;
    // Reads one byte at a time so nothing past the newline is taken from the pipe; end of file or
    // a failed read ends the line early.
    while (read(descriptor, &character, 1) == 1 && character != '\n')
        line += character;
    return line;
}

// A device (/dev/full, which reads as endless zeros) is not read back.
std::string ReadText(const std::string& path)
{
    std::error_code error;
    // The error_code overload returns false instead of throwing when the path is missing.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments, std::size_t announced)
    : m_lines(std::max<std::size_t>(announced, 1))
{
    int output[2];
    if (pipe(output) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child's stdout becomes the pipe's write end, and the child closes its copy of the read
    // end.
    posix_spawn_file_actions_addclose(&actions, output[0]);
    m_pid = Spawn(program, arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end before reading, so a read sees end of file once the child
    // closes stdout or exits instead of blocking.
    close(output[1]);
    for (std::string& line : m_lines) {
        // When the spawn failed, every line stays empty and nothing is read.
        if (m_pid > 0)
            line = ReadLine(output[0]);
    }
    close(output[0]);
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

int ChildProcess::Wait()
{
    if (m_pid <= 0)
        return -1;
    const int exitCode = WaitForExit(m_pid);
    // Reset so the destructor does not signal a pid that has already been reaped.
    m_pid = -1;
    return exitCode;
}

int ChildProcess::EndBySignal(int signal)
{
    if (m_pid <= 0 || kill(m_pid, signal) != 0)
        return 0;
    int status = 0;
    const bool ended = waitpid(m_pid, &status, 0) == m_pid;
    m_pid = -1;
    // 0 when kill or waitpid failed or the program ended without a signal.
    return ended && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

ProgramRun RunToEnd(const std::string& program, const std::vector<std::string>& arguments, const std::string& outPath,
                    const std::string& errPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = Spawn(program, arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (pid > 0)
        run.exitCode = WaitForExit(pid);
    // The files are read whether or not the program started.
    run.out = ReadText(outPath);
    run.err = ReadText(errPath);
    return run;
}
