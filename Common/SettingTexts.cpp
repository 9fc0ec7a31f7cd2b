/*
 * Turns a decoded image into a flat list of settings as the views show them. Group and common
 * settings come first, one per key. Then come the channels of each table, and last the MMSI and
 * SAME codes. SettingList trims every value and wraps plain labels in the setting text context.
 * Take moves the finished list out. PlacedSetting joins a place and a label, and ChannelPlace
 * builds the place text of a channel, which AddChannels uses for every channel it adds.
 */
#include "SettingTexts.h"

#include "HChannelParams.h"
#include "SettingKeys.h"
#include "StringFormat.h"

#include <utility>

namespace {

// This order fixes the order of the marine channels in the list, which must stay the same from
// image to image so that two lists line up setting by setting.
constexpr int kMarineTables[] = {kGroupUsa, kGroupIntl, kGroupCanada};

// Only spaces are stripped, not tabs. A value made only of spaces gives an empty string. For
// example, "  Low " gives first 2 and last 4, so substr(2, 3) is "Low".
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Any non-zero value counts as on, not only 1.
std::string OnOff(int value)
{
    return value != 0 ? SettingLabel::kOn : SettingLabel::kOff;
}

class SettingList {
public:
    void Add(const std::string& place, ShownText label, const std::string& value)
    {
        m_settings.push_back({place, std::move(label), Trimmed(value)});
    }
    void Add(const std::string& place, const std::string& label, const std::string& value)
    {
        Add(place, ShownText(kSettingTextContext, label), value);
    }
    // Moves the collected entries out, so this belongs at the end of building the list, where
    // SettingTexts calls it.
    std::vector<HSettingText> Take() { return std::move(m_settings); }

private:
    std::vector<HSettingText> m_settings;
};

// As the channel view and the grid show a USA, INTL, CANADA or EXP channel.
void AddChannel(SettingList& list, const HChannelParams& table, int i, const std::string& place)
{
    using namespace SettingLabel;
    // Each channel gets these eight entries in this fixed order, all with the same place.
    list.Add(place, kChannelEnable, OnOff(table.IsEnabled(i)));
    list.Add(place, kChannelNumber, table.GetDisplayText(i));
    list.Add(place, kTxFrequency, table.GetTxFrequencyText(i));
    list.Add(place, kRxFrequency, table.GetRxFrequencyText(i));
    list.Add(place, kTxPower, table.GetPowerText(i));
    list.Add(place, kDuplex, table.GetDuplexText(i));
    list.Add(place, kScanMemory, table.GetScanText(i));
    list.Add(place, VELMOR_TEXT("Settings", "Name"), table.GetNameText(i));
}

void AddChannels(SettingList& list, const HImageModel& model)
{
    // Marine tables give the group name and display text, such as "USA 16". Weather and EXP give
    // their entry number, such as "WX01" or "EXP5".
    const auto place = [](const HChannelParams& table, int i) {
        return ChannelPlace(table.GetGroupCode(), table.GetEntryIndex(i), table.GetDisplayText(i));
    };
    for (const int groupCode : kMarineTables) {
        // The pointer from ChannelTable is used without a check, so the model must hold a table
        // for every group code here.
        const HChannelParams& table = *model.ChannelTable(groupCode);
        for (int i = 0; i < table.GetChannelCount(); ++i)
            AddChannel(list, table, i, place(table, i));
    }
    // Weather channels get only two entries, enable and scan, and the scan flag is read from the
    // ScanMemory field.
    const HChannelParams& weather = *model.ChannelTable(kGroupWeather);
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        list.Add(place(weather, i), VELMOR_TEXT("Settings", "Enable"), OnOff(weather.IsEnabled(i)));
        list.Add(place(weather, i), VELMOR_TEXT("Settings", "Scan"),
                 OnOff(weather.GetField(i, ChannelField::ScanMemory)));
    }
    // EXP channels come after the weather channels and use the same eight entries as the marine
    // tables.
    const HChannelParams& exp = *model.ChannelTable(kGroupExp);
    for (int i = 0; i < exp.GetChannelCount(); ++i)
        AddChannel(list, exp, i, place(exp, i));
}

void AddCarriedSettings(SettingList& list, const HImageParams& params)
{
    // The empty place makes the label stand alone. The plain-string Add wraps "MMSI" in the
    // setting text context.
    list.Add("", "MMSI", params.Dsc().GetMMSI());
    // One entry per SAME code, numbered from 1: index 0 gets the label "SAME Code 1".
    for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
        list.Add("",
                 ShownText(kSettingTextContext, VELMOR_TEXT("Settings", "SAME Code %1"),
                           {ShownValue(std::to_string(index + 1))}),
                 params.Same().GetCode(index));
}

}  // namespace

std::vector<HSettingText> SettingTexts(const HImageParams& params)
{
    SettingList list;
    // Each key brings its own place, label and value text, and these come before every channel.
    for (const HSettingKey& key : GroupAndCommonSettingKeys())
        list.Add(key.place, ShownLabel(key), SettingValueText(params, key));
    AddChannels(list, params.Model());
    AddCarriedSettings(list, params);
    return list.Take();
}

std::string PlacedSetting(const std::string& place, const std::string& label)
{
    // Wraps the label as a ShownValue, builds the placed ShownText and returns its English form.
    return PlacedSetting(place, ShownValue(label)).English();
}

ShownText PlacedSetting(const std::string& place, const ShownText& label)
{
    // With no place the label comes back unchanged, with no separator.
    if (place.empty())
        return label;
    // Place "USA 16" and label "TX Power" give "USA 16 · TX Power". The place is shown in the
    // setting text context.
    return ShownText(nullptr, "%1 \u00b7 %2",
                     {ShownText(kSettingTextContext, place), label});  // a middle dot between place and label
}

std::string ChannelPlace(int groupCode, int index, const std::string& displayText)
{
    switch (groupCode) {
    case kGroupWeather:
        // Weather entries are padded to two digits: index 0 gives "WX01" and index 11 gives
        // "WX12".
        return StringFormat("WX%02d", index + 1);
    case kGroupExp:
        // EXP entries have no padding: index 4 gives "EXP5".
        return StringFormat("EXP%d", index + 1);
    default:
        // Other groups join the group name and the channel's display text with one space, for
        // example "USA" and "16" give "USA 16".
        return std::string(ChannelGroupName(groupCode)) + " " + displayText;
    }
}
