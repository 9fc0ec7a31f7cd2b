#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// One run of velmor-radio-sim: started with its options, it serves one session on the
// pseudo-terminal whose path it prints first, and ends by itself after it.
class RadioSimProcess {
public:
    // simulatorPath: the program; arguments: its options.
    RadioSimProcess(const std::string& simulatorPath, const std::vector<std::string>& arguments);
    explicit RadioSimProcess(const std::vector<std::string>& arguments);  // the built simulator
    ~RadioSimProcess();
    RadioSimProcess(const RadioSimProcess&) = delete;
    RadioSimProcess& operator=(const RadioSimProcess&) = delete;

    bool Started() const { return !m_terminalPath.empty(); }
    const std::string& TerminalPath() const { return m_terminalPath; }

    // Waits for the simulator to end by itself; its exit status, or -1 when it did not exit.
    int Wait();

private:
    pid_t m_pid = -1;
    std::string m_terminalPath;
};
