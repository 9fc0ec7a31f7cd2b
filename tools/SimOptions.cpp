#include "SimOptions.h"

#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Reads a whole decimal (base 10) or hexadecimal (base 16, optional 0x) number within limits.
std::optional<long> ParseNumber(std::string_view text, int base, long low, long high)
{
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    long value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || status != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<std::size_t> ParseBlock(std::string_view text)
{
    const auto block = ParseNumber(text, 10, 0, static_cast<long>(kBlockCount) - 1);
    return block ? std::optional<std::size_t>(static_cast<std::size_t>(*block)) : std::nullopt;
}

// One command-line option: its name and what it does with its value. An option without a
// value receives an empty one. A setter gives false when the value is unusable.
struct OptionRule {
    std::string_view name;
    bool takesValue;
    std::string_view valueHint;
    std::function<bool(SimOptions&, std::string_view)> apply;
};

bool SetBlock(std::optional<std::size_t>& field, std::string_view text)
{
    field = ParseBlock(text);
    return field.has_value();
}

bool SetInt(int& field, std::string_view text, long low, long high)
{
    const auto value = ParseNumber(text, 10, low, high);
    if (value)
        field = static_cast<int>(*value);
    return value.has_value();
}

const std::vector<OptionRule>& Rules()
{
    static const std::vector<OptionRule> rules{
        {"--help", false, "",
         [](SimOptions& o, std::string_view) {
             o.showHelp = true;
             return true;
         }},
        {"-h", false, "",
         [](SimOptions& o, std::string_view) {
             o.showHelp = true;
             return true;
         }},
        {"--version", false, "",
         [](SimOptions& o, std::string_view) {
             o.showVersion = true;
             return true;
         }},
        {"--image", true, "a file",
         [](SimOptions& o, std::string_view v) {
             o.imagePath = v;
             return !v.empty();
         }},
        {"--save", true, "a file",
         [](SimOptions& o, std::string_view v) {
             o.savePath = v;
             return !v.empty();
         }},
        {"--power-cycle-ms", true, "0 to 600000",
         [](SimOptions& o, std::string_view v) {
             int ms = 0;
             const bool ok = SetInt(ms, v, 0, 600000);
             o.radio.powerCycleDelay = std::chrono::milliseconds(ms);
             return ok;
         }},
        {"--garbage-before-check", false, "",
         [](SimOptions& o, std::string_view) {
             o.radio.faults.garbageBeforeCheck = true;
             return true;
         }},
        {"--in-clone-mode", false, "",
         [](SimOptions& o, std::string_view) {
             o.radio.inCloneMode = true;
             return true;
         }},
        {"--baud", true, "1 to 4000000",
         [](SimOptions& o, std::string_view v) { return SetInt(o.baud, v, 1, 4000000); }},
        {"--count", true, "1 to 64", [](SimOptions& o, std::string_view v) { return SetInt(o.count, v, 1, 64); }},
        {"--time-limit-s", true, "1 to 86400",
         [](SimOptions& o, std::string_view v) { return SetInt(o.timeLimitSeconds, v, 1, 86400); }},
        {"--no-echo", false, "",
         [](SimOptions& o, std::string_view) {
             o.echo = false;
             return true;
         }},
        {"--bad-checksum-at", true, "a block number 0 to 103",
         [](SimOptions& o, std::string_view v) { return SetBlock(o.radio.faults.badChecksumAt, v); }},
        {"--wrong-block-at", true, "a block number 0 to 103",
         [](SimOptions& o, std::string_view v) { return SetBlock(o.radio.faults.wrongBlockAt, v); }},
        {"--nak-at", true, "a block number 0 to 103",
         [](SimOptions& o, std::string_view v) { return SetBlock(o.radio.faults.nakAt, v); }},
        {"--silent-at", true, "a block number 0 to 103",
         [](SimOptions& o, std::string_view v) { return SetBlock(o.radio.faults.silentAt, v); }},
        {"--product-number", true, "hexadecimal 0 to FFFF",
         [](SimOptions& o, std::string_view v) {
             const auto number = ParseNumber(v, 16, 0, 0xFFFF);
             if (number)
                 o.productNumber = static_cast<std::uint16_t>(*number);
             return number.has_value();
         }},
        {"--selection-flag", true, "0 or 1",
         [](SimOptions& o, std::string_view v) {
             const auto flag = ParseNumber(v, 10, 0, 1);
             if (flag)
                 o.selectionFlag = *flag == 1;
             return flag.has_value();
         }},
    };
    return rules;
}

const OptionRule* FindRule(std::string_view name)
{
    for (const OptionRule& rule : Rules())
        if (rule.name == name)
            return &rule;
    return nullptr;
}

}  // namespace

bool ParseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error)
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const OptionRule* rule = FindRule(argument);
        if (rule == nullptr) {
            error = "unknown option " + std::string(argument) + " (see --help)";
            return false;
        }
        std::string_view value;
        if (rule->takesValue) {
            if (++index == argc) {
                error = std::string(argument) + " needs a value: " + std::string(rule->valueHint);
                return false;
            }
            value = argv[index];
        }
        if (!rule->apply(options, value)) {
            error = "bad value '" + std::string(value) + "' for " + std::string(argument) + ": expected " +
                std::string(rule->valueHint);
            return false;
        }
    }
    return true;
}

const char* SimUsageText()
{
    return R"(usage: velmor-radio-sim [options]
       velmor-radio-sim --help | --version

Plays an SV62A/SV62B radio with its programming cable on a pseudo-terminal, for testing the
program without a radio. The first line on standard output is the path of the terminal to open
as the serial port; progress and the result go to standard error. With --count N it plays N
such radios at once, each on its own terminal: the first N lines name them.

The radio
  --image FILE          the 13,312-byte image the radio holds (a .vlm file). Without it the
                        radio is blank: every byte 0xFF (use --product-number to make such a
                        radio acceptable to the program).
  --product-number HEX  put this number into image bytes 4-5 (big-endian) before anything is
                        sent, e.g. 0009 (SV62A) or 000A (SV62B)
  --selection-flag 0|1  set bit 7 of image byte 7 before anything is sent
  --in-clone-mode       the radio is already in clone mode: it answers a Send (0x70) at once
                        with block 0 and sends no Check
  --power-cycle-ms N    the radio is switched off and on N ms after the program last sent a
                        byte; it then sends Check (0x50) once (default 1500). Nothing happens
                        before the program has sent its first byte, so the probes of the
                        program go unanswered first, as with a radio in normal mode.
  --save FILE           after a complete download (104 blocks written and acknowledged),
                        write the radio's new image to FILE; with --count 2 or more, radio K
                        writes FILE with -K before its extension (written-1.vlm, written-2.vlm)
  --count N             play N radios (1 to 64), alike but for their terminals, each with its
                        own session; default 1
The line
  --baud N              pace both directions at N baud (10 bits per byte); default: no pacing
  --no-echo             the cable does not echo; by default every byte received is echoed
The session
  --time-limit-s N      end after N seconds whatever happens (default 120)
Faults (block numbers 0 to 103)
  --bad-checksum-at N   the frame of block N that the radio sends has a wrong checksum
  --wrong-block-at N    the frame of block N that the radio sends says block N+1 (with a
                        correct checksum)
  --nak-at N            the radio answers the written block N with NAK (0x15)
  --silent-at N         the radio does not answer the written block N
  --garbage-before-check  one stray byte (0x00) goes out just before Check
Information
  -h, --help            print this help and end
  --version             print the version and end

How the radio behaves
  Upload (radio to program): after Check it waits for Power On (0x20), then for Send (0x70),
  then sends its 104 blocks as 132-byte frames: 0x20, 0x82, the block number, 128 image bytes,
  and the sum of the first 131 bytes modulo 256. Each frame goes out only after the previous
  one was answered with ACK (0x06); a NAK (0x15) ends the session as failed, other bytes are
  ignored. After the last ACK the radio stays in clone mode.
  Download (program to radio): in clone mode, Mode Change (0x60) makes the radio take 104
  frames of the same layout, blocks 0 to 103 in order. A frame whose header, block number or
  checksum is wrong is answered with NAK and ends the session; a good one is stored and
  answered with ACK.
  Bytes that do not fit the current step are ignored (but echoed).

Ending
  The simulator ends when the other side closes the terminal after having sent something,
  5 s after a session has ended (giving a download time to follow its read with Mode Change),
  or at the time limit; with --count, once every radio's session has ended so. Exit status: 0
  after a complete upload or download (of every radio), 1 after a failed or unfinished session
  (of any radio), 2 for a usage or set-up error.
)";
}
