#include "views/ViewRegistry.h"

namespace {

// Replace a `nullptr` by the view's creator once the view exists.
constexpr ViewRegistration kRegistry[kViewKindCount] = {
    {ViewKind::AvailableCh, nullptr},
    {ViewKind::Common, nullptr},
    {ViewKind::ATIS, nullptr},
    {ViewKind::WXChannel, nullptr},
    {ViewKind::Channels, &CreateHChannelsView},
    {ViewKind::ChannelIndividual, nullptr},
    {ViewKind::General, &CreateHGeneralView},
};

}  // namespace

std::span<const ViewRegistration> RightHandViewRegistry()
{
    return kRegistry;
}
