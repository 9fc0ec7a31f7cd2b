#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// A program that runs beside the test and announces itself with its first lines of output, as the
// radio simulator does with the paths of its pseudo-terminals. If it is still running when the
// object goes, it is ended with SIGTERM.
class ChildProcess {
public:
    // Starts `program` with `arguments` and reads the first `announced` lines it prints; its
    // standard output is closed after them.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, std::size_t announced = 1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Without its newline; empty when the program did not start or printed no line.
    const std::string& FirstLine() const { return m_lines.front(); }
    // The announced lines, each without its newline; a line not printed is empty.
    const std::vector<std::string>& Lines() const { return m_lines; }

    // Waits for the program to end by itself; its exit status, or -1 when it did not exit.
    int Wait();
    // Sends the signal and waits for the program to end; the signal that ended it, or 0 when it
    // ended otherwise.
    int EndBySignal(int signal);

private:
    pid_t m_pid = -1;
    std::vector<std::string> m_lines;
};

// A program run to its end: its exit status (-1 when it did not start or did not exit) and what
// it wrote to its standard output and error.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` to its end, its standard output and error going to the files
// at `outPath` and `errPath`, which stay in place; what went to a device is not read back.
ProgramRun RunToEnd(const std::string& program, const std::vector<std::string>& arguments, const std::string& outPath,
                    const std::string& errPath);
