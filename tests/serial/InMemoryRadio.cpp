/*
 * Builds the simulator's radio from command-line options on an in-memory line. The options are
 * parsed and the image prepared as the simulator does. The radio's cable then sends its output
 * onto the line for the program to read. The line calls Receive, Quiet and HangUp, which pass
 * bytes, the line's time and the hang-up on to cable and radio. If setup fails, neither exists,
 * those calls do nothing and Wait reports kSimExitSetupError.
 */
#include "InMemoryRadio.h"

#include "HCommRequest.h"
#include "HSerialPort.h"
#include "SimSession.h"

InMemoryRadio::InMemoryRadio(const std::vector<std::string>& arguments)
{
    // The program name comes first, so the parser sees the layout of a real command line.
    std::vector<const char*> argv{"velmor-radio-sim"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::string error;
    RadioImage image{};
    if (!ParseSimOptions(static_cast<int>(argv.size()), argv.data(), m_options, error) ||
        !PrepareSimImage(m_options, image, error))
        return;
    m_radio.emplace(image, m_options.radio);
    // The cable reads time from the line's clock, and its output goes onto the line, where the
    // program reads it; the sink reports every send as successful.
    m_cable.emplace(
        *m_radio, m_options.echo, 0, [this] { return m_line.Now(); },
        [this](const std::uint8_t* bytes, std::size_t count) {
            m_line.Send(bytes, count);
            return true;
        });
}

void InMemoryRadio::Attach(HSerialPort& port, HCommRequest& request)
{
    port.SetLineSource(m_line);
    // The request's port number is mapped to the line's device path, so the port opens this line.
    request.m_clPortMap.Assign(request.m_dwPortNumber, InMemoryLine::kDevicePath);
}

int InMemoryRadio::Wait()
{
    std::string error;
    return m_radio ? FinishSimSession(*m_radio, m_options, error) : kSimExitSetupError;
}

void InMemoryRadio::Receive(std::uint8_t byte)
{
    if (m_cable)
        m_cable->Deliver({byte});
}

void InMemoryRadio::Quiet()
{
    if (m_cable)
        m_cable->Quiet(m_line.Now());
}

void InMemoryRadio::HangUp()
{
    if (m_radio)
        m_radio->OnHangUp();
}
