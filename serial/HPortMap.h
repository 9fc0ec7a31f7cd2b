#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Maps a COM port number (1..256) onto a device path. An entry of its own wins (any terminal:
// /dev/serial/by-id/..., a pseudo-terminal); otherwise the fixed ranges apply: 1..32 are
// /dev/ttyS0..31, 33..64 /dev/ttyUSB0..31, 65..96 /dev/ttyACM0..31. Numbers above 96 have a
// device only through an entry.
class HPortMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // Takes the key/value pairs of the PortMap section of Velmor.ini: keys "COM<n>" (any case)
    // with a device path. Other keys, numbers outside 1..256 and empty paths are skipped.
    static HPortMap FromEntries(const std::vector<Entry>& entries);

    void Assign(unsigned portNumber, std::string devicePath);

    // The device of a port number; empty when the number has none.
    std::string DevicePath(unsigned portNumber) const;

    // The port numbers that have an entry of their own, with their devices.
    const std::map<unsigned, std::string>& Entries() const { return m_entries; }

    // The number that the fixed ranges give a device ("/dev/ttyUSB2" is 35); 0 for a device
    // outside them.
    static unsigned FixedPortNumberOf(const std::string& devicePath);

private:
    std::map<unsigned, std::string> m_entries;
};
