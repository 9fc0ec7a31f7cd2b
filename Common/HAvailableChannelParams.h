#pragma once

#include "HChoiceDesc.h"
#include "HFieldValues.h"
#include "ImageMap.h"
#include "RadioImage.h"

#include <array>
#include <string>
#include <vector>

class HImageModel;

// Which channel groups the radio offers and how each behaves: group enables, TX time-out and status
// icon switches, priority channels, the current group, a few dependent flags, and the preset
// channel list of each marine group. Priority channels and presets are channel codes: 0..81 a
// channel of the group's own marine table, 82..121 EXP channel code - 82, 128..137 WX channel
// code - 128. The usability checks and preset texts consult the channel tables of the model given
// at construction; the model also supplies the product type and the two fixed presets.
class HAvailableChannelParams {
public:
    // Field numbers. Group enables follow their own order: USA, INTL, CANADA, EXP, WX.
    enum Field : int {
        kUsaEnable = 0,
        kIntlEnable = 1,
        kCanadaEnable = 2,
        kExpEnable = 3,
        kWxEnable = 4,
        kWeatherFlag = 5,  // cleared whenever WX is disabled
        kUsaTxTot = 6,
        kIntlTxTot = 7,
        kCanadaTxTot = 8,
        kExpTxTot = 9,
        kUsaPriority = 10,
        kIntlPriority = 11,
        kCanadaPriority = 12,
        kUsaStatusIcon = 13,
        kIntlStatusIcon = 14,
        kCanadaStatusIcon = 15,
        kExpStatusIcon = 16,
        kCurrentGroup = 17,  // 0 USA, 1 INTL, 2 CANADA, 3 WX
        kPriorityFlag = 18,  // cleared when the current group has no priority channel
        kGroupFlagA = 19,
        kGroupFlagB = 20,
        kGroupFlagC = 21,
        kSelectionFlag = 22,  // read-only: decoded, never written
        kFieldCount = 23,
    };

    static constexpr int kMarineGroupCount = 3;  // USA, INTL, CANADA own preset lists
    static constexpr int kStoredPresetCount = 10;
    static constexpr int kFixedPresetCount = 2;  // Set1 and Set2 head every list
    static constexpr int kComboCount = 11;       // combo n shows field kUsaTxTot + n
    static constexpr int kNoPriorityChannel = 255;
    static constexpr int kNoPreset = ImageMap::kNoPreset;

    explicit HAvailableChannelParams(HImageModel& model);

    // Reads every field, then repairs: WX off for SV62B (and its 10 channels disabled in the
    // model's WX table), USA on when no marine group is, unusable priority channels to "none",
    // and builds the preset lists and their texts.
    void Decode(const RadioImage& image);
    // Writes the stored presets (entries from index 2 on); unusable ones become "none" first.
    void EncodePresets(RadioImage& image);
    // Chooses the current group, clears the priority flag where needed, writes every field.
    void CheckAndEncode(RadioImage& image);

    // Plain access to the values; a field number outside 0..22 reads -1 and is not written.
    int GetValue(int field) const { return m_values.Get(field); }
    void SetValue(int field, int value) { m_values.Set(field, value); }
    // Clears flags A, B and C; called whenever a group enable or a channel enable changes.
    void ClearGroupFlags();
    // True when code is one of the group's stored presets (the fixed ones do not count).
    bool IsInPresetList(int group, int code) const;
    // True when the code names a channel that is switched on, in the view of a marine group (0..2).
    bool IsUsableInGroup(int group, int code) const;
    // How a channel code of a marine group (0..2) reads: the display text of the channel it names,
    // with "WX-" before a weather channel's, or "nothing" when it names no channel.
    std::string GetCodeText(int group, int code) const;

    // Group 0..2; any other group gives an empty list.
    const std::vector<int>& GetPresetList(int group) const;
    const std::vector<std::string>& GetPresetTexts(int group) const;

    // The choice description of each of the 11 combos, built from the current preset lists, and
    // the explicit OFF/ON items that the switch combos use.
    std::vector<HChoiceDesc> GetChoiceDescs() const;
    const std::vector<HChoiceItem>& GetChoiceItems() const { return m_choiceItems; }

private:
    struct ChannelRef;
    ChannelRef Resolve(int group, int code) const;
    void ApplyProductRules();
    void EnsureMarineGroupEnabled();
    void DropUnusablePriorityChannels();
    void ReadPresetLists(const RadioImage& image);
    void BuildPresetTexts();
    int FirstEnabledMarineGroup() const;
    void LogUsaPriorityCheck() const;

    HImageModel& m_model;
    HFieldValues<kFieldCount> m_values;
    std::array<std::vector<int>, kMarineGroupCount> m_presets;
    std::array<std::vector<std::string>, kMarineGroupCount> m_presetTexts;
    std::vector<HChoiceItem> m_choiceItems;
};
