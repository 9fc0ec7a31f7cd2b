/*
 * Adds marine-group behaviour on top of HChannelTable, using an optional context. The context
 * supplies preset channels and the preferred default channel.
 */
#include "HMarineChannelParams.h"

#include "ChannelTexts.h"

HMarineChannelParams::HMarineChannelParams(const HChannelTableLayout& layout, const HChannelTableContext* context)
    : HChannelTable(layout), m_context(context)
{
}

std::string HMarineChannelParams::GetScanText(int i) const
{
    // Stored presets show the preset scan text instead of the table's own.
    if (GetEntry(i) != nullptr && m_context != nullptr && m_context->IsPresetChannel(GetGroupCode(), i)) {
        return std::string(kPresetScanText);
    }
    return HChannelTable::GetScanText(i);
}

void HMarineChannelParams::PrepareEncode(const RadioImage& image)
{
    // Only the table of the radio's current group picks a current channel; the other tables select
    // kNoSelectedChannel.
    SelectChannel(IsCurrentGroup(image) ? ChooseCurrentChannel() : kNoSelectedChannel);
}

int HMarineChannelParams::ChooseCurrentChannel()
{
    const int preferred = m_context != nullptr ? m_context->GetDefaultChannelIndex() : kNoSelectedChannel;
    if (IsEnabled(preferred)) {
        return preferred;
    }
    for (int i = 0; i < GetChannelCount(); ++i) {
        if (IsEnabled(i)) {
            return i;
        }
    }
    // When no channel is enabled, EnableFirstWhenNoneEnabled is called and channel 0 is returned.
    EnableFirstWhenNoneEnabled();
    return 0;
}
