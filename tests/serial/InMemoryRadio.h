#pragma once

#include "CloneRadio.h"
#include "InMemoryLine.h"
#include "RadioCable.h"
#include "SimOptions.h"
#include "SimulatedRadio.h"

#include <optional>
#include <string>
#include <vector>

// velmor-radio-sim's radio and cable on a line held in memory: the same options, state machine,
// echo, faults and exit status, with the radio's timers on the line's clock. Two options of the
// simulator have no meaning here: bytes cross at once whatever --baud says, and --time-limit-s,
// which guards real time, never ends a session.
class InMemoryRadio : public SimulatedRadio, private InMemoryLine::FarEnd {
public:
    explicit InMemoryRadio(const std::vector<std::string>& arguments);

    bool Started() const override { return m_radio.has_value(); }
    // Gives the port this radio's line and maps the request's port number to it.
    void Attach(HSerialPort& port, HCommRequest& request) override;
    // The session is over once the port has closed the line: the status follows at once.
    int Wait() override;
    // The line to this radio, for a port that finds it at InMemoryLine::kDevicePath.
    InMemoryLine& Line() { return m_line; }

private:
    void Receive(std::uint8_t byte) override;
    void Quiet() override;
    void HangUp() override;

    SimOptions m_options;
    InMemoryLine m_line{*this};
    std::optional<CloneRadio> m_radio;
    std::optional<RadioCable> m_cable;
};
