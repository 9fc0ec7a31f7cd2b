#pragma once

#include "CliCommand.h"
#include "CommandLine.h"
#include "HCommObserver.h"
#include "HCommRequest.h"
#include "ModelSettings.h"
#include "RadioBackups.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The serial line of a radio command: a COM port number (mapped onto its device by the port map
// of Velmor.ini and the fixed ranges, as the desktop program does) or a device path, and the baud
// rate.
struct RadioLine {
    std::uint32_t portNumber = 1;
    HPortMap portMap;
    std::uint32_t baudRate = 9600;
};

// "3" (through the port map) or "/dev/ttyUSB0" (baud rate left as it is); nothing for an empty
// text or a number outside 1..256.
std::optional<RadioLine> ParseRadioPort(std::string_view text, const HPortMap& portMap);
// The baud rate of --baud; 9600 when the option was not given, nothing for a bad number.
std::optional<std::uint32_t> ParseBaudRate(std::string_view text);

// The baud rate of --baud (9600 without it); nothing after telling the user that it is wrong.
std::optional<std::uint32_t> TakeBaudOption(const ParsedArgs& args, std::string_view command,
                                            const CliContext& context);

// The line that --port and --baud of a radio command name; nothing after telling the user what
// is wrong with them.
std::optional<RadioLine> TakeLineOptions(const ParsedArgs& args, std::string_view command, const CliContext& context);

// A request for the event over the line, with both images.
void PrepareRadioRequest(HCommRequest& request, int event, const RadioLine& line, RadioImage& workImage,
                         RadioImage& documentImage);

// The folder of --backup-dir, else the folder "backups" of the program folder.
std::string BackupFolderOf(const ParsedArgs& args);

// False after telling the user that both --backup-dir and --no-backup were given.
bool BackupOptionsAgree(const ParsedArgs& args, std::string_view command, std::ostream& err);

// Where a radio command keeps the radio's images: the folder of BackupFolderOf; none with
// --no-backup. False when the options do not agree.
bool TakeBackupOptions(const ParsedArgs& args, std::string_view command, std::ostream& err,
                       std::unique_ptr<RadioBackups>& backups);

// Shows a transfer's status line and progress, and keeps the radio's images as backups (when
// backups is not null): a download whose backup cannot be written stops before it writes. On a
// terminal one line is redrawn in place with a bar; elsewhere each new status and every tenth of
// the progress get a plain line.
class TransferProgress : public HCommObserver {
public:
    TransferProgress(std::ostream& out, bool terminal, RadioBackups* backups)
        : m_out(out), m_terminal(terminal), m_backups(backups)
    {
    }

    void ShowStatus(const std::string& text) override;
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    // The uploaded image stays in the request's work image, which the command writes to its file;
    // a backup of it goes to the backups.
    void Uploaded(const RadioImage& image, int productType) override;
    bool RadioImageRead(const RadioImage& image, int productType) override;

    // Ends the redrawn line, so that what follows starts on a line of its own.
    void Finish();

private:
    int Percent() const;
    void Redraw();

    std::ostream& m_out;
    bool m_terminal;
    RadioBackups* m_backups;
    std::string m_status;
    int m_low = 0;
    int m_high = 0;
    int m_position = 0;
    int m_lastTenth = -1;
    bool m_drawn = false;
};

// Runs the request's event (upload, download or identity) on the command's lines with its progress
// on the command's output, keeping the radio's images in the backups (none when null). Should the
// program be ended by a signal meanwhile, the line gets its settings back. Gives the flow's result
// (0 success); the request's message tells the outcome.
int RunRadioTransfer(const CliContext& context, HCommRequest& request, const HModelSettings& settings,
                     RadioBackups* backups);

// What follows a transfer's result: "Backup: PATH" for every backup written, on the output; a line
// for backups that could not be written, the way out of a download that stopped for want of its
// backup, and the partly written line when a download failed after it sent a block, on the error
// output.
void ReportBackups(const CliContext& context, const RadioBackups* backups, const HCommRequest& request, int result);
