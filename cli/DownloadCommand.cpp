// velmor-cli download --port P [--port P ...] [--baud N] [--product 62A|62B]
// [--backup-dir DIR | --no-backup] [--json] FILE: writes the settings of a settings file into the
// radio, keeping a backup of the radio's settings from before. The radio keeps its own identity
// (MMSI, DSC count, SAME codes). Several --port (or --json) write a fleet of radios at once.

#include "CliCommand.h"
#include "CommandLine.h"
#include "FleetCommand.h"
#include "ImageMap.h"
#include "ImageModel.h"
#include "RadioIdentity.h"
#include "RadioTransfer.h"
#include "SettingsFileArgument.h"
#include "TarnSettings.h"

#include <ostream>

namespace {

// The settings file as the program has it once opened: decoded, then the objects brought back
// into the image before the transfer. kExitSuccess with the model loaded, else the exit code after
// telling the user why not.
int LoadDocument(const CliContext& context, const std::string& path, std::optional<int> productType, HImageModel& model)
{
    RadioImage document{};
    if (const int read = ReadSettingsFile(path, productType, "download", context, document); read != kExitSuccess)
        return read;
    static_cast<HModelSettings&>(model) = ReadTarnSettings(context.ini).ModelSettings(*productType);
    model.Image() = document;
    model.DecodeAllParams();
    model.EncodeAllParams();
    return kExitSuccess;
}

int DownloadOneRadio(const CliContext& context, const RadioLine& line, std::unique_ptr<RadioBackups> backups,
                     HImageModel& model)
{
    RadioImage workImage{};
    HCommRequest request;
    PrepareRadioRequest(request, kCommEventDownload, line, workImage, model.Image());
    const int result = RunRadioTransfer(context, request, model, backups.get());
    (result == 0 ? context.out : context.err) << request.m_message.English() << '\n';
    if (const std::optional<std::string> kept = result == 0 ? KeptMmsi(model.Image(), workImage) : std::nullopt)
        context.out << "The radio kept its own MMSI " << *kept << "; the file's MMSI "
                    << RadioIdentityOf(model.Image()).mmsi << " was not written.\n";
    ReportBackups(context, backups.get(), request, result);
    return result == 0 ? kExitSuccess : kExitFailure;
}

int DownloadFleet(const CliContext& context, const ParsedArgs& args, std::optional<int> productType)
{
    const std::optional<std::vector<FleetPort>> ports = TakeFleetPorts(args, context);
    const std::optional<std::uint32_t> baudRate = ports ? TakeBaudOption(args, "download", context) : std::nullopt;
    if (!baudRate || !BackupOptionsAgree(args, "download", context.err))
        return kExitUsage;
    HImageModel model;
    if (const int loaded = LoadDocument(context, args.positionals.front(), productType, model); loaded != kExitSuccess)
        return loaded;
    return RunFleetDownloadCommand(context, args, *ports, *baudRate, model);
}

}  // namespace

int RunDownloadCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--port", "--baud", "--product", "--backup-dir"},
                                      {"--no-backup", "--json"}, {"--port"});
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
    if (args.Values("--port").size() > 1 || args.Has("--json"))
        return DownloadFleet(context, args, productType);
    const std::optional<RadioLine> line = TakeLineOptions(args, "download", context);
    std::unique_ptr<RadioBackups> backups;
    if (!line || !TakeBackupOptions(args, "download", context.err, backups))
        return kExitUsage;
    HImageModel model;
    if (const int loaded = LoadDocument(context, args.positionals.front(), productType, model); loaded != kExitSuccess)
        return loaded;
    return DownloadOneRadio(context, *line, std::move(backups), model);
}
