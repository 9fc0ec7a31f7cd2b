#pragma once

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A command's arguments split into options with a value and positional words.
struct ParsedArgs {
    std::multimap<std::string, std::string, std::less<>> options;  // in the order given
    std::vector<std::string> positionals;
    std::string error;  // empty when the arguments are usable

    bool Has(std::string_view option) const { return options.contains(option); }
    // The value of an option given once (the first one's); empty when it is not given.
    std::string Value(std::string_view option) const;
    // Every value of an option, in the order given.
    std::vector<std::string> Values(std::string_view option) const;
};

// Each option named in valueOptions takes the next word as its value, each one named in
// flagOptions stands alone (its value is empty); either may be given once, unless it is named in
// repeatableOptions too. Any other word beginning with "-" is an error. "--" ends the options.
ParsedArgs ParseArgs(std::span<const std::string> args, std::initializer_list<std::string_view> valueOptions,
                     std::initializer_list<std::string_view> flagOptions = {},
                     std::initializer_list<std::string_view> repeatableOptions = {});

// "62A" -> 4 (SV62A), "62B" -> 5 (SV62B); nothing for any other text.
std::optional<int> ProductTypeFromName(std::string_view name);
// --product where a command may go without it: productType stays empty when it is not given.
// False after telling the user that the given name is wrong.
bool TakeProductOption(const ParsedArgs& args, std::string_view command, std::ostream& err,
                       std::optional<int>& productType);
// "62A" or "62B"; the product type is 4 or 5.
std::string_view ProductName(int productType);
