/*
 * Lists the settings of the available group, common and ATIS views as keys and reads and writes
 * their values in an HImageParams. BuildKeys makes the list once, on the first call to
 * GroupAndCommonSettingKeys. GroupField maps the four group kinds to a field of the available
 * groups, and each value function dispatches on the key's kind to the groups, the common object or
 * the ATIS object.
 */
#include "SettingKeys.h"

#include "ChoiceEntries.h"
#include "HAvailableChannelParams.h"
#include "ImageParams.h"

#include <array>
#include <string>

namespace {

using Groups = HAvailableChannelParams;
using Kind = HSettingKey::Kind;

constexpr int kGroupCount = 5;  // USA, INTL, CANADA, EXP, WX as the group enables count them
constexpr int kSwitchGroupCount = 4;
constexpr std::array<const char*, kGroupCount> kGroupBoxLabels{
    "USA", "INTL", "CANADA", VELMOR_TEXT("Settings", "EXP CH"), VELMOR_TEXT("Settings", "WX CH")};
constexpr std::array<const char*, kSwitchGroupCount> kGroupNames{"USA", "INTL", "CANADA", "EXP"};
constexpr std::array<const char*, 4> kAtisGroupLabels{"USA", "INTL", "CAN", "EXP"};
constexpr const char* kAvailablePage = VELMOR_TEXT("Settings", "Available CH Group Setup");
constexpr const char* kAtisGroupsPage = VELMOR_TEXT("Settings", "Usable ATIS CH Group");
constexpr const char* kNothingText = "nothing";

std::vector<HSettingKey> BuildKeys()
{
    std::vector<HSettingKey> keys;
    // Every group gets an enable. Only the first kSwitchGroupCount groups get TX TOT and status
    // icon, and only the marine groups among them get a priority channel and stored presets. WX
    // (group 4) gets only its enable.
    for (int group = 0; group < kGroupCount; ++group) {
        keys.push_back({Kind::GroupEnable, group, 0, kAvailablePage, kGroupBoxLabels[group]});
        if (group >= kSwitchGroupCount)
            continue;
        const std::string name = kGroupNames[group];
        keys.push_back({Kind::TxTot, group, 0, name, VELMOR_TEXT("Settings", "TX TOT")});
        if (group < Groups::kMarineGroupCount)
            keys.push_back({Kind::PriorityChannel, group, 0, name, VELMOR_TEXT("Settings", "Priority CH")});
        keys.push_back({Kind::StatusIcon, group, 0, name, VELMOR_TEXT("Settings", "Status Icon")});
        if (group >= Groups::kMarineGroupCount)
            continue;
        for (int preset = 0; preset < Groups::kStoredPresetCount; ++preset)
            keys.push_back({Kind::Preset, group, preset, name, PresetLabel(preset).English()});
    }
    // These keys stand outside any group, so their place is empty and the ATIS keys use group for
    // the ATIS group.
    keys.push_back({Kind::ScanResumeTime, 0, 0, "", VELMOR_TEXT("Settings", "SCAN Resume Time")});
    for (int group = 0; group < static_cast<int>(kAtisGroupLabels.size()); ++group)
        keys.push_back({Kind::AtisGroup, group, 0, kAtisGroupsPage, kAtisGroupLabels[group]});
    keys.push_back({Kind::AtisCode, 0, 0, "", VELMOR_TEXT("Settings", "ATIS Code")});
    return keys;
}

// The field of the available groups behind a key of theirs; -1 for any other key.
int GroupField(const HSettingKey& key)
{
    switch (key.kind) {
    case Kind::GroupEnable:
        // Each kind's fields must be consecutive in group order from the USA field: the CANADA
        // enable (group 2) is kUsaEnable + 2.
        return Groups::kUsaEnable + key.group;
    case Kind::TxTot:
        return Groups::kUsaTxTot + key.group;
    case Kind::PriorityChannel:
        return Groups::kUsaPriority + key.group;
    case Kind::StatusIcon:
        return Groups::kUsaStatusIcon + key.group;
    default:
        return -1;
    }
}

}  // namespace

ShownText PresetLabel(int item)
{
    // item counts from zero and the label from one: item 2 gives "Preset 3".
    return {kSettingTextContext, VELMOR_TEXT("Settings", "Preset %1"), {ShownValue(std::to_string(item + 1))}};
}

ShownText ShownLabel(const HSettingKey& key)
{
    // A preset's label is rebuilt with its number, while other keys translate their stored label
    // as it stands.
    return key.kind == HSettingKey::Kind::Preset ? PresetLabel(key.item) : ShownText(kSettingTextContext, key.label);
}

const std::vector<HSettingKey>& GroupAndCommonSettingKeys()
{
    static const std::vector<HSettingKey> keys = BuildKeys();
    return keys;
}

std::vector<HChoiceItem> SettingChoices(const HImageParams& params, const HSettingKey& key)
{
    const Groups& groups = params.Model().AvailableChannel();
    switch (key.kind) {
    case Kind::GroupEnable:
    case Kind::AtisGroup:
        return OffOnChoiceItems();
    case Kind::TxTot:
    case Kind::PriorityChannel:
    case Kind::StatusIcon: {
        const std::vector<HChoiceDesc> descs = groups.GetChoiceDescs();
        // The choice descriptions are indexed from kUsaTxTot, so the field's offset from that
        // field picks the description; this needs the TX TOT, priority and status icon fields to
        // follow it in the descriptions' order.
        return ChoiceEntries(descs[static_cast<std::size_t>(GroupField(key) - Groups::kUsaTxTot)],
                             groups.GetChoiceItems());
    }
    case Kind::ScanResumeTime:
        return ChoiceEntries(params.Common().GetScanResumeChoices(), params.Common().GetChoiceItems());
    default:
        return {};
    }
}

int SettingValue(const HImageParams& params, const HSettingKey& key)
{
    // GroupField returns -1 for every key that is not a group's, so those fall through to the
    // common and ATIS cases.
    if (const int field = GroupField(key); field >= 0)
        return params.Model().AvailableChannel().GetValue(field);
    if (key.kind == Kind::ScanResumeTime)
        return params.Common().GetValue(HCommonParams::kScanResumeTime);
    if (key.kind == Kind::AtisGroup)
        return params.Atis().GetValue(HATISParams::kUsaUsable + key.group);
    // Presets and the ATIS code have no numeric value.
    return -1;
}

void SetSettingValue(HImageParams& params, const HSettingKey& key, int value)
{
    if (const int field = GroupField(key); field >= 0)
        params.Model().AvailableChannel().SetValue(field, value);
    else if (key.kind == Kind::ScanResumeTime)
        params.Common().SetValue(HCommonParams::kScanResumeTime, value);
    else if (key.kind == Kind::AtisGroup)
        params.Atis().SetValue(HATISParams::kUsaUsable + key.group, value);
}

std::string SettingValueText(const HImageParams& params, const HSettingKey& key)
{
    if (key.kind == Kind::AtisCode)
        return params.Atis().GetCode();
    if (key.kind == Kind::Preset) {
        const std::vector<std::string>& presets = params.Model().AvailableChannel().GetPresetTexts(key.group);
        // The first kFixedPresetCount texts are the fixed presets, so stored preset 0 is the entry
        // after them. A stored preset past the list's end shows "nothing".
        const std::size_t entry = Groups::kFixedPresetCount + static_cast<std::size_t>(key.item);
        return entry < presets.size() ? presets[entry] : kNothingText;
    }
    // A list shows its "OFF" entry for a value it does not offer; the scan resume list its first.
    const int fallback = key.kind == Kind::ScanResumeTime ? 0 : Groups::kNoPriorityChannel;
    return ChoiceText(SettingChoices(params, key), SettingValue(params, key), fallback);
}
