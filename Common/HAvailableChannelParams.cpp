/*
 * Holds the available-channel settings as bit and byte fields of the image and keeps them
 * consistent with the model's channel tables. Decode reads the fields and then repairs them in
 * order: weather goes off where the product has none, a marine group is forced on, and unusable
 * priority channels are reset. It then reads the preset lists and builds their texts, which also
 * blanks unusable presets. EncodePresets writes each marine group's ten stored presets, and
 * CheckAndEncode picks the current group and writes every field. Every channel code goes through
 * Resolve, which both the usability checks and the texts rely on.
 */
#include "HAvailableChannelParams.h"

#include "HExpChannelParams.h"
#include "HLogPrint.h"
#include "HRecordFieldAccessor.h"
#include "HWXChannelParams.h"
#include "ImageMap.h"
#include "ImageModel.h"
#include "ShownText.h"

#include <algorithm>

namespace {

// A one-bit field; invert marks a flag that is stored inverted, as the five group enables are.
constexpr HFieldDesc Flag(int byteOffset, int bit, int defaultValue, int invert = 0)
{
    return {.byteOffset = byteOffset, .bitOffset = bit, .width = 1, .defaultValue = defaultValue, .invert = invert};
}

// A whole byte, used for the priority channels; the default of 20 is a channel code.
constexpr HFieldDesc Byte(int byteOffset, int defaultValue)
{
    return {.byteOffset = byteOffset, .bitOffset = 0, .width = 8, .defaultValue = defaultValue};
}

constexpr int kInverted = 1;

// Entry n describes field n of the Field enum, so this order must match it: entry 17 is the
// two-bit current group, and entry 22 comes from ImageMap.
constexpr std::array<HFieldDesc, HAvailableChannelParams::kFieldCount> kAvailableFields{{
    Flag(ImageMap::kGroupEnables, 6, 1, kInverted),  // USA enabled
    Flag(ImageMap::kGroupEnables, 5, 1, kInverted),  // INTL enabled
    Flag(ImageMap::kGroupEnables, 4, 1, kInverted),  // CANADA enabled
    Flag(ImageMap::kGroupEnables, 3, 1, kInverted),  // EXP enabled
    Flag(ImageMap::kGroupEnables, 7, 1, kInverted),  // WX enabled
    Flag(ImageMap::kWeatherFlag, 3, 1),
    Flag(ImageMap::kGroupSwitches, 3, 1),  // TX TOT USA, INTL, CANADA, EXP
    Flag(ImageMap::kGroupSwitches, 2, 1),
    Flag(ImageMap::kGroupSwitches, 1, 1),
    Flag(ImageMap::kGroupSwitches, 0, 1),
    Byte(ImageMap::kPriorityChannels, 20),  // priority channel USA, INTL, CANADA
    Byte(ImageMap::kPriorityChannels + 1, 20),
    Byte(ImageMap::kPriorityChannels + 2, 20),
    Flag(ImageMap::kGroupSwitches, 7, 1),  // status icon USA, INTL, CANADA, EXP
    Flag(ImageMap::kGroupSwitches, 6, 1),
    Flag(ImageMap::kGroupSwitches, 5, 1),
    Flag(ImageMap::kGroupSwitches, 4, 1),
    {.byteOffset = ImageMap::kCurrentGroup, .bitOffset = 0, .width = 2, .defaultValue = 0},
    Flag(ImageMap::kCurrentGroup, 4, 0),  // priority flag
    Flag(ImageMap::kGroupFlags, 7, 0),    // group flags A, B, C
    Flag(ImageMap::kGroupFlags, 6, 0),
    Flag(ImageMap::kGroupFlags, 3, 0),
    ImageMap::kSelectionFlagField,
}};

// Ten stored presets per marine group, USA first, 16 bits each.
constexpr HFieldDesc kStoredPreset{.byteOffset = 0, .bitOffset = 0, .width = 16, .defaultValue = ImageMap::kNoPreset};

// Channel codes: the group's own marine channels, then EXP, then (after a gap) weather.
constexpr int kExpCodeBase = 82;
constexpr int kExpCodeEnd = kExpCodeBase + kExpChannelCount;  // 122
// Codes 122 to 127, and codes from 138 up, name no channel and resolve to no table.
constexpr int kWeatherCodeBase = 128;
constexpr int kWeatherCodeEnd = kWeatherCodeBase + kWeatherChannelCount;  // 138
// Written as the current group when no marine group is on; it is the same value kCurrentGroup uses
// for WX.
constexpr int kNoCurrentMarineGroup = 3;
constexpr const char* kNothingText = "nothing";

bool IsMarineGroup(int group)
{
    return group >= 0 && group < HAvailableChannelParams::kMarineGroupCount;
}

// These are returned by reference for a group outside 0..2, and their static storage keeps those
// references valid.
const std::vector<int> kNoList;
const std::vector<std::string> kNoTexts;

}  // namespace

// The channel that a code names in a marine group's view of the channels: the table and the
// index within it, or no table when the code names no channel.
struct HAvailableChannelParams::ChannelRef {
    const HChannelParams* table = nullptr;
    int index = -1;

    // A channel is usable only when the code resolved to a table and that table has the index
    // switched on.
    bool IsUsable() const { return table != nullptr && table->IsEnabled(index); }
};

HAvailableChannelParams::HAvailableChannelParams(HImageModel& model)
    : m_model(model), m_values(kAvailableFields), m_choiceItems(OffOnChoiceItems())
{
    // Each list holds ten "none" entries until Decode rebuilds it with the two fixed presets in
    // front.
    for (auto& presets : m_presets)
        presets.assign(kStoredPresetCount, kNoPreset);
}

HAvailableChannelParams::ChannelRef HAvailableChannelParams::Resolve(int group, int code) const
{
    // The range picks the table. Code 5 is index 5 of the group's own marine table, code 90 is EXP
    // index 8 and code 130 is WX index 2. Code 125 or 255 resolves to nothing.
    if (code >= 0 && code < kExpCodeBase)
        return {m_model.ChannelTable(group), code};
    if (code >= kExpCodeBase && code < kExpCodeEnd)
        return {&m_model.Exp(), code - kExpCodeBase};
    if (code >= kWeatherCodeBase && code < kWeatherCodeEnd)
        return {&m_model.WX(), code - kWeatherCodeBase};
    return {};
}

std::string HAvailableChannelParams::GetCodeText(int group, int code) const
{
    const ChannelRef channel = Resolve(group, code);
    if (channel.table == nullptr)
        return kNothingText;
    const std::string display = channel.table->GetDisplayText(channel.index);
    // The table pointer is what marks a weather channel: code 130 reads "WX-" followed by the text
    // of WX channel 2.
    return channel.table == &m_model.WX() ? "WX-" + display : display;
}

bool HAvailableChannelParams::IsUsableInGroup(int group, int code) const
{
    return Resolve(group, code).IsUsable();
}

void HAvailableChannelParams::Decode(const RadioImage& image)
{
    m_values.Decode(image);
    // Product rules run before the priority check, so weather channels disabled here already count
    // as unusable.
    ApplyProductRules();
    EnsureMarineGroupEnabled();
    DropUnusablePriorityChannels();
    // The lists must be read before the texts are built, because building the texts also replaces
    // unusable codes in the lists.
    ReadPresetLists(image);
    BuildPresetTexts();
}

void HAvailableChannelParams::ApplyProductRules()
{
    // Only a product without weather is changed: its WX enable and the enable of every WX channel
    // in the model are cleared.
    if (m_model.OffersWeather())
        return;
    m_values.Set(kWxEnable, 0);
    HWXChannelParams& weather = m_model.WX();
    for (int i = 0; i < weather.GetChannelCount(); ++i)
        weather.SetField(i, ChannelField::Enable, 0);
}

void HAvailableChannelParams::EnsureMarineGroupEnabled()
{
    if (m_values.Get(kUsaEnable) || m_values.Get(kIntlEnable) || m_values.Get(kCanadaEnable))
        return;
    HLOG(3, "全てのグループがDisableのため、USAをEnableに設定します");
    m_values.Set(kUsaEnable, 1);
}

void HAvailableChannelParams::DropUnusablePriorityChannels()
{
    for (int group = 0; group < kMarineGroupCount; ++group) {
        const int field = kUsaPriority + group;
        const int code = m_values.Get(field);
        // 255 means no priority channel and is left alone. Any other code that resolves to nothing
        // or to a disabled channel becomes 255.
        if (code != kNoPriorityChannel && !IsUsableInGroup(group, code))
            m_values.Set(field, kNoPriorityChannel);
    }
}

// A stored preset equal to a fixed one takes the fixed entry's place, so no channel is listed twice.
void HAvailableChannelParams::ReadPresetLists(const RadioImage& image)
{
    // Every list is rebuilt as the two fixed presets followed by all ten stored codes, twelve
    // entries in all.
    const int fixed1 = m_model.FixPresetSet1;
    const int fixed2 = m_model.FixPresetSet2;
    HRecordFieldAccessor accessor(&kStoredPreset, 1, image, ImageMap::kStoredPresets, 2);
    for (int group = 0; group < kMarineGroupCount; ++group) {
        std::vector<int>& list = m_presets[group];
        list = {fixed1, fixed2};
        for (int k = 0; k < kStoredPresetCount; ++k) {
            // Records are two bytes each, laid out group after group: INTL's fourth preset (group
            // 1, k 3) is record 13.
            accessor.SelectRecord(kStoredPresetCount * group + k);
            const int code = accessor.GetValue(0);
            // A stored code equal to a fixed preset blanks the fixed slot, not the stored one.
            // Because of the else, only slot 0 is blanked when both fixed presets are the same
            // code.
            if (code == fixed1)
                list[0] = kNoPreset;
            else if (code == fixed2)
                list[1] = kNoPreset;
            list.push_back(code);
        }
    }
}

void HAvailableChannelParams::BuildPresetTexts()
{
    for (int group = 0; group < kMarineGroupCount; ++group) {
        std::vector<std::string>& texts = m_presetTexts[group];
        texts.clear();
        // The loop writes through the reference, so unusable codes, fixed slots included, become
        // kNoPreset in the list itself. The text is then made from the code as it stands after
        // that.
        for (int& code : m_presets[group]) {
            if (!IsUsableInGroup(group, code))
                code = kNoPreset;
            texts.push_back(GetCodeText(group, code));
        }
    }
}

void HAvailableChannelParams::EncodePresets(RadioImage& image)
{
    HRecordFieldAccessor accessor(&kStoredPreset, 1, image, ImageMap::kStoredPresets, 2);
    for (int group = 0; group < kMarineGroupCount; ++group) {
        std::vector<int>& list = m_presets[group];
        // Only stored entries are checked. A code naming no channel at all is left untouched; only
        // one naming a disabled channel is blanked.
        for (std::size_t entry = kFixedPresetCount; entry < list.size(); ++entry) {
            const ChannelRef channel = Resolve(group, list[entry]);
            if (channel.table != nullptr && !channel.IsUsable())
                list[entry] = kNoPreset;
        }
        for (int k = 0; k < kStoredPresetCount; ++k) {
            const std::size_t entry = kFixedPresetCount + static_cast<std::size_t>(k);
            accessor.SelectRecord(kStoredPresetCount * group + k);
            // A list shorter than twelve entries pads the remaining records with kNoPreset;
            // entries past the twelfth are not written.
            accessor.SetValue(0, entry < list.size() ? list[entry] : kNoPreset);
        }
    }
}

void HAvailableChannelParams::CheckAndEncode(RadioImage& image)
{
    HLOG(3, "m_pclAvailableChannel->format");
    // The current group is the first of USA, INTL and CANADA that is switched on, or 3 when none
    // is: with INTL and CANADA on it is 1.
    const int group = FirstEnabledMarineGroup();
    m_values.Set(kCurrentGroup, group);
    // The priority flag is cleared only when the current group is marine and its priority field
    // holds 255; with current group 3 the flag is left as it is.
    if (IsMarineGroup(group) && m_values.Get(kUsaPriority + group) == kNoPriorityChannel)
        m_values.Set(kPriorityFlag, 0);
    LogUsaPriorityCheck();
    // Fields are written one at a time, in field-number order, each through EncodeField.
    for (int field = 0; field < kFieldCount; ++field) {
        HLOG(3, "m_pclAvailableChannel->format%d", field);
        m_values.EncodeField(image, field);
    }
}

int HAvailableChannelParams::FirstEnabledMarineGroup() const
{
    for (int group = 0; group < kMarineGroupCount; ++group) {
        if (m_values.Get(kUsaEnable + group) != 0)
            return group;
    }
    return kNoCurrentMarineGroup;
}

// Traces the USA priority channel check; it decides nothing.
void HAvailableChannelParams::LogUsaPriorityCheck() const
{
    HLOG(3, "USA Priority Channelのチェック");
    const int code = m_values.Get(kUsaPriority);
    const bool usable = IsUsableInGroup(0, code);
    if (code >= 0 && code < kExpCodeBase) {
        HLOG(3, "USA Priority ChannelのチェックA");
        HLOG(3, "USA Priority ChannelのチェックB");
        if (!usable)
            HLOG(3, "USA Priority ChannelのチェックC");
    } else if (code >= kExpCodeBase && code < kExpCodeEnd) {
        HLOG(3, "USA Priority ChannelのチェックD");
        HLOG(3, "USA Priority ChannelのチェックE");
        if (!usable)
            HLOG(3, "USA Priority ChannelのチェックF");
    }
}

void HAvailableChannelParams::ClearGroupFlags()
{
    m_values.Set(kGroupFlagA, 0);
    m_values.Set(kGroupFlagB, 0);
    m_values.Set(kGroupFlagC, 0);
}

bool HAvailableChannelParams::IsInPresetList(int group, int code) const
{
    if (!IsMarineGroup(group))
        return false;
    const std::vector<int>& list = m_presets[group];
    // The search starts past the two fixed entries, so a code present only as a fixed preset gives
    // false. The size test keeps the start iterator inside the list.
    return list.size() > kFixedPresetCount &&
        std::find(list.begin() + kFixedPresetCount, list.end(), code) != list.end();
}

const std::vector<int>& HAvailableChannelParams::GetPresetList(int group) const
{
    return IsMarineGroup(group) ? m_presets[group] : kNoList;
}

const std::vector<std::string>& HAvailableChannelParams::GetPresetTexts(int group) const
{
    return IsMarineGroup(group) ? m_presetTexts[group] : kNoTexts;
}

std::vector<HChoiceDesc> HAvailableChannelParams::GetChoiceDescs() const
{
    HChoiceDesc offOn;
    offOn.kind = HChoiceKind::ExplicitItems;
    offOn.count = static_cast<std::int32_t>(m_choiceItems.size());

    // All 11 combos start as the OFF/ON choice; only the three priority combos are replaced below.
    std::vector<HChoiceDesc> descs(kComboCount, offOn);
    for (int group = 0; group < kMarineGroupCount; ++group) {
        // Combo n shows field kUsaTxTot + n, so group g's priority combo is 4 + g: CANADA's is
        // combo 6.
        HChoiceDesc& priority = descs[kUsaPriority - kUsaTxTot + group];
        priority.kind = HChoiceKind::ValueTextLists;
        priority.count = 11;
        priority.noneLabel = VELMOR_TEXT("Choices", "OFF");
        // 255 is offered as OFF, and list entries equal to kNoPreset are left out of the choices.
        priority.noneValue = kNoPriorityChannel;
        priority.values = m_presets[group];
        priority.texts = m_presetTexts[group];
        priority.excludedValue = kNoPreset;
    }
    return descs;
}
