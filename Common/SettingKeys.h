#pragma once

#include "HChoiceDesc.h"
#include "ShownText.h"

#include <string>
#include <vector>

class HImageParams;

// How the views name the settings, for the comparison and the channel sheet.
namespace SettingLabel {
inline constexpr const char* kChannelEnable = VELMOR_TEXT("Settings", "CH Enable");
inline constexpr const char* kChannelNumber = VELMOR_TEXT("Settings", "CH Display");
inline constexpr const char* kTxFrequency = VELMOR_TEXT("Settings", "TX Frequency(MHz)");
inline constexpr const char* kRxFrequency = VELMOR_TEXT("Settings", "RX Frequency(MHz)");
inline constexpr const char* kTxPower = VELMOR_TEXT("Settings", "TX Power");
inline constexpr const char* kDuplex = VELMOR_TEXT("Settings", "Duplex");
inline constexpr const char* kScanMemory = VELMOR_TEXT("Settings", "Scan Memory");
inline constexpr const char* kOn = VELMOR_TEXT("Choices", "ON");
inline constexpr const char* kOff = VELMOR_TEXT("Choices", "OFF");
}  // namespace SettingLabel

// One setting of the available channel group, common and ATIS views.
struct HSettingKey {
    enum class Kind { GroupEnable, TxTot, PriorityChannel, StatusIcon, Preset, ScanResumeTime, AtisGroup, AtisCode };

    Kind kind;
    int group;          // the group (0 USA .. 4 WX, as the group enables count them) or the ATIS group (0..3)
    int item;           // the stored preset (0..9)
    std::string place;  // "Available CH Group Setup", "USA", "Usable ATIS CH Group"; empty when the label stands alone
    std::string label;  // "EXP CH", "TX TOT", "Preset 3", "SCAN Resume Time"
};

// The context of the names of settings that the desktop program shows.
inline constexpr const char* kSettingTextContext = "Settings";

// The label of a stored preset (0..9): "Preset 1" to "Preset 10".
ShownText PresetLabel(int item);
// The key's label as the program shows it.
ShownText ShownLabel(const HSettingKey& key);

// Every such setting in the order of the navigation tree: each group's enable with its TX TOT,
// priority channel, status icon and stored presets, then the scan resume time, the usable ATIS
// groups and the ATIS code.
const std::vector<HSettingKey>& GroupAndCommonSettingKeys();

// The entries that the setting's box or list offers, each with the value it stands for ("OFF" 0
// and "ON" 1 for a box); empty for the presets and the ATIS code, which have none.
std::vector<HChoiceItem> SettingChoices(const HImageParams& params, const HSettingKey& key);

// The value that the setting's box or list shows: the entry of the value, or the list's "OFF"
// entry for a value it does not offer. For the presets and the ATIS code, their text.
std::string SettingValueText(const HImageParams& params, const HSettingKey& key);

// The value behind a box or list; -1 for the presets and the ATIS code.
int SettingValue(const HImageParams& params, const HSettingKey& key);
void SetSettingValue(HImageParams& params, const HSettingKey& key, int value);
