/*
 * Answers whether a channel view may change each setting of a channel, carries out the enable
 * switch, and applies the rules for typed numbers and frequencies. WhyNotChange hands each setting
 * to a check that classifies the entry by group code and returns the first refusal in a fixed
 * order. SetEnable writes the enable bit before asking the owner's enabled count, and undoes the
 * write when that count is zero.
 */
#include "ChannelEditRules.h"

#include "ChannelDescriptors.h"
#include "ChannelGroup.h"
#include "HAvailableChannelParams.h"
#include "HChannelEntry.h"

#include <algorithm>

namespace ChannelEditRules {
namespace {

bool IsMarine(const HChannelEntryBase& entry)
{
    return entry.GetGroupCode() >= kGroupUsa && entry.GetGroupCode() <= kGroupCanada;
}

bool IsExp(const HChannelEntryBase& entry)
{
    return entry.GetGroupCode() == kGroupExp;
}

bool IsFixedChannel(const HChannelEntryBase& entry)
{
    return IsMarine(entry) && entry.GetEntryIndex() == kFixedChannelIndex;
}

Refusal WhyNotChangeDuplex(const HChannelEntryBase& entry)
{
    // The order of the checks sets which refusal is reported: a weather channel gives FixedInGroup
    // even when off, and an off marine channel gives ChannelOff before FixedChannel.
    if (!IsMarine(entry) && !IsExp(entry))
        return Refusal::FixedInGroup;
    if (!entry.IsEnabled())
        return Refusal::ChannelOff;
    if (IsFixedChannel(entry))
        return Refusal::FixedChannel;
    return entry.IsDuplexPermitted() ? Refusal::None : Refusal::NoDuplex;
}

Refusal WhyNotChangeTxPower(const HChannelEntryBase& entry)
{
    if (!IsMarine(entry) && !IsExp(entry))
        return Refusal::FixedInGroup;
    if (!entry.IsEnabled())
        return Refusal::ChannelOff;
    return IsFixedChannel(entry) ? Refusal::FixedChannel : Refusal::None;
}

// The EXP channels have no scan memory box; the weather view has one for every channel.
Refusal WhyNotChangeScanMemory(const HChannelEntryBase& entry, const HAvailableChannelParams& groups)
{
    if (IsExp(entry))
        return Refusal::FixedInGroup;
    // A preset is reported before ChannelOff, so an off preset channel still gives PresetChannel.
    if (IsPresetChannel(entry, groups))
        return Refusal::PresetChannel;
    return entry.IsEnabled() ? Refusal::None : Refusal::ChannelOff;
}

// Only an EXP channel's number and frequencies are the user's.
Refusal WhyNotChangeNumberOrFrequencies(const HChannelEntryBase& entry)
{
    if (!IsExp(entry))
        return Refusal::FixedInGroup;
    return entry.IsEnabled() ? Refusal::None : Refusal::ChannelOff;
}

}  // namespace

Refusal WhyNotChange(const HChannelEntryBase& entry, const HAvailableChannelParams& groups, Setting setting)
{
    switch (setting) {
    case Setting::Enable:
        // Enable is never refused here; the last-channel rule is kept by SetEnable.
        return Refusal::None;
    case Setting::TxPower:
        return WhyNotChangeTxPower(entry);
    case Setting::Duplex:
        return WhyNotChangeDuplex(entry);
    case Setting::ScanMemory:
        return WhyNotChangeScanMemory(entry, groups);
    case Setting::Number:
    case Setting::Frequencies:
        return WhyNotChangeNumberOrFrequencies(entry);
    }
    return Refusal::FixedInGroup;
}

bool IsPresetChannel(const HChannelEntryBase& entry, const HAvailableChannelParams& groups)
{
    return IsMarine(entry) && groups.IsInPresetList(entry.GetGroupCode(), entry.GetEntryIndex());
}

Refusal SetEnable(HChannelEntryBase& entry, bool enabled, HAvailableChannelParams& groups)
{
    const HChannelFieldMap& field = entry.FieldMap();
    // The write comes first so the count includes it: switching off the only enabled channel gives
    // 0, and the bit is set back.
    entry.SetField(field.enable, enabled ? 1 : 0);
    if (entry.GetOwnerEnabledCount() == 0) {
        entry.SetField(field.enable, 1);
        return Refusal::LastEnabledChannel;
    }
    if (!enabled)
        entry.SetField(field.scanMemory, 0);
    if (entry.GetGroupCode() != kGroupWeather)
        groups.ClearGroupFlags();
    return Refusal::None;
}

std::optional<char> ChannelNumberCharacter(char typed)
{
    if ((typed >= '0' && typed <= '9') || typed == 'A' || typed == 'L' || typed == 'P' || typed == 'F' || typed == 'n')
        return typed;
    // A lower-case a, l, p or f becomes its capital, e.g. 'l' - 'a' + 'A' gives 'L'.
    if (typed == 'a' || typed == 'l' || typed == 'p' || typed == 'f')
        return static_cast<char>(typed - 'a' + 'A');
    if (typed == 'N')
        return 'n';
    return std::nullopt;
}

long long FrequencyOnRaster(long long hz)
{
    // Integer division truncates toward zero: 156,812,500 Hz becomes 156,800,000.
    return hz / kFrequencyRasterHz * kFrequencyRasterHz;
}

int FrequencyInBand(long long hz)
{
    // Values outside the band clamp to an edge: 170,010,000 Hz gives 163,575,000, and a negative
    // value gives 155,000,000.
    return static_cast<int>(std::clamp<long long>(FrequencyOnRaster(hz), kMinFrequencyHz, kMaxFrequencyHz));
}

}  // namespace ChannelEditRules
