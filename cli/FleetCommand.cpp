/*
 * Turns the --port options of a fleet download into distinct ports, runs the download on all of
 * them and reports the outcome. TakeFleetPorts maps each given name through the port map read from
 * the ini and refuses two names that resolve to one device. RunFleetDownloadCommand takes those
 * ports, shows a progress line per radio while RunFleetDownload works, then prints a table or a
 * JSON array of the results. Notes, the hint about --no-backup and log write problems go to the
 * error output in either format.
 */
#include "FleetCommand.h"

#include "CommTexts.h"
#include "FleetLog.h"
#include "FleetProgress.h"
#include "JsonWriter.h"
#include "RadioTransfer.h"
#include "TarnSettings.h"
#include "TerminalRestore.h"
#include "TextTable.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

std::string PortName(const std::string& given, const RadioLine& line)
{
    // A name given as a path stays as given; a port number is shown as COM plus the line's number,
    // e.g. a line with portNumber 5 is named COM5.
    return given.starts_with('/') ? given : "COM" + std::to_string(line.portNumber);
}

// Where the device path leads, links followed, so that two names of one device are known as one.
std::string DeviceOf(const FleetPort& port)
{
    std::error_code error;
    // weakly_canonical follows links through the part of the path that exists; on error the path
    // is compared as given.
    const std::filesystem::path device = std::filesystem::weakly_canonical(port.DevicePath(), error);
    return error ? port.DevicePath() : device.string();
}

// The columns of the terminal the stream writes to; 0 when it is no terminal.
std::size_t TerminalWidth(const std::ostream& stream)
{
    // Only std::cout and std::cerr map to a descriptor; any other stream counts as no terminal.
    const int fd = &stream == &std::cout ? STDOUT_FILENO : &stream == &std::cerr ? STDERR_FILENO : -1;
    winsize size{};
    if (fd < 0 || !isatty(fd))
        return 0;
    // A terminal whose size cannot be read, or reads as zero columns, is taken as 80 wide.
    return ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

std::string OrDash(const std::string& text)
{
    // Empty cells of the table show a dash.
    return text.empty() ? "-" : text;
}

void WriteTable(std::ostream& out, const std::vector<FleetRadioResult>& results)
{
    std::vector<std::vector<std::string>> rows{{"PORT", "PRODUCT", "MMSI", "RESULT", "BACKUP"}};
    for (const FleetRadioResult& radio : results) {
        rows.push_back({radio.port, OrDash(ProductModelName(radio.productType)), OrDash(radio.mmsi),
                        OneLineMessage(radio), OrDash(radio.backup)});
    }
    WriteTextTable(out, rows);
}

void WriteJson(std::ostream& out, const std::vector<FleetRadioResult>& results)
{
    JsonWriter json(out);
    json.BeginArray();
    for (const FleetRadioResult& radio : results) {
        json.BeginObject();
        json.Field("port", radio.port);
        json.Field("device", radio.device);
        json.Field("product", ProductModelName(radio.productType));
        json.Field("mmsi", radio.mmsi);
        json.Field("succeeded", radio.result == 0);
        json.Field("result", radio.message.English());
        json.Field("backup", radio.backup);
        std::vector<std::string> notes;
        for (const ShownText& note : radio.notes)
            notes.push_back(note.English());
        json.Field("notes", std::span<const std::string>(notes));
        json.Field("logged", radio.logProblem.empty());
        json.EndObject();
    }
    json.EndArray();
}

// What the table does not show, on the error output: each radio's notes, the way out of a download
// that stopped for want of its backup, and a log that could not be written.
void ReportProblems(const CliContext& context, const std::vector<FleetRadioResult>& results, const FleetLog& log)
{
    // A set, so a log problem shared by several radios is reported only once.
    std::set<std::string> logProblems;
    bool stopped = false;
    for (const FleetRadioResult& radio : results) {
        for (const ShownText& note : radio.notes)
            context.err << radio.port << ": " << note.English() << '\n';
        // A radio counts as stopped when its English message equals the download-stopped text; the
        // hint below is printed once however many stopped.
        stopped = stopped || radio.message.English() == CommText::kDownloadStopped;
        if (!radio.logProblem.empty())
            logProblems.insert(radio.logProblem);
    }
    if (stopped)
        context.err << "To download without a backup, run the command again with --no-backup.\n";
    for (const std::string& problem : logProblems)
        context.err << "velmor-cli download: the fleet log " << log.Path() << " could not be written: " << problem
                    << '\n';
}

}  // namespace

std::optional<std::vector<FleetPort>> TakeFleetPorts(const ParsedArgs& args, const CliContext& context)
{
    const HPortMap portMap = HPortMap::FromEntries(ReadPortMapEntries(context.ini));
    std::vector<FleetPort> ports;
    // Ports are taken in the order given, and the first bad or duplicate one ends the parsing.
    for (const std::string& given : args.Values("--port")) {
        const std::optional<RadioLine> line = ParseRadioPort(given, portMap);
        if (!line) {
            context.err << "velmor-cli download: --port " << given
                        << " must be a COM port number (1 to 256) or a device path\n";
            return std::nullopt;
        }
        FleetPort port{PortName(given, *line), line->portNumber, line->portMap};
        // Each new port is compared by resolved device with every earlier one, e.g. a link and its
        // target given as two --port options are refused.
        const auto same = std::find_if(ports.begin(), ports.end(),
                                       [&](const FleetPort& other) { return DeviceOf(other) == DeviceOf(port); });
        if (same != ports.end()) {
            context.err << "velmor-cli download: --port " << same->name << " and --port " << port.name
                        << " lead to the same device " << DeviceOf(port) << '\n';
            return std::nullopt;
        }
        ports.push_back(std::move(port));
    }
    // Reached when no --port was given at all.
    if (ports.empty()) {
        context.err << "velmor-cli download: --port must be a COM port number (1 to 256) or a device path\n";
        return std::nullopt;
    }
    return ports;
}

int RunFleetDownloadCommand(const CliContext& context, const ParsedArgs& args, const std::vector<FleetPort>& ports,
                            std::uint32_t baudRate, const HImageModel& model)
{
    const bool json = args.Has("--json");
    // With --json the standard output holds the array alone, so progress goes to the error output.
    std::ostream& progress = json ? context.err : context.out;
    std::vector<std::string> names;
    for (const FleetPort& port : ports)
        names.push_back(port.name);
    const std::size_t width = TerminalWidth(progress);
    // TerminalWidth gives a nonzero width only for a terminal, so width > 0 chooses in-place
    // redrawing.
    FleetProgressLines lines(progress, width > 0, width, names);
    // Backups are made unless --no-backup is given.
    const FleetSettings fleet{baudRate, BackupFolderOf(args), !args.Has("--no-backup")};
    RestoreTerminalsOnEndingSignals();
    const std::vector<FleetRadioResult> results = RunFleetDownload(ports, model.Image(), model, fleet, context.lines,
                                                                   lines);

    const FleetLog log(fleet.backupFolder);
    if (json) {
        WriteJson(context.out, results);
    } else {
        context.out << '\n';
        WriteTable(context.out, results);
        // The log path is printed only when every radio's log entry was written; otherwise
        // ReportProblems names the path with the error.
        if (std::all_of(results.begin(), results.end(),
                        [](const FleetRadioResult& radio) { return radio.logProblem.empty(); }))
            context.out << "Log: " << log.Path() << '\n';
    }
    ReportProblems(context, results, log);
    // One radio that was not written makes the whole command exit with kExitFailure.
    const bool allWritten = std::all_of(results.begin(), results.end(),
                                        [](const FleetRadioResult& radio) { return radio.result == 0; });
    return allWritten ? kExitSuccess : kExitFailure;
}
