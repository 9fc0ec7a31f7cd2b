#include "HComPortList.h"

#include "PortAdmission.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace {

constexpr std::string_view kCableMark = "ktu-42";

bool MentionsCable(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find(kCableMark) != std::string::npos;
}

bool CarriesCable(const HSerialDevice* device, const std::string& devicePath)
{
    if (MentionsCable(devicePath))
        return true;
    if (!device)
        return false;
    const auto& names = device->byIdNames;
    return MentionsCable(device->manufacturer) || MentionsCable(device->product) ||
        MentionsCable(device->interfaceName) || std::any_of(names.begin(), names.end(), MentionsCable);
}

// The maker, product and interface strings without repeating one that the others hold; a
// device without them is known by its by-id name, or as what it is.
std::string DescriptionOf(const HSerialDevice* device, const std::string& kernelName)
{
    if (!device)
        return kernelName.starts_with("pts/") ? "pseudo-terminal" : "";
    std::string text;
    for (const std::string* part : {&device->manufacturer, &device->product, &device->interfaceName}) {
        if (part->empty() || text.find(*part) != std::string::npos)
            continue;
        if (!text.empty())
            text += ' ';
        text += *part;
    }
    if (text.empty())
        text = device->byIdNames.empty() ? "serial port" : device->byIdNames.front();
    return text;
}

const HSerialDevice* FindDevice(const std::vector<HSerialDevice>& devices, const std::string& kernelName)
{
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const HSerialDevice& device) { return device.kernelName == kernelName; });
    return found == devices.end() ? nullptr : &*found;
}

}  // namespace

// A port before its open test.
struct HComPortList::Candidate {
    unsigned number;
    std::string devicePath;
    std::string kernelName;
    const HSerialDevice* device;  // null when the path leads to no listed device
};

std::vector<ShownText> HComPortEntry::ProblemParts() const
{
    return refusal.Parts(devicePath);
}

std::string HComPortEntry::ProblemLine() const
{
    return refusal.Line(devicePath);
}

HComPortList::HComPortList(const HPortSource& source, HPortMap portMap)
    : m_source(source), m_portMap(std::move(portMap))
{
}

int HComPortList::Discover()
{
    m_entries.clear();
    const auto devices = m_source.SerialDevices();
    if (!devices) {
        m_count = -1;
        return m_count;
    }
    std::vector<Candidate> candidates = Candidates(*devices);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.number < b.number; });
    if (candidates.size() > kMaxEntries)
        candidates.resize(kMaxEntries);
    for (const Candidate& candidate : candidates)
        m_entries.push_back(Tested(candidate));
    m_count = static_cast<int>(m_entries.size());
    return m_count;
}

// The port map's entries come first: a device one of them names keeps that number only, and a
// number it takes is no longer a fixed range's.
std::vector<HComPortList::Candidate> HComPortList::Candidates(const std::vector<HSerialDevice>& devices) const
{
    std::vector<Candidate> candidates;
    std::set<std::string> mapped;
    for (const auto& [number, path] : m_portMap.Entries()) {
        const std::string kernelName = m_source.KernelNameOf(path);
        candidates.push_back({number, path, kernelName, FindDevice(devices, kernelName)});
        mapped.insert(kernelName);
    }
    for (const HSerialDevice& device : devices) {
        const unsigned number = HPortMap::FixedPortNumberOf(device.devicePath);
        if (number != 0 && !mapped.contains(device.kernelName) && !m_portMap.Entries().contains(number))
            candidates.push_back({number, device.devicePath, device.kernelName, &device});
    }
    return candidates;
}

// A console, or a port another program holds, is never opened: clearing its DTR or purging it
// would disturb the system or that program.
HComPortEntry HComPortList::Tested(const Candidate& candidate) const
{
    HComPortEntry entry;
    entry.number = static_cast<int>(candidate.number);
    entry.name = "COM" + std::to_string(candidate.number);
    entry.devicePath = candidate.devicePath;
    entry.description = DescriptionOf(candidate.device, candidate.kernelName);
    entry.refusal = RefusalBeforeOpening(m_source, candidate.devicePath);
    if (!entry.refusal.Refused())
        entry.refusal = RefusalOfOpenError(m_source, candidate.devicePath, m_source.TryOpen(candidate.devicePath));
    if (!entry.refusal.Refused())
        entry.kind = CarriesCable(candidate.device, candidate.devicePath) ? kPortKindCable : kPortKindPresent;
    return entry;
}

int HComPortList::GetPortKind(int portNumber) const
{
    const HComPortEntry* entry = Find(portNumber);
    return entry ? entry->kind : kPortKindUnusable;
}

const HComPortEntry* HComPortList::Find(int portNumber) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [portNumber](const HComPortEntry& entry) { return entry.number == portNumber; });
    return found == m_entries.end() ? nullptr : &*found;
}

const HComPortEntry* HComPortList::FirstFixableProblem() const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [](const HComPortEntry& entry) {
        return IsFixablePortProblem(entry.refusal.problem);
    });
    return found == m_entries.end() ? nullptr : &*found;
}

// A number that the list leaves out is one without a device, or whose device has no hardware.
// Without the system's device list nothing can be told here; the opening of the port still
// applies its rules.
ShownText HComPortList::WhyUnusable(int portNumber) const
{
    if (m_count < 0)
        return {};
    if (const HComPortEntry* entry = Find(portNumber))
        return entry->kind == kPortKindUnusable ? entry->refusal.Shown(entry->devicePath) : ShownText();
    const std::string devicePath = m_portMap.DevicePath(static_cast<unsigned>(std::max(portNumber, 0)));
    if (devicePath.empty())
        return {kPortTextContext,
                VELMOR_TEXT("SerialPort", "COM%1 names no device"),
                {ShownValue(std::to_string(portNumber))}};
    return PortRefusal{PortProblem::NoSuchDevice}.Shown(devicePath);
}
