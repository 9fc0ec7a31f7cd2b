/*
 * Turns the --port, --baud, --backup-dir and --no-backup options of a radio command into a
 * RadioLine and an optional RadioBackups, then runs the transfer with TransferProgress as its
 * observer. A command takes the options first, fills its request with PrepareRadioRequest, runs it
 * with RunRadioTransfer and then calls ReportBackups. ReportBackups reads the outcomes that
 * TransferProgress recorded through the same RadioBackups. TransferProgress draws either a bar
 * redrawn in place or plain lines, and it keeps each uploaded image and the image read before a
 * download as backups.
 */
#include "RadioTransfer.h"

#include "CommTexts.h"
#include "HTarnCommunication.h"
#include "ProgramFolder.h"
#include "TarnSettings.h"
#include "TerminalRestore.h"

#include <charconv>
#include <iostream>
#include <unistd.h>

namespace {

constexpr std::uint32_t kDefaultBaudRate = 9600;
constexpr int kBarWidth = 40;

// The whole text must be a number: "12x" stops at x and fails, an unsigned type rejects "-1", and
// a value too large for the type fails as out of range.
template<typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<RadioLine> ParseRadioPort(std::string_view text, const HPortMap& portMap)
{
    if (text.empty())
        return std::nullopt;
    RadioLine port;
    // A text starting with '/' is a device path bound to port number 1 in a fresh map, so the map
    // of Velmor.ini plays no part. A number such as "3" keeps that map to find its device.
    if (text.front() != '/') {
        const auto number = ParseNumber<std::uint32_t>(text);
        if (!number || *number < HSerialPort::kLowestPortNumber || *number > HSerialPort::kHighestPortNumber)
            return std::nullopt;
        port.portNumber = *number;
        port.portMap = portMap;
        return port;
    }
    port.portMap.Assign(port.portNumber, std::string(text));
    return port;
}

std::optional<std::uint32_t> ParseBaudRate(std::string_view text)
{
    // No --baud gives 9600; "0" is refused, as are non-numbers.
    if (text.empty())
        return kDefaultBaudRate;
    const auto rate = ParseNumber<std::uint32_t>(text);
    return rate && *rate > 0 ? rate : std::nullopt;
}

std::string BackupFolderOf(const ParsedArgs& args)
{
    const std::string folder = args.Value("--backup-dir");
    // An empty --backup-dir value falls back to the backup folder of the program's own folder.
    return folder.empty() ? BackupFolder(ProgramFolder(ExecutableFolder())) : folder;
}

bool BackupOptionsAgree(const ParsedArgs& args, std::string_view command, std::ostream& err)
{
    if (args.Has("--no-backup") && args.Has("--backup-dir")) {
        err << "velmor-cli " << command << ": give either --backup-dir or --no-backup\n";
        return false;
    }
    return true;
}

bool TakeBackupOptions(const ParsedArgs& args, std::string_view command, std::ostream& err,
                       std::unique_ptr<RadioBackups>& backups)
{
    if (!BackupOptionsAgree(args, command, err))
        return false;
    // With --no-backup, backups stays null, which RunRadioTransfer and ReportBackups take as no
    // backups at all.
    if (!args.Has("--no-backup"))
        backups = std::make_unique<RadioBackups>(BackupFolderOf(args));
    return true;
}

void TransferProgress::ShowStatus(const std::string& text)
{
    // Kept so that a later Redraw still shows the latest status after the bar.
    m_status = text;
    if (m_terminal)
        Redraw();
    else
        m_out << text << '\n' << std::flush;
}

void TransferProgress::SetProgressRange(int low, int high)
{
    m_low = low;
    m_high = high;
    m_position = low;
    // Reset so the first position of each new range prints a line even when it falls in the same
    // tenth as the last one shown.
    m_lastTenth = -1;
}

void TransferProgress::SetProgressPos(int position)
{
    m_position = position;
    if (m_terminal) {
        Redraw();
        return;
    }
    // Off a terminal only a change of tenth prints: percents 30 to 39 share tenth 3, so there is
    // at most one line for each ten percent.
    const int tenth = Percent() / 10;
    if (tenth != m_lastTenth) {
        m_lastTenth = tenth;
        m_out << Percent() << "%\n" << std::flush;
    }
}

void TransferProgress::Uploaded(const RadioImage& image, int productType)
{
    // The upload goes on whether or not the backup was written; the outcome stays in the backups
    // for ReportBackups.
    if (m_backups)
        m_backups->Keep(image, productType, BackupKind::Upload);
}

bool TransferProgress::RadioImageRead(const RadioImage& image, int productType)
{
    // Returning false is how a download stops before it writes when its backup failed; without
    // backups it always goes on.
    return !m_backups || m_backups->Keep(image, productType, BackupKind::BeforeDownload).result.Ok();
}

void TransferProgress::Finish()
{
    // Ends the bar's line only if one was drawn, so plain output gets no extra blank line.
    if (m_terminal && m_drawn)
        m_out << '\n' << std::flush;
    m_drawn = false;
}

int TransferProgress::Percent() const
{
    return ProgressPercent(m_low, m_high, m_position);
}

void TransferProgress::Redraw()
{
    // At 50 percent, 20 of the 40 places are '#' and 20 are '.'. \r returns to the start of the
    // line, and ESC [K erases whatever a longer earlier status left behind.
    const int filled = Percent() * kBarWidth / 100;
    m_out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << Percent() << "%  " << m_status
          << "\x1b[K" << std::flush;
    m_drawn = true;
}

std::optional<RadioLine> TakeLineOptions(const ParsedArgs& args, std::string_view command, const CliContext& context)
{
    // An empty --port value is refused by ParseRadioPort, so the port must be given. The baud rate
    // is checked only once the port is good, so one mistake is reported at a time.
    std::optional<RadioLine> line = ParseRadioPort(args.Value("--port"),
                                                   HPortMap::FromEntries(ReadPortMapEntries(context.ini)));
    if (!line) {
        context.err << "velmor-cli " << command << ": --port must be a COM port number (1 to 256) or a device path\n";
        return std::nullopt;
    }
    const std::optional<std::uint32_t> baudRate = TakeBaudOption(args, command, context);
    if (!baudRate)
        return std::nullopt;
    line->baudRate = *baudRate;
    return line;
}

std::optional<std::uint32_t> TakeBaudOption(const ParsedArgs& args, std::string_view command, const CliContext& context)
{
    const std::optional<std::uint32_t> baudRate = ParseBaudRate(args.Value("--baud"));
    if (!baudRate)
        context.err << "velmor-cli " << command << ": --baud must be a positive number\n";
    return baudRate;
}

void PrepareRadioRequest(HCommRequest& request, int event, const RadioLine& line, RadioImage& workImage,
                         RadioImage& documentImage)
{
    PrepareCommRequest(request, event, line.portNumber, line.portMap, line.baudRate, workImage, documentImage);
}

int RunRadioTransfer(const CliContext& context, HCommRequest& request, const HModelSettings& settings,
                     RadioBackups* backups)
{
    // Only the real standard output on a terminal gets the redrawn bar; any other stream, such as
    // a string stream, gets plain lines.
    const bool terminal = &context.out == &std::cout && isatty(STDOUT_FILENO);
    TransferProgress progress(context.out, terminal, backups);
    HTarnCommunication flows(progress, settings);
    flows.SetLineSource(context.lines);
    // Installed before the event runs, so a signal that ends the program mid-transfer still gives
    // the serial line its settings back.
    RestoreTerminalsOnEndingSignals();
    const int result = flows.RunEvent(request);
    // Called before returning so whatever the command prints next starts on a fresh line.
    progress.Finish();
    return result;
}

void ReportBackups(const CliContext& context, const RadioBackups* backups, const HCommRequest& request, int result)
{
    if (backups) {
        for (const RadioBackups::Outcome& outcome : backups->Outcomes()) {
            // Only backups that were written are listed, on the output; failed ones appear among
            // the TransferResultLines on the error output.
            if (outcome.result.Ok())
                context.out << "Backup: " << outcome.path << '\n';
        }
    }
    for (const ShownText& line : TransferResultLines(backups, request.RadioMayBePartlyWritten(result)))
        context.err << line.English() << '\n';
    // A download stopped because its backup could not be written gets the hint to run again with
    // --no-backup.
    if (request.m_message.text == CommText::kDownloadStopped)
        context.err << "To download without a backup, run the command again with --no-backup.\n";
}
