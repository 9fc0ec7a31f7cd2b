// velmor-cli upload --port P [--baud N] -o FILE: reads the radio's image into a settings file.

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageFileMessages.h"
#include "ImageModel.h"
#include "RadioTransfer.h"

#include <ostream>

int RunUploadCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--port", "--baud", "-o"});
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
    RadioImage workImage{};
    RadioImage radioImage{};
    const std::optional<RadioLine> line = TakeLineOptions(args, "upload", context.err);
    if (!line)
        return kExitUsage;
    HCommRequest request;
    PrepareRadioRequest(request, kCommEventUpload, *line, workImage, radioImage);

    // Only a complete upload of a known product reaches the file, and only as a whole.
    const HImageModel model;
    if (RunRadioTransfer(context, request, model) != 0) {
        context.err << request.m_strMessage << '\n';
        return kExitFailure;
    }
    if (const ImageFileResult written = WriteImageFile(output, radioImage); !written.Ok()) {
        context.err << "velmor-cli upload: " << ImageFileMessage(written, output) << '\n';
        return kExitFailure;
    }
    context.out << request.m_strMessage << '\n';
    return kExitSuccess;
}
