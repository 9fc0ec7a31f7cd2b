// velmor-cli export FILE [--product 62A|62B] [-o OUT.csv]: the channel sheet of a settings file, on
// standard output or into a file.

#include "ChannelSheet.h"
#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "SettingsFileArgument.h"

#include <memory>
#include <ostream>

int RunExportCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--product", "-o"});
    if (!args.error.empty()) {
        context.err << "velmor-cli export: " << args.error << '\n';
        return kExitUsage;
    }
    const std::string output = args.Value("-o");
    // Value gives an empty string both when -o is absent and when it was given empty; Has tells
    // them apart, so only the second is a usage error.
    if (args.Has("-o") && output.empty()) {
        context.err << "velmor-cli export: -o needs the name of the sheet to write\n";
        return kExitUsage;
    }
    std::unique_ptr<HImageParams> params;
    if (const int exitCode = DecodeSettingsFileArgument(args, "export", context, params); exitCode != kExitSuccess)
        return exitCode;

    const std::string text = SheetText(SheetColumnNames(), ChannelSheetRows(*params), kCsvSeparator);
    if (output.empty()) {
        // Flushed before good() is checked, so a failed write to standard output gives
        // kExitFailure.
        context.out << text << std::flush;
        return context.out.good() ? kExitSuccess : kExitFailure;
    }
    // The CSV text is viewed as raw bytes without copying, since WriteFileReplacing takes a byte
    // span.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (const ImageFileResult written = WriteFileReplacing(output, bytes); !written.Ok()) {
        context.err << "velmor-cli export: " << ImageFileMessage(written, output) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}
