#pragma once

#include "views/RightHandView.h"
#include "views/ViewRegistry.h"

class HImageModel;

// What CMainFrame::ShowItem does for a NavItemId: which view it shows, whether it hands the view
// data (UM_VIEW_SHOW) and which, and whether the item becomes the frame's current item.
struct NavTarget {
    bool valid = false;  // false for ids the tree never produces (10, 12, 299 and above, negatives)
    ViewKind view = ViewKind::General;
    bool sendsShow = false;
    ViewShowData data;
    bool becomesCurrent = false;
};

NavTarget ResolveNavItem(int navItemId, HImageModel& model);
