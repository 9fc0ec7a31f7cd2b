#pragma once

#include "HPortMap.h"
#include "HPortSource.h"
#include "PortProblem.h"

#include <string>
#include <vector>

// Kinds of a listed COM port.
inline constexpr int kPortKindUnusable = 0;
inline constexpr int kPortKindPresent = 1;
inline constexpr int kPortKindCable = 2;  // its device names the programming cable

struct HComPortEntry {
    int number = 0;
    int kind = kPortKindUnusable;
    std::string name;         // "COM" and the number
    std::string devicePath;   // what the number opens
    std::string description;  // what the device says it is; empty when it says nothing
    PortRefusal refusal;      // why an unusable port cannot be used

    // What tells the user why the port cannot be used (its device path when it can), in parts
    // and on one line.
    std::vector<ShownText> ProblemParts() const;
    std::string ProblemLine() const;
};

// The COM ports of the system, sorted by number, at most 64. A port is a serial device with
// hardware behind it, or a device that the port map names; it takes the number of its port map
// entry, or else the number of the fixed ranges (a device with neither is left out). A port is
// usable when the rules of PortAdmission let it in and it opens now; a console or a port that
// another program holds is never opened. It carries the cable when its device's names mention
// "KTU-42" in any case. The count is -1 when the system's device list cannot be read, and no port is listed then.
class HComPortList {
public:
    static constexpr int kMaxEntries = 64;

    // The source must outlive the list.
    HComPortList(const HPortSource& source, HPortMap portMap);

    int Discover();
    int Count() const { return m_count; }
    // The kind of a listed port; unusable for 0 and for numbers not in the list.
    int GetPortKind(int portNumber) const;

    const std::vector<HComPortEntry>& Entries() const { return m_entries; }
    const HComPortEntry* Find(int portNumber) const;
    // The first port left out for a reason the user can put right; null when there is none.
    const HComPortEntry* FirstFixableProblem() const;
    // Why the port number cannot be used now, on one line; empty when it is offered, or when the
    // system's device list cannot be read.
    ShownText WhyUnusable(int portNumber) const;

private:
    struct Candidate;
    std::vector<Candidate> Candidates(const std::vector<HSerialDevice>& devices) const;
    HComPortEntry Tested(const Candidate& candidate) const;

    const HPortSource& m_source;
    HPortMap m_portMap;
    std::vector<HComPortEntry> m_entries;
    int m_count = 0;
};
