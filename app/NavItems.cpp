/*
 * Each channel group's items start at the group's own first id, so index i maps to that first id
 * plus i. For example, USA index 3 gives 13 + 3 = 16.
 */
#include "NavItems.h"

#include <QCoreApplication>

#include "ChannelGroup.h"
#include "HChannelParams.h"

int ChannelItemId(int groupCode, int channelIndex)
{
    switch (groupCode) {
    case kGroupUsa:
        return NavItem::FirstUsaChannel + channelIndex;
    case kGroupIntl:
        return NavItem::FirstIntlChannel + channelIndex;
    case kGroupCanada:
        return NavItem::FirstCanadaChannel + channelIndex;
    case kGroupExp:
        return NavItem::FirstExpChannel + channelIndex;
    default:
        return 0;
    }
}

QString ChannelItemLabel(const HChannelParams& table, int channelIndex)
{
    // EXP labels count entries from 1, so entry index 0 reads EXP1.
    QString label = table.GetGroupCode() == kGroupExp
        ? QString::asprintf("EXP%d", table.GetEntryIndex(channelIndex) + 1)
        : QString::asprintf("CH%s", table.GetDisplayText(channelIndex).c_str());
    if (table.IsEnabled(channelIndex)) {
        label += QCoreApplication::translate("HLeftTreeView", "[Enable]");
    }
    return label;
}
