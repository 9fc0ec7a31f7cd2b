#pragma once

#include "CliCommand.h"
#include "CommandLine.h"
#include "HCommObserver.h"
#include "HCommRequest.h"
#include "ModelSettings.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The serial line of a radio command: a COM port number (mapped onto its device by the fixed
// ranges) or a device path, and the baud rate.
struct RadioLine {
    std::uint32_t portNumber = 1;
    HPortMap portMap;
    std::uint32_t baudRate = 9600;
};

// "3" or "/dev/ttyUSB0" (baud rate left as it is); nothing for an empty text or a number
// outside 1..256.
std::optional<RadioLine> ParseRadioPort(std::string_view text);
// The baud rate of --baud; 9600 when the option was not given, nothing for a bad number.
std::optional<std::uint32_t> ParseBaudRate(std::string_view text);

// The line that --port and --baud of a radio command name; nothing after telling the user what
// is wrong with them.
std::optional<RadioLine> TakeLineOptions(const ParsedArgs& args, std::string_view command, std::ostream& err);

// A request for the event over the line, with both images.
void PrepareRadioRequest(HCommRequest& request, int event, const RadioLine& line, RadioImage& workImage,
                         RadioImage& documentImage);

// Shows a transfer's status line and progress. On a terminal one line is redrawn in place with a
// bar; elsewhere each new status and every tenth of the progress get a plain line.
class TransferProgress : public HCommObserver {
public:
    TransferProgress(std::ostream& out, bool terminal) : m_out(out), m_terminal(terminal) {}

    void ShowStatus(const std::string& text) override;
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    // The uploaded image stays in the request's work image, which the command writes to its file.
    void Uploaded(const RadioImage&, int) override {}

    // Ends the redrawn line, so that what follows starts on a line of its own.
    void Finish();

private:
    int Percent() const;
    void Redraw();

    std::ostream& m_out;
    bool m_terminal;
    std::string m_status;
    int m_low = 0;
    int m_high = 0;
    int m_position = 0;
    int m_lastTenth = -1;
    bool m_drawn = false;
};

// Runs the request's event (upload or download) with its progress on the command's output.
// Gives the flow's result (0 success); the request's message tells the outcome.
int RunRadioTransfer(const CliContext& context, HCommRequest& request, const HModelSettings& settings);
