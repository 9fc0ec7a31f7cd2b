#pragma once

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageParams.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the commands that take a settings file apart (dump, report) start with: exactly one
// settings file, decoded with every parameter class as the product that --product names, or else
// as the product its number in bytes 4 and 5 names, with the presets of Velmor.ini. Returns
// kExitSuccess with params set; otherwise the user has been told why, and the result is the exit
// code to end with.
int DecodeSettingsFileArgument(const ParsedArgs& args, std::string_view command, const CliContext& context,
                               std::unique_ptr<HImageParams>& params);

// The image of one settings file and the product it is read as: productType as given or, without
// it, as the product number names. kExitSuccess with both set; kExitFailure after telling why the
// file cannot be read, kExitUsage after telling that its product number is unknown.
int ReadSettingsFile(const std::string& path, std::optional<int>& productType, std::string_view command,
                     const CliContext& context, RadioImage& image);

// One settings file decoded as the product of productType or, without it, as the product its
// number names. kExitSuccess with params set; kExitFailure after telling why the file cannot be
// read, kExitUsage after telling that its product number is unknown and how to name the product.
int DecodeSettingsFile(const std::string& path, std::optional<int> productType, std::string_view command,
                       const CliContext& context, std::unique_ptr<HImageParams>& params);

// The product type of a settings file's image: the given one, else the one its product number
// names; nothing after telling the user that the number is unknown and how to name the product.
std::optional<int> ProductTypeOfFile(const RadioImage& image, std::optional<int> productType, const std::string& path,
                                     std::string_view command, std::ostream& err);
