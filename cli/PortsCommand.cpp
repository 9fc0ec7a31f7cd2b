// velmor-cli ports [--json]: the COM ports of this machine, as the Configuration dialog of the
// desktop program finds them with the port map of Velmor.ini: one line per COM port (number,
// device, kind, why it is unusable, what the device says it is), then what puts right a port that
// a permission or another program keeps from use; or all of it as one JSON object.

#include "CliCommand.h"
#include "HByteStream.h"
#include "HComPortList.h"
#include "JsonWriter.h"
#include "TarnSettings.h"
#include "TextTable.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* KindName(int kind)
{
    switch (kind) {
    case kPortKindCable:
        return "cable";
    case kPortKindPresent:
        return "present";
    default:
        return "unusable";
    }
}

void WriteJson(std::ostream& out, const std::vector<HComPortEntry>& entries)
{
    JsonWriter json(out);
    json.BeginObject();
    json.Key("ports");
    json.BeginArray();
    for (const HComPortEntry& entry : entries) {
        const bool usable = entry.kind != kPortKindUnusable;
        json.BeginObject();
        json.Field("number", entry.number);
        json.Field("name", entry.name);
        json.Field("device", entry.devicePath);
        json.Field("kind", KindName(entry.kind));
        json.Field("problem", PortProblemName(entry.refusal.problem));
        json.Field("reason", usable ? std::string() : entry.ProblemLine());
        json.Field("description", entry.description);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteTable(std::ostream& out, const std::vector<HComPortEntry>& entries)
{
    std::vector<std::vector<std::string>> rows;
    for (const HComPortEntry& entry : entries) {
        const std::string problem = PortProblemName(entry.refusal.problem);
        rows.push_back(
            {entry.name, entry.devicePath, KindName(entry.kind), problem.empty() ? "-" : problem, entry.description});
    }
    WriteTextTable(out, rows);

    bool first = true;
    for (const HComPortEntry& entry : entries) {
        if (!IsFixablePortProblem(entry.refusal.problem))
            continue;
        out << (first ? "\n" : "") << entry.ProblemLine() << '\n';
        first = false;
    }
}

}  // namespace

int RunPortsCommand(const CliContext& context)
{
    bool json = false;
    for (const std::string& word : context.args) {
        if (word != "--json" || json) {
            context.err << "velmor-cli ports: unexpected argument '" << word << "'\n";
            return kExitUsage;
        }
        json = true;
    }
    HComPortList ports(context.lines.Ports(), HPortMap::FromEntries(ReadPortMapEntries(context.ini)));
    if (ports.Discover() < 0) {
        context.err << "velmor-cli ports: the system's list of serial devices (/sys/class/tty) cannot be read\n";
        return kExitFailure;
    }
    if (json)
        WriteJson(context.out, ports.Entries());
    else if (ports.Entries().empty())
        context.out << "No serial ports.\n";
    else
        WriteTable(context.out, ports.Entries());
    return kExitSuccess;
}
