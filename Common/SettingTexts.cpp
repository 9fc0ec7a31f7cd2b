#include "SettingTexts.h"

#include "ChoiceEntries.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"
#include "StringFormat.h"

#include <array>

namespace {

using Groups = HAvailableChannelParams;

constexpr int kGroupCount = 5;  // USA, INTL, CANADA, EXP, WX as the group enables count them
constexpr int kSwitchGroupCount = 4;
constexpr std::array<const char*, kGroupCount> kGroupBoxLabels{"USA", "INTL", "CANADA", "EXP CH", "WX CH"};
constexpr std::array<const char*, kSwitchGroupCount> kGroupNames{"USA", "INTL", "CANADA", "EXP"};
constexpr std::array<const char*, 4> kAtisGroupLabels{"USA", "INTL", "CAN", "EXP"};
constexpr int kMarineTables[] = {kGroupUsa, kGroupIntl, kGroupCanada};
constexpr const char* kAvailablePage = "Available CH Group Setup";
constexpr const char* kAtisGroupsPage = "Usable ATIS CH Group";

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string OnOff(int value)
{
    return value != 0 ? "ON" : "OFF";
}

class SettingList {
public:
    void Add(const std::string& place, const std::string& label, const std::string& value)
    {
        m_settings.push_back({place, label, Trimmed(value)});
    }
    std::vector<HSettingText> Take() { return std::move(m_settings); }

private:
    std::vector<HSettingText> m_settings;
};

// As the available channel group view shows them: check boxes, then the lists, which select
// their "OFF" entry (255) for a value they do not offer.
void AddAvailableGroups(SettingList& list, const HAvailableChannelParams& groups)
{
    const std::vector<HChoiceDesc> descs = groups.GetChoiceDescs();
    const auto listText = [&](int field) {
        const HChoiceDesc& desc = descs[static_cast<std::size_t>(field - Groups::kUsaTxTot)];
        return ChoiceText(ChoiceEntries(desc, groups.GetChoiceItems()), groups.GetValue(field),
                          Groups::kNoPriorityChannel);
    };
    for (int group = 0; group < kGroupCount; ++group) {
        list.Add(kAvailablePage, kGroupBoxLabels[static_cast<std::size_t>(group)],
                 OnOff(groups.GetValue(Groups::kUsaEnable + group)));
        if (group >= kSwitchGroupCount)
            continue;
        const std::string name = kGroupNames[static_cast<std::size_t>(group)];
        list.Add(name, "TX TOT", listText(Groups::kUsaTxTot + group));
        if (group < Groups::kMarineGroupCount)
            list.Add(name, "Priority CH", listText(Groups::kUsaPriority + group));
        list.Add(name, "Status Icon", listText(Groups::kUsaStatusIcon + group));
        if (group >= Groups::kMarineGroupCount)
            continue;
        const std::vector<std::string>& presets = groups.GetPresetTexts(group);
        for (int k = 0; k < Groups::kStoredPresetCount; ++k) {
            const std::size_t entry = Groups::kFixedPresetCount + static_cast<std::size_t>(k);
            list.Add(name, StringFormat("Preset %d", k + 1), entry < presets.size() ? presets[entry] : "nothing");
        }
    }
}

void AddCommonAndAtis(SettingList& list, const HImageParams& params)
{
    const HCommonParams& common = params.Common();
    const std::vector<HChoiceItem> resumeEntries = ChoiceEntries(common.GetScanResumeChoices(),
                                                                 common.GetChoiceItems());
    list.Add("", "SCAN Resume Time", ChoiceText(resumeEntries, common.GetValue(HCommonParams::kScanResumeTime), 0));
    const HATISParams& atis = params.Atis();
    for (int group = 0; group < static_cast<int>(kAtisGroupLabels.size()); ++group)
        list.Add(kAtisGroupsPage, kAtisGroupLabels[static_cast<std::size_t>(group)], OnOff(atis.GetValue(group)));
    list.Add("", "ATIS Code", atis.GetCode());
}

// As the channel view and the grid show a USA, INTL, CANADA or EXP channel.
void AddChannel(SettingList& list, const HChannelParams& table, int i, const std::string& place)
{
    list.Add(place, "CH Enable", OnOff(table.IsEnabled(i)));
    list.Add(place, "CH Display", table.GetDisplayText(i));
    list.Add(place, "TX Frequency(MHz)", table.GetTxFrequencyText(i));
    list.Add(place, "RX Frequency(MHz)", table.GetRxFrequencyText(i));
    list.Add(place, "TX Power", table.GetPowerText(i));
    list.Add(place, "Duplex", table.GetDuplexText(i));
    list.Add(place, "Scan Memory", table.GetScanText(i));
    list.Add(place, "Name", table.GetNameText(i));
}

void AddChannels(SettingList& list, const HImageModel& model)
{
    for (const int groupCode : kMarineTables) {
        const HChannelParams& table = *model.ChannelTable(groupCode);
        const std::string group = kGroupNames[static_cast<std::size_t>(groupCode)];
        for (int i = 0; i < table.GetChannelCount(); ++i)
            AddChannel(list, table, i, group + " " + table.GetDisplayText(i));
    }
    const HChannelParams& weather = *model.ChannelTable(kGroupWeather);
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        const std::string place = StringFormat("WX%02d", weather.GetEntryIndex(i) + 1);
        list.Add(place, "Enable", OnOff(weather.IsEnabled(i)));
        list.Add(place, "Scan", OnOff(weather.GetField(i, ChannelField::ScanMemory)));
    }
    const HChannelParams& exp = *model.ChannelTable(kGroupExp);
    for (int i = 0; i < exp.GetChannelCount(); ++i)
        AddChannel(list, exp, i, StringFormat("EXP%d", exp.GetEntryIndex(i) + 1));
}

void AddCarriedSettings(SettingList& list, const HImageParams& params)
{
    list.Add("", "MMSI", params.Dsc().GetMMSI());
    for (int index = 0; index < HSameCodeParams::kCodeCount; ++index)
        list.Add("", StringFormat("SAME Code %d", index + 1), params.Same().GetCode(index));
}

}  // namespace

std::vector<HSettingText> SettingTexts(const HImageParams& params)
{
    SettingList list;
    AddAvailableGroups(list, params.Model().AvailableChannel());
    AddCommonAndAtis(list, params);
    AddChannels(list, params.Model());
    AddCarriedSettings(list, params);
    return list.Take();
}
