/*
 * Each view kind has one creator here, listed in ViewKind order. The returned span refers to this
 * static array, so it stays valid for the whole run.
 */
#include "views/ViewRegistry.h"

namespace {

constexpr ViewRegistration kRegistry[kViewKindCount] = {
    {ViewKind::AvailableCh, &CreateHAvailableChView},
    {ViewKind::Common, &CreateHCommonView},
    {ViewKind::ATIS, &CreateHATISView},
    {ViewKind::WXChannel, &CreateHWXChannelView},
    {ViewKind::Channels, &CreateHChannelsView},
    {ViewKind::ChannelIndividual, &CreateHChannelIndividualView},
    {ViewKind::General, &CreateHGeneralView},
};

}  // namespace

std::span<const ViewRegistration> RightHandViewRegistry()
{
    return kRegistry;
}
