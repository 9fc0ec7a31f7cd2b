#pragma once

#include <span>

class QWidget;
class RightHandView;
struct ViewContext;

// The right-hand views of the right pane. The General view is the one the window starts with; the
// frame makes each of the others when it is first shown or asked for.
enum class ViewKind {
    AvailableCh,
    Common,
    ATIS,
    WXChannel,
    Channels,
    ChannelIndividual,
    General,
};
inline constexpr int kViewKindCount = 7;

using ViewCreator = RightHandView* (*)(const ViewContext& context, QWidget* parent);

struct ViewRegistration {
    ViewKind kind;
    ViewCreator create;  // none while the view does not exist yet: its tree items then show nothing new
};

// The registration list the frame reads, one entry per kind.
std::span<const ViewRegistration> RightHandViewRegistry();

// One creator per view, defined in the view's own source file. A view joins the frame by naming
// its creator in the registration list (ViewRegistry.cpp).
RightHandView* CreateHAvailableChView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHCommonView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHATISView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHWXChannelView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHChannelsView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHChannelIndividualView(const ViewContext& context, QWidget* parent);
RightHandView* CreateHGeneralView(const ViewContext& context, QWidget* parent);
