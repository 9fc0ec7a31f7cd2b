/*
 * Resolves COM numbers to device paths and back. Entries parsed from "COM<n>" keys win; otherwise
 * three fixed ranges of 32 numbers map onto the ttyS, ttyUSB and ttyACM families.
 * FixedPortNumberOf inverts only the fixed ranges, never the entries.
 */
#include "HPortMap.h"

#include <charconv>
#include <string_view>
#include <strings.h>

namespace {

struct FixedRange {
    unsigned first;
    const char* devicePrefix;
};

constexpr unsigned kRangeLength = 32;
// A number maps to its offset from the range's first number, for example COM35 is 35 - 33 = 2,
// /dev/ttyUSB2.
constexpr FixedRange kFixedRanges[] = {
    {1, "/dev/ttyS"},
    {33, "/dev/ttyUSB"},
    {65, "/dev/ttyACM"},
};

constexpr unsigned kLowestPort = 1;
constexpr unsigned kHighestPort = 256;

// The number of a "COM<n>" key, or 0 when the key is not one.
unsigned PortNumberOfKey(const std::string& key)
{
    constexpr std::size_t prefixLength = 3;
    // The key must be longer than "COM", whose match ignores case, so "com7" counts.
    if (key.size() <= prefixLength || strncasecmp(key.c_str(), "COM", prefixLength) != 0)
        return 0;
    unsigned number = 0;
    const char* first = key.data() + prefixLength;
    const char* last = key.data() + key.size();
    // from_chars must use every remaining character, so "COM7x" gives 0, as do 0 and numbers above
    // 256.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < kLowestPort || number > kHighestPort)
        return 0;
    return number;
}

}  // namespace

HPortMap HPortMap::FromEntries(const std::vector<Entry>& entries)
{
    HPortMap map;
    // Assign replaces, so a later duplicate number overwrites an earlier one.
    for (const auto& [key, path] : entries) {
        const unsigned number = PortNumberOfKey(key);
        if (number != 0 && !path.empty())
            map.Assign(number, path);
    }
    return map;
}

void HPortMap::Assign(unsigned portNumber, std::string devicePath)
{
    m_entries[portNumber] = std::move(devicePath);
}

std::string HPortMap::DevicePath(unsigned portNumber) const
{
    // An entry wins even for numbers beyond the fixed ranges; without one, 97 and above give an
    // empty path.
    if (const auto entry = m_entries.find(portNumber); entry != m_entries.end())
        return entry->second;
    for (const FixedRange& range : kFixedRanges) {
        if (portNumber >= range.first && portNumber < range.first + kRangeLength)
            return range.devicePrefix + std::to_string(portNumber - range.first);
    }
    return {};
}

unsigned HPortMap::FixedPortNumberOf(const std::string& devicePath)
{
    for (const FixedRange& range : kFixedRanges) {
        const std::string_view prefix(range.devicePrefix);
        if (!devicePath.starts_with(prefix))
            continue;
        unsigned index = 0;
        const char* first = devicePath.data() + prefix.size();
        const char* last = devicePath.data() + devicePath.size();
        const auto [end, error] = std::from_chars(first, last, index);
        // first != last rejects a bare prefix; an index of 32 or more, or trailing text, falls
        // through to the next range and finally to 0.
        if (first != last && error == std::errc() && end == last && index < kRangeLength)
            return range.first + index;
    }
    return 0;
}
