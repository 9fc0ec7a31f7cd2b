#pragma once

#include "HByteStream.h"
#include "InMemoryRadio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Several radios of the simulator, each on a line held in memory of its own and found at a device
// path of its own, for a fleet download whose radios run at once on threads of their own. Each
// line keeps its own clock, which moves only while the port on it waits: the clock of this source
// is the clock of the line that the calling thread opened last.
class InMemoryRadios : public HLineSource, private HLinkClock {
public:
    // A radio with the simulator's options at the device path (Started says whether it took them).
    InMemoryRadio& Add(const std::string& devicePath, const std::vector<std::string>& options);
    InMemoryRadio& At(const std::string& devicePath) { return *m_radios.at(devicePath); }

    // The facts that admit the devices; this machine's unless set. The source must outlive this.
    void UsePorts(const HPortSource& ports) { m_ports = &ports; }

    const HPortSource& Ports() const override { return *m_ports; }
    // The line of the radio at the path; nullptr with ENOENT for any other path.
    std::unique_ptr<HByteStream> OpenLine(const std::string& devicePath, int& error) override;
    HLinkClock& Clock() override { return *this; }

private:
    TimePoint Now() const override;
    void SleepFor(std::chrono::milliseconds duration) override;

    std::map<std::string, std::unique_ptr<InMemoryRadio>> m_radios;
    const HPortSource* m_ports = &ThisMachinePorts();
};
