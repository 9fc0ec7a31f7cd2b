#pragma once

class HCommRequest;
class HSerialPort;

// A radio for the flows to run against, set up with velmor-radio-sim's options: the simulator's
// process on a pseudo-terminal, or its radio on a line held in memory.
class SimulatedRadio {
public:
    virtual ~SimulatedRadio() = default;

    // False when the simulator refused its options.
    virtual bool Started() const = 0;
    // Points the port that runs the request at the radio's line.
    virtual void Attach(HSerialPort& port, HCommRequest& request) = 0;
    // The simulator's exit status once its session is over, or -1 when it did not end.
    virtual int Wait() = 0;
};
