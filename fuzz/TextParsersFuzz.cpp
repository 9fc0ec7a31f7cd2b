// libFuzzer target for the text the program takes from outside: INI_LOG.ini, the words of
// velmor-cli's command line, the [PortMap] entries of Velmor.ini and channel sheets. None may
// crash, hang or read out of bounds, whatever the text. The first input byte picks the parser.
#include "ChannelSheetImport.h"
#include "CommandLine.h"
#include "DefaultImages.h"
#include "HLogPrint.h"
#include "HPortMap.h"
#include "IniFile.h"
#include "RadioTransfer.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// Every key the log facility looks up at its start.
void ReadLogConfiguration(std::string_view text)
{
    const IniFile ini = IniFile::Parse(text);
    const std::string base = ini.String("LOG_INFO", "DEF_LOG_NAME", "");
    for (int n = 0; n < HLogPrint::kTableSize; ++n) {
        ini.Integer("LOG_INFO", "LOG_LEVEL" + std::to_string(n), 0);
        ini.String("LOG_INFO", "LOG_NAME" + std::to_string(n), base);
    }
}

// The words of a command line, separated by NUL as the system hands them over, through the
// options of every command.
void ReadCommandLine(std::string_view text)
{
    const std::vector<std::string> words = Split(text, '\0');
    const ParsedArgs args = ParseArgs(words, {"--port", "--baud", "--product", "-o"});
    std::ostringstream err;
    std::optional<int> productType;
    TakeProductOption(args, "fuzz", err, productType);
    TakeLineOptions(args, "fuzz", err);
}

// Lines "COMn=path", as the [PortMap] section gives them, and every port number looked up.
void ReadPortMap(std::string_view text)
{
    std::vector<HPortMap::Entry> entries;
    for (const std::string& line : Split(text, '\n')) {
        const std::size_t equals = line.find('=');
        entries.emplace_back(line.substr(0, equals), equals == std::string::npos ? "" : line.substr(equals + 1));
    }
    const HPortMap map = HPortMap::FromEntries(entries);
    for (unsigned port = 0; port <= 300; ++port)
        map.DevicePath(port);
}

// A channel sheet, comma- or tab-separated, taken into the built-in image.
void ReadChannelSheet(std::string_view text, char separator)
{
    HModelSettings settings;
    ImportChannelSheet(*BuiltInDefaultImage(settings.ProductType), settings, text, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0:
        ReadLogConfiguration(text);
        break;
    case 1:
        ReadCommandLine(text);
        break;
    case 2:
        ReadPortMap(text);
        break;
    default:
        ReadChannelSheet(text, data[0] % 5 == 3 ? ',' : '\t');
        break;
    }
    return 0;
}
