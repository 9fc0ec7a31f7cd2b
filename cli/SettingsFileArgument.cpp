/*
 * Reads and decodes the one settings file that a command names. DecodeSettingsFileArgument checks
 * the arguments and --product, then DecodeSettingsFile calls ReadSettingsFile. ReadSettingsFile
 * loads the image and settles the product through ProductTypeOfFile. The image is then decoded
 * with that product's model settings from the ini file. Each step writes its own failure to err
 * and returns the exit code the command ends with, so callers only pass a code other than
 * kExitSuccess on.
 */
#include "SettingsFileArgument.h"

#include "ImageFileMessages.h"
#include "ImageMap.h"
#include "StringFormat.h"
#include "TarnSettings.h"

#include <ostream>

int DecodeSettingsFileArgument(const ParsedArgs& args, std::string_view command, const CliContext& context,
                               std::unique_ptr<HImageParams>& params)
{
    // No file and several files are both usage errors.
    if (args.positionals.size() != 1) {
        context.err << "velmor-cli " << command << ": give exactly one settings file\n";
        return kExitUsage;
    }
    std::optional<int> productType;
    // productType stays empty when --product is absent, so the file's own product number decides
    // later.
    if (!TakeProductOption(args, command, context.err, productType))
        return kExitUsage;
    return DecodeSettingsFile(args.positionals.front(), productType, command, context, params);
}

int ReadSettingsFile(const std::string& path, std::optional<int>& productType, std::string_view command,
                     const CliContext& context, RadioImage& image)
{
    if (const ImageFileResult read = ReadWholeImageFile(path, image); !read.Ok()) {
        context.err << "velmor-cli " << command << ": " << ImageFileMessage(read, path) << '\n';
        return kExitFailure;
    }
    productType = ProductTypeOfFile(image, productType, path, command, context.err);
    // An unknown product number is a usage error, since --product lets the user name the product.
    return productType ? kExitSuccess : kExitUsage;
}

int DecodeSettingsFile(const std::string& path, std::optional<int> productType, std::string_view command,
                       const CliContext& context, std::unique_ptr<HImageParams>& params)
{
    RadioImage image{};
    if (const int read = ReadSettingsFile(path, productType, command, context, image); read != kExitSuccess)
        return read;
    // ReadSettingsFile succeeds only with productType set, so the dereference holds; params is
    // replaced only after a successful read and is left untouched otherwise.
    params = std::make_unique<HImageParams>(ReadTarnSettings(context.ini).ModelSettings(*productType));
    params->Decode(image);
    return kExitSuccess;
}

// A number of neither product is never taken for one of them: the built-in SV62B image itself
// carries such a number.
std::optional<int> ProductTypeOfFile(const RadioImage& image, std::optional<int> productType, const std::string& path,
                                     std::string_view command, std::ostream& err)
{
    // An explicit --product wins over the number in the file, whatever that number is.
    if (productType)
        return productType;
    const std::uint16_t number = ProductNumberOf(image);
    productType = ProductTypeOfNumber(number);
    // The message shows the number as four hex digits, for example 18 as 0x0012.
    if (!productType)
        err << "velmor-cli " << command << ": the product number of '" << path << "' ("
            << StringFormat("0x%04X", number) << ") is unknown; name the product with --product 62A or 62B\n";
    return productType;
}
