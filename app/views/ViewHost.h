#pragma once

#include <QString>

// What the views tell the main frame. These are the frame's notifications, delivered as direct
// calls with the arguments and the order of effects of the window messages whose numbers follow.
inline constexpr int UM_VIEW_STORE = 0x4FA;
inline constexpr int UM_VIEW_SHOW = 0x4FB;
inline constexpr int UM_TREE_LABEL = 0x4FC;
inline constexpr int UM_TREE_SELECT = 0x4FD;
inline constexpr int UM_TREE_REBUILD = 0x4FE;

// The notice of UM_TREE_LABEL: a channel whose enable changed. The frame acts on kind 7 only.
struct ChannelNotice {
    static constexpr int kChannelEnableChanged = 7;
    int kind = kChannelEnableChanged;
    QString text;          // sent empty, never read
    int groupCode = 0;     // ChannelGroupCode: 0 USA, 1 INTL, 2 CANADA, 4 EXP
    int channelIndex = 0;  // index within the group's table
};

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // UM_TREE_LABEL: renew one channel item's label in the tree.
    virtual void OnTreeLabel(const ChannelNotice& notice) = 0;
    // UM_TREE_SELECT: select a channel's tree item, which shows the channel view.
    virtual void OnTreeSelect(int groupCode, int channelIndex) = 0;
    // UM_TREE_REBUILD: rebuild the tree and select the previously selected item again.
    virtual void OnTreeRebuild() = 0;
};
