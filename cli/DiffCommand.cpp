// velmor-cli diff A B [--product 62A|62B] [--json]: what differs between two settings files, in
// the program's terms. Exits as diff does: 0 when no setting and no other byte differs, 1 when
// something does, 2 on an error.

#include "CliCommand.h"
#include "CommandLine.h"
#include "ImageComparison.h"
#include "JsonWriter.h"
#include "SettingsFileArgument.h"

#include <memory>
#include <ostream>
#include <sstream>

namespace {

// Returned only when the comparison found a difference; every error path returns kExitDiffTrouble
// instead.
constexpr int kExitDifferent = 1;

// One object: the two paths, an array with each differing setting's place, English label, both
// values and text line, then the count of bytes that no setting covers.
void WriteJson(std::ostream& out, const std::string& first, const std::string& second,
               const HImageComparison& comparison)
{
    JsonWriter json(out);
    json.BeginObject();
    json.Field("first", first);
    json.Field("second", second);
    json.Key("differences");
    json.BeginArray();
    for (const HSettingDifference& difference : comparison.settings) {
        json.BeginObject();
        json.Field("place", difference.place);
        json.Field("setting", difference.label.English());
        json.Field("first", difference.first);
        json.Field("second", difference.second);
        json.Field("line", difference.Line());
        json.EndObject();
    }
    json.EndArray();
    json.Field("uncoveredBytes", comparison.uncoveredBytes);
    json.EndObject();
}

}  // namespace

int RunDiffCommand(const CliContext& context)
{
    // Only --product takes a value; --json is a bare flag.
    const ParsedArgs args = ParseArgs(context.args, {"--product"}, {"--json"});
    if (!args.error.empty()) {
        context.err << "velmor-cli diff: " << args.error << '\n';
        return kExitDiffTrouble;
    }
    if (args.positionals.size() != 2) {
        context.err << "velmor-cli diff: give exactly two settings files\n";
        return kExitDiffTrouble;
    }
    std::optional<int> productType;
    // The one --product choice is used for decoding both files.
    if (!TakeProductOption(args, "diff", context.err, productType))
        return kExitDiffTrouble;
    const std::string& firstPath = args.positionals[0];
    const std::string& secondPath = args.positionals[1];
    std::unique_ptr<HImageParams> first;
    std::unique_ptr<HImageParams> second;
    // The second file is not read when the first fails, and any decode result other than success
    // becomes the diff trouble code rather than the decoder's own code.
    if (DecodeSettingsFile(firstPath, productType, "diff", context, first) != kExitSuccess ||
        DecodeSettingsFile(secondPath, productType, "diff", context, second) != kExitSuccess)
        return kExitDiffTrouble;

    const HImageComparison comparison = CompareImages(*first, *second);
    // Both formats are built in a string first and reach the output in one write.
    std::ostringstream text;
    if (args.Has("--json")) {
        WriteJson(text, firstPath, secondPath, comparison);
    } else {
        for (const std::string& line : comparison.Lines())
            text << line << '\n';
    }
    context.out << text.str();
    // Same() decides the exit code whichever format was printed.
    return comparison.Same() ? kExitSuccess : kExitDifferent;
}
