#pragma once

class HLeftTreeView;

// What the navigation tree asks of the main frame.
class TreeHost {
public:
    virtual ~TreeHost() = default;

    // CMainFrame::ShowItem: show the right-hand view of a selected item.
    virtual void ShowItem(int navItemId) = 0;

    // CMainFrame::SetTreeView: the tree registers itself at its first update.
    virtual void SetTreeView(HLeftTreeView* tree) = 0;
};
