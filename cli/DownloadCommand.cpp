// velmor-cli download --port P [--baud N] [--product 62A|62B] [--backup-dir DIR | --no-backup]
// FILE: writes the settings of a settings file into the radio, keeping a backup of the radio's
// settings from before. The radio keeps its own identity (MMSI, DSC count, SAME codes).

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "ImageMap.h"
#include "ImageModel.h"
#include "RadioIdentity.h"
#include "RadioTransfer.h"
#include "SettingsFileArgument.h"
#include "TarnSettings.h"

#include <ostream>

int RunDownloadCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--port", "--baud", "--product", "--backup-dir"}, {"--no-backup"});
    if (!args.error.empty()) {
        context.err << "velmor-cli download: " << args.error << '\n';
        return kExitUsage;
    }
    if (args.positionals.size() != 1) {
        context.err << "velmor-cli download: give exactly one settings FILE\n";
        return kExitUsage;
    }
    std::optional<int> productType;
    if (!TakeProductOption(args, "download", context.err, productType))
        return kExitUsage;
    RadioImage workImage{};
    const std::optional<RadioLine> line = TakeLineOptions(args, "download", context);
    std::unique_ptr<RadioBackups> backups;
    if (!line || !TakeBackupOptions(args, "download", context.err, backups))
        return kExitUsage;
    RadioImage document{};
    const std::string& path = args.positionals.front();
    if (const ImageFileResult read = ReadWholeImageFile(path, document); !read.Ok()) {
        context.err << "velmor-cli download: " << ImageFileMessage(read, path) << '\n';
        return kExitFailure;
    }
    productType = ProductTypeOfFile(document, productType, path, "download", context.err);
    if (!productType)
        return kExitUsage;

    // As the program does with an opened file: decode it, then bring the objects back into the
    // image before the transfer.
    HImageModel model;
    static_cast<HModelSettings&>(model) = ReadTarnSettings(context.ini).ModelSettings(*productType);
    model.Image() = document;
    model.DecodeAllParams();
    model.EncodeAllParams();
    HCommRequest request;
    PrepareRadioRequest(request, kCommEventDownload, *line, workImage, model.Image());
    const int result = RunRadioTransfer(context, request, model, backups.get());
    (result == 0 ? context.out : context.err) << request.m_message.English() << '\n';
    if (const std::optional<std::string> kept = result == 0 ? KeptMmsi(model.Image(), workImage) : std::nullopt)
        context.out << "The radio kept its own MMSI " << *kept << "; the file's MMSI "
                    << RadioIdentityOf(model.Image()).mmsi << " was not written.\n";
    ReportBackups(context, backups.get(), request, result);
    return result == 0 ? kExitSuccess : kExitFailure;
}
