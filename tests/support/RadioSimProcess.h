#pragma once

#include "ChildProcess.h"
#include "SimulatedRadio.h"

#include <string>
#include <vector>

// One run of velmor-radio-sim: started with its options, it serves one session on the
// pseudo-terminal whose path it prints first, and ends by itself after it.
class RadioSimProcess : public SimulatedRadio {
public:
    // simulatorPath: the program; arguments: its options.
    RadioSimProcess(const std::string& simulatorPath, const std::vector<std::string>& arguments);
    explicit RadioSimProcess(const std::vector<std::string>& arguments);  // the built simulator

    bool Started() const override { return !TerminalPath().empty(); }
    const std::string& TerminalPath() const { return m_simulator.FirstLine(); }
    // Maps the request's port number to the terminal.
    void Attach(HSerialPort& port, HCommRequest& request) override;

    // Waits for the simulator to end by itself; its exit status, or -1 when it did not exit.
    int Wait() override { return m_simulator.Wait(); }

private:
    ChildProcess m_simulator;
};
