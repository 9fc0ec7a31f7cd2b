#include "CommandLine.h"

#include "RadioImage.h"

#include <algorithm>
#include <ostream>

std::string ParsedArgs::Value(std::string_view option) const
{
    const auto found = options.find(option);
    return found == options.end() ? std::string() : found->second;
}

std::vector<std::string> ParsedArgs::Values(std::string_view option) const
{
    std::vector<std::string> values;
    const auto [first, end] = options.equal_range(option);
    for (auto given = first; given != end; ++given)
        values.push_back(given->second);
    return values;
}

ParsedArgs ParseArgs(std::span<const std::string> args, std::initializer_list<std::string_view> valueOptions,
                     std::initializer_list<std::string_view> flagOptions,
                     std::initializer_list<std::string_view> repeatableOptions)
{
    const auto named = [](std::initializer_list<std::string_view> options, const std::string& word) {
        return std::find(options.begin(), options.end(), word) != options.end();
    };
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            parsed.positionals.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (!named(valueOptions, word) && !named(flagOptions, word)) {
            parsed.error = "unknown option '" + word + "'";
        } else if (!named(flagOptions, word) && i + 1 == args.size()) {
            parsed.error = "option '" + word + "' needs a value";
        } else if (parsed.Has(word) && !named(repeatableOptions, word)) {
            parsed.error = "option '" + word + "' is given twice";
        } else {
            parsed.options.emplace(word, named(flagOptions, word) ? std::string() : args[++i]);
        }
        if (!parsed.error.empty())
            return parsed;
    }
    return parsed;
}

std::optional<int> ProductTypeFromName(std::string_view name)
{
    if (name == "62A")
        return kProductType62A;
    if (name == "62B")
        return kProductType62B;
    return std::nullopt;
}

bool TakeProductOption(const ParsedArgs& args, std::string_view command, std::ostream& err,
                       std::optional<int>& productType)
{
    if (!args.Has("--product"))
        return true;
    productType = ProductTypeFromName(args.Value("--product"));
    if (!productType)
        err << "velmor-cli " << command << ": --product must be 62A or 62B\n";
    return productType.has_value();
}

std::string_view ProductName(int productType)
{
    return productType == kProductType62B ? "62B" : "62A";
}
