#include "SettingsFileArgument.h"

#include "CliCommand.h"
#include "ImageFileMessages.h"
#include "ImageMap.h"

#include <ostream>

int DecodeSettingsFileArgument(const ParsedArgs& args, std::string_view command, std::ostream& err,
                               std::unique_ptr<HImageParams>& params)
{
    if (args.positionals.size() != 1) {
        err << "velmor-cli " << command << ": give exactly one settings file\n";
        return kExitUsage;
    }
    std::optional<int> productType;
    if (!TakeProductOption(args, command, err, productType))
        return kExitUsage;

    params = DecodeSettingsFile(args.positionals.front(), productType, command, err);
    return params ? kExitSuccess : kExitFailure;
}

std::unique_ptr<HImageParams> DecodeSettingsFile(const std::string& path, std::optional<int> productType,
                                                 std::string_view command, std::ostream& err)
{
    RadioImage image{};
    if (const ImageFileResult read = ReadWholeImageFile(path, image); !read.Ok()) {
        err << "velmor-cli " << command << ": " << ImageFileMessage(read, path) << '\n';
        return nullptr;
    }
    HModelSettings settings;
    settings.ProductType = productType.value_or(ProductTypeOfNumber(ProductNumberOf(image)).value_or(kProductType62A));
    auto params = std::make_unique<HImageParams>(settings);
    params->Decode(image);
    return params;
}
