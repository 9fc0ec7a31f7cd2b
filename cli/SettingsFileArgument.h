#pragma once

#include "CommandLine.h"
#include "ImageParams.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the commands that take a settings file apart (dump, report) start with: exactly one
// settings file, decoded with every parameter class as the product that --product names. Without
// --product the product number in bytes 4 and 5 decides, and an unknown number means SV62A.
// Returns kExitSuccess with params set; otherwise the user has been told why, and the result is
// the exit code to end with.
int DecodeSettingsFileArgument(const ParsedArgs& args, std::string_view command, std::ostream& err,
                               std::unique_ptr<HImageParams>& params);

// One settings file decoded as the product of productType or, without it, as the product its
// number names (an unknown number means SV62A); null after telling the user why it cannot be read.
std::unique_ptr<HImageParams> DecodeSettingsFile(const std::string& path, std::optional<int> productType,
                                                 std::string_view command, std::ostream& err);
