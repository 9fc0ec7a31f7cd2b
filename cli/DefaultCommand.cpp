// velmor-cli default --product 62A|62B -o FILE: writes the built-in default image of a product.

#include "CliCommand.h"
#include "CommandLine.h"
#include "DefaultImages.h"
#include "ImageFileMessages.h"

#include <ostream>

int RunDefaultCommand(const CliContext& context)
{
    const ParsedArgs args = ParseArgs(context.args, {"--product", "-o"});
    if (!args.error.empty()) {
        context.err << "velmor-cli default: " << args.error << '\n';
        return kExitUsage;
    }
    if (!args.positionals.empty()) {
        context.err << "velmor-cli default: unexpected argument '" << args.positionals.front() << "'\n";
        return kExitUsage;
    }
    const std::optional<int> productType = ProductTypeFromName(args.Value("--product"));
    if (!productType) {
        context.err << "velmor-cli default: --product must be 62A or 62B\n";
        return kExitUsage;
    }
    const std::string output = args.Value("-o");
    if (output.empty()) {
        context.err << "velmor-cli default: -o FILE is required\n";
        return kExitUsage;
    }
    if (const ImageFileResult written = WriteImageFile(output, *BuiltInDefaultImage(*productType)); !written.Ok()) {
        context.err << "velmor-cli default: " << ImageFileMessage(written, output) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}
