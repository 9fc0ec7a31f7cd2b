#pragma once

#include <optional>

class HAvailableChannelParams;
class HChannelEntryBase;

// What the channel views let the user change on one USA, INTL, CANADA, EXP or weather channel, and
// how a change is made. The views and the channel sheet keep to the same rules, so that a sheet
// changes nothing that a view could not.
namespace ChannelEditRules {

// The settings of a channel that a view edits.
enum class Setting { Enable, TxPower, Duplex, ScanMemory, Number, Frequencies };

// Why a setting cannot be changed now; None when it can.
enum class Refusal {
    None,
    ChannelOff,          // the channel is switched off: only its enable changes
    FixedChannel,        // the marine channel whose TX Power and Duplex never change
    NoDuplex,            // the channel may not be used duplex
    PresetChannel,       // a preset channel is always scanned
    FixedInGroup,        // no view of the group offers the setting (a marine number, a weather power)
    LastEnabledChannel,  // no channel of the table would stay switched on
};

// The index of the marine channel whose TX Power and Duplex never change.
inline constexpr int kFixedChannelIndex = 55;
// The most characters an EXP channel number has.
inline constexpr int kChannelNumberLength = 3;

// Whether a view lets the user change the setting of the channel as it stands. The groups tell
// which marine channels are presets.
Refusal WhyNotChange(const HChannelEntryBase& entry, const HAvailableChannelParams& groups, Setting setting);
inline bool CanChange(const HChannelEntryBase& entry, const HAvailableChannelParams& groups, Setting setting)
{
    return WhyNotChange(entry, groups, setting) == Refusal::None;
}

// A USA, INTL or CANADA channel that is one of its group's stored presets.
bool IsPresetChannel(const HChannelEntryBase& entry, const HAvailableChannelParams& groups);

// Switches the channel on or off. LastEnabledChannel, and nothing changed, when none of its table's
// channels would stay on. A channel switched off leaves the scan memory; a change of a USA, INTL,
// CANADA or EXP channel clears the groups' dependent flags.
Refusal SetEnable(HChannelEntryBase& entry, bool enabled, HAvailableChannelParams& groups);

// A typed character as the channel number box takes it: a digit, or A, L, P or F in either case
// (a capital), or N in either case (a small n); nothing for any other character.
std::optional<char> ChannelNumberCharacter(char typed);

// A frequency in whole Hz lowered to the 25 kHz raster (toward zero), as a typed frequency is.
long long FrequencyOnRaster(long long hz);
// The same, then brought into the band of 155.000 to 163.575 MHz.
int FrequencyInBand(long long hz);

}  // namespace ChannelEditRules
