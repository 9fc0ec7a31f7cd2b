// velmor-cli import FILE SHEET -o OUT [--product 62A|62B] [--partial]: a settings file with the
// cells of a channel sheet taken into it, as the program's Import Channels takes them, written to
// OUT. Refused cells stop it unless --partial is given; FILE itself is written only when OUT names
// it.

#include "ChannelSheet.h"
#include "ChannelSheetImport.h"
#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageComparison.h"
#include "ImageFileMessages.h"
#include "ImageMap.h"
#include "SettingsFileArgument.h"
#include "SheetFile.h"
#include "TarnSettings.h"

#include <cstring>
#include <optional>
#include <ostream>

namespace {

// The sheet-reading counterpart of ImageFileMessage: one line naming the sheet in quotes, with
// strerror of the saved error number for open and read failures.
std::string SheetFileMessage(const SheetFileResult& result, const std::string& path)
{
    const std::string quoted = "'" + path + "'";
    switch (result.status) {
    case SheetFileStatus::Ok:
        return {};
    case SheetFileStatus::CannotOpen:
        return "cannot open " + quoted + ": " + std::strerror(result.systemError);
    case SheetFileStatus::NotRegularFile:
        return quoted + " is not a regular file";
    case SheetFileStatus::TooLarge:
        return quoted + " is larger than a channel sheet can be";
    case SheetFileStatus::CannotRead:
        return "cannot read " + quoted + ": " + std::strerror(result.systemError);
    }
    return {};
}

}  // namespace

int RunImportCommand(const CliContext& context)
{
    // -o and --product take a value and --partial stands alone; anything ParseArgs cannot place
    // ends the command with the usage code.
    const ParsedArgs args = ParseArgs(context.args, {"--product", "-o"}, {"--partial"});
    if (!args.error.empty()) {
        context.err << "velmor-cli import: " << args.error << '\n';
        return kExitUsage;
    }
    if (args.positionals.size() != 2) {
        context.err << "velmor-cli import: give a settings file and a channel sheet\n";
        return kExitUsage;
    }
    // An empty value counts as a missing -o, so there is no default output and FILE is only
    // replaced when OUT names it.
    const std::string output = args.Value("-o");
    if (output.empty()) {
        context.err << "velmor-cli import: -o OUT is required; it names the settings file to write\n";
        return kExitUsage;
    }
    std::optional<int> productType;
    if (!TakeProductOption(args, "import", context.err, productType))
        return kExitUsage;
    const std::string& path = args.positionals[0];
    const std::string& sheetPath = args.positionals[1];

    // image keeps the file as it was read; the import works into import.image, so both are still
    // there for the comparison at the end.
    RadioImage image{};
    if (const ImageFileResult read = ReadWholeImageFile(path, image); !read.Ok()) {
        context.err << "velmor-cli import: " << ImageFileMessage(read, path) << '\n';
        return kExitFailure;
    }
    std::string text;
    if (const SheetFileResult read = ReadSheetFile(sheetPath, text); !read.Ok()) {
        context.err << "velmor-cli import: " << SheetFileMessage(read, sheetPath) << '\n';
        return kExitFailure;
    }
    // Settles the product from the file and any --product; an empty answer has already been
    // reported and counts as a usage error.
    productType = ProductTypeOfFile(image, productType, path, "import", context.err);
    if (!productType)
        return kExitUsage;
    const HModelSettings settings = ReadTarnSettings(context.ini).ModelSettings(*productType);
    // A sheet error stops the command with its line number before anything is written; notes are
    // only reported, and the command goes on.
    const SheetImport import = ImportChannelSheet(image, settings, text, kCsvSeparator);
    if (import.error) {
        context.err << "velmor-cli import: " << sheetPath << ": line " << import.error->line << ": "
                    << import.error->message.English() << '\n';
        return kExitFailure;
    }
    for (const SheetNote& note : import.notes)
        context.err << sheetPath << ": " << note.Line() << '\n';
    // Refused cells are counted in the import, but nothing reaches disk unless --partial accepts
    // leaving them out.
    if (import.RefusedCount() != 0 && !args.Has("--partial")) {
        context.err << "velmor-cli import: " << import.RefusedCount()
                    << " cells refused; nothing written (--partial writes the cells that can be taken)\n";
        return kExitFailure;
    }
    // When OUT is the same path as FILE this replaces FILE; the image read earlier stays in memory
    // for the comparison.
    if (const ImageFileResult written = WriteImageFile(output, import.image); !written.Ok()) {
        context.err << "velmor-cli import: " << ImageFileMessage(written, output) << '\n';
        return kExitFailure;
    }
    // What changed, in the words of velmor-cli diff.
    for (const std::string& line : CompareImages(image, import.image, settings).Lines())
        context.out << line << '\n';
    // A failed write to the output stream, such as a closed pipe, turns an otherwise successful
    // import into a failure exit.
    return context.out.good() ? kExitSuccess : kExitFailure;
}
