// velmor-cli dump FILE [--product 62A|62B]: decodes a settings file with every parameter class
// and prints what they hold as one JSON object.

#include "CliCommand.h"
#include "CommandLine.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"
#include "ImageMap.h"
#include "ImageParams.h"
#include "JsonWriter.h"
#include "SettingsFileArgument.h"

#include <array>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

// Indexed by marine group number, so HAvailableChannelParams::kMarineGroupCount has to stay within
// these three names.
constexpr std::array<const char*, 3> kMarineGroupNames{"USA", "INTL", "CANADA"};
// Indexed by group code; its size sets how many channel tables are dumped, codes 0 to 4.
constexpr std::array<const char*, 5> kChannelGroupNames{"USA", "INTL", "CANADA", "WX", "EXP"};

// Reads fields 0 to count-1 through GetValue in order, so JSON position i is field i; a count of 0
// gives an empty array.
template<class Params> std::vector<int> Values(const Params& params, int count)
{
    std::vector<int> values;
    for (int field = 0; field < count; ++field)
        values.push_back(params.GetValue(field));
    return values;
}

// The raw field values come first, then for each marine group its preset codes and preset texts
// side by side.
void WriteAvailableGroups(JsonWriter& json, const HAvailableChannelParams& groups)
{
    json.Key("availableGroups");
    json.BeginObject();
    json.Field("values", Values(groups, HAvailableChannelParams::kFieldCount));
    json.Key("presets");
    json.BeginArray();
    for (int group = 0; group < HAvailableChannelParams::kMarineGroupCount; ++group) {
        json.BeginObject();
        json.Field("group", kMarineGroupNames[group]);
        json.Field("codes", groups.GetPresetList(group));
        json.Field("texts", groups.GetPresetTexts(group));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// fieldCount is the same for every channel of a group, so all its channels have fields arrays of
// one length.
void WriteChannel(JsonWriter& json, const HChannelParams& table, int i, int fieldCount)
{
    std::vector<int> fields;
    for (int field = 0; field < fieldCount; ++field)
        fields.push_back(table.GetField(i, field));
    json.BeginObject();
    json.Field("index", i);
    json.Field("fields", fields);
    json.Field("name", table.GetNameText(i));
    json.Field("displayText", table.GetDisplayText(i));
    json.Field("rxFrequency", table.GetRxFrequencyText(i));
    json.Field("txFrequency", table.GetTxFrequencyText(i));
    json.Field("power", table.GetPowerText(i));
    json.Field("aux", table.GetAuxText(i));
    json.Field("duplex", table.GetDuplexText(i));
    json.Field("scan", table.GetScanText(i));
    json.Field("indexText", table.GetIndexText(i));
    json.Field("reportLine", table.GetReportLine(i));
    json.EndObject();
}

void WriteChannelTables(JsonWriter& json, const HImageModel& model)
{
    json.Key("channelTables");
    json.BeginArray();
    for (int groupCode = 0; groupCode < static_cast<int>(kChannelGroupNames.size()); ++groupCode) {
        const HChannelParams& table = *model.ChannelTable(groupCode);
        // The entry of channel 0 tells how many numbered fields the group's entries have.
        const HChannelEntryBase* first = table.GetEntryBase(0);
        // With no channel 0 entry fieldCount is 0, and every channel of the group gets an empty
        // fields array while its texts are still written.
        const int fieldCount = first != nullptr ? first->FieldMap().count : 0;
        json.BeginObject();
        json.Field("group", kChannelGroupNames[groupCode]);
        json.Field("groupCode", groupCode);
        json.Key("channels");
        json.BeginArray();
        // Every index below GetChannelCount is written, channel 0 included.
        for (int i = 0; i < table.GetChannelCount(); ++i)
            WriteChannel(json, table, i, fieldCount);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// Common, ATIS and DSC each give their numbered values plus, for ATIS and DSC, the code or MMSI;
// SAME gives its code list and selection flag.
void WriteOtherSettings(JsonWriter& json, const HImageParams& params)
{
    const HCommonParams& common = params.Common();
    const HATISParams& atis = params.Atis();
    const HDSCParams& dsc = params.Dsc();
    const HSameCodeParams& same = params.Same();
    json.Key("common");
    json.BeginObject();
    json.Field("values", Values(common, HCommonParams::kFieldCount));
    json.EndObject();
    json.Key("atis");
    json.BeginObject();
    json.Field("values", Values(atis, HATISParams::kFieldCount));
    json.Field("code", atis.GetCode());
    json.EndObject();
    json.Key("dsc");
    json.BeginObject();
    json.Field("values", Values(dsc, HDSCParams::kFieldCount));
    json.Field("mmsi", dsc.GetMMSI());
    json.EndObject();
    json.Key("same");
    json.BeginObject();
    std::vector<std::string> codes;
    for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
        codes.push_back(same.GetCode(index));
    json.Field("codes", codes);
    json.Field("selectionFlag", same.GetSelectionFlag());
    json.EndObject();
}

// productNumber is read from the raw image, while product and productType come from the settings
// the file was decoded with.
void WriteDump(std::ostream& out, const HImageParams& params)
{
    JsonWriter json(out);
    json.BeginObject();
    json.Field("product", ProductName(params.Settings().ProductType));
    json.Field("productType", params.Settings().ProductType);
    json.Field("productNumber", ProductNumberOf(params.Image()));
    WriteAvailableGroups(json, params.Model().AvailableChannel());
    WriteChannelTables(json, params.Model());
    WriteOtherSettings(json, params);
    json.EndObject();
}

}  // namespace

int RunDumpCommand(const CliContext& context)
{
    // Only --product is an option here; the FILE is a positional taken by
    // DecodeSettingsFileArgument.
    const ParsedArgs args = ParseArgs(context.args, {"--product"});
    if (!args.error.empty()) {
        context.err << "velmor-cli dump: " << args.error << '\n';
        return kExitUsage;
    }
    std::unique_ptr<HImageParams> params;
    // On a decode failure the code DecodeSettingsFileArgument gave is returned and nothing is
    // written to the standard output.
    if (const int exitCode = DecodeSettingsFileArgument(args, "dump", context, params); exitCode != kExitSuccess)
        return exitCode;

    // Built whole before anything is printed, so a failure never leaves half a document.
    std::ostringstream text;
    WriteDump(text, *params);
    context.out << text.str();
    return kExitSuccess;
}
