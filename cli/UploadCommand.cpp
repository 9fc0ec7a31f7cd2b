// velmor-cli upload --port P [--baud N] [--backup-dir DIR | --no-backup] -o FILE: reads the
// radio's image into a settings file, and keeps a backup of it.

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "ModelSettings.h"
#include "ProgramFolder.h"
#include "RadioTransfer.h"
#include "TarnSettings.h"
#include "UploadedImageFile.h"

#include <ostream>

int RunUploadCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--port", "--baud", "-o", "--backup-dir"}, {"--no-backup"});
    if (!args.error.empty()) {
        context.err << "velmor-cli upload: " << args.error << '\n';
        return kExitUsage;
    }
    if (!args.positionals.empty()) {
        context.err << "velmor-cli upload: unexpected argument '" << args.positionals.front() << "'\n";
        return kExitUsage;
    }
    const std::string output = args.Value("-o");
    if (output.empty()) {
        context.err << "velmor-cli upload: -o FILE is required\n";
        return kExitUsage;
    }
    RadioImage radioImage{};  // the work image: the blocks come in here
    RadioImage document{};    // an upload has no document to read
    const std::optional<RadioLine> line = TakeLineOptions(args, "upload", context);
    std::unique_ptr<RadioBackups> backups;
    if (!line || !TakeBackupOptions(args, "upload", context.err, backups))
        return kExitUsage;
    // The transfer takes a while: a file that cannot be written is told before it starts.
    if (const ImageFileResult target = CheckImageFileTarget(output); !target.Ok()) {
        context.err << "velmor-cli upload: " << ImageFileMessage(target, output) << '\n';
        return kExitFailure;
    }
    HCommRequest request;
    PrepareRadioRequest(request, kCommEventUpload, *line, radioImage, document);

    // Only a complete upload of a known product reaches the file, and only as a whole.
    const int result = RunRadioTransfer(context, request, ReadTarnSettings(context.ini).ModelSettings(kProductType62A),
                                        backups.get());
    bool saved = false;
    if (result != 0) {
        context.err << request.m_message.English() << '\n';
    } else if (SaveUploadedImage(output, radioImage, backups.get(), ProgramFolder(ExecutableFolder()), context.err)) {
        context.out << request.m_message.English() << '\n';
        saved = true;
    }
    ReportBackups(context, backups.get(), request, result);
    return saved ? kExitSuccess : kExitFailure;
}
