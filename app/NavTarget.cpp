/*
 * Turns a navigation item id into the view to show and its channel data. Fixed ids are matched in
 * the switch, while channel ids are found in the contiguous ranges that NavItems lays out.
 */
#include "NavTarget.h"

#include "ChannelGroup.h"
#include "HChannelParams.h"
#include "ImageModel.h"
#include "NavItems.h"

namespace {

NavTarget ShowTable(ViewKind view, HChannelParams* table)
{
    // A whole table: index -1 and no entry base.
    return {true, view, true, {table, -1, nullptr}, true};
}

NavTarget ShowEntry(HChannelParams* table, int index)
{
    return {true, ViewKind::ChannelIndividual, true, {table, index, table->GetEntryBase(index)}, true};
}

NavTarget ShowWithoutData(ViewKind view)
{
    return {true, view, true, {}, true};
}

}  // namespace

NavTarget ResolveNavItem(int navItemId, HImageModel& model)
{
    using namespace NavItem;
    switch (navItemId) {
    case 0:
    case General:
    case ProgrammableChannel:
        // Id 0, General and ProgrammableChannel all show the general view with no data and the
        // other two flags off.
        return {true, ViewKind::General, false, {}, false};
    case ExpChannel:
        return ShowTable(ViewKind::Channels, model.ChannelTable(kGroupExp));
    case Usa:
        return ShowTable(ViewKind::Channels, model.ChannelTable(kGroupUsa));
    case Intl:
        return ShowTable(ViewKind::Channels, model.ChannelTable(kGroupIntl));
    case Canada:
        return ShowTable(ViewKind::Channels, model.ChannelTable(kGroupCanada));
    case Weather:
        return ShowTable(ViewKind::WXChannel, model.ChannelTable(kGroupWeather));
    case AvailableChGroupSetup:
        return ShowWithoutData(ViewKind::AvailableCh);
    case CommonSetup:
        return ShowWithoutData(ViewKind::Common);
    case AtisSetup:
        return ShowWithoutData(ViewKind::ATIS);
    default:
        break;
    }
    struct ChannelRange {
        int first;
        int groupCode;
        int count;
    };
    // Each range ends where the next begins; the EXP range runs through LastExpChannel, which
    // gives 40 items.
    constexpr ChannelRange kRanges[] = {
        {FirstUsaChannel, kGroupUsa, FirstIntlChannel - FirstUsaChannel},
        {FirstIntlChannel, kGroupIntl, FirstCanadaChannel - FirstIntlChannel},
        {FirstCanadaChannel, kGroupCanada, FirstExpChannel - FirstCanadaChannel},
        {FirstExpChannel, kGroupExp, LastExpChannel + 1 - FirstExpChannel},
    };
    for (const ChannelRange& range : kRanges) {
        if (navItemId >= range.first && navItemId < range.first + range.count) {
            // For example, id 100 lies in the international range (95 to 176) and shows entry 5 of
            // that table.
            return ShowEntry(model.ChannelTable(range.groupCode), navItemId - range.first);
        }
    }
    // Ids 10 and 12, and any id above 298, give a default NavTarget.
    return {};
}
