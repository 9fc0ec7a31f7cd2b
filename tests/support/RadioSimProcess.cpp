/*
 * Runs velmor-radio-sim as a child process, and attaches a request to it by mapping the request's
 * port number to the terminal path the simulator prints first.
 */
#include "RadioSimProcess.h"

#include "HCommRequest.h"

RadioSimProcess::RadioSimProcess(const std::vector<std::string>& arguments)
    : RadioSimProcess(VELMOR_RADIO_SIM, arguments)
{
}

RadioSimProcess::RadioSimProcess(const std::string& simulatorPath, const std::vector<std::string>& arguments)
    : m_simulator(simulatorPath, arguments)
{
}

void RadioSimProcess::Attach(HSerialPort&, HCommRequest& request)
{
    request.m_clPortMap.Assign(request.m_dwPortNumber, TerminalPath());
}
