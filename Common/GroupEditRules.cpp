/*
 * Applies the group view's edit rules to an HAvailableChannelParams and the model. SetGroupEnable
 * writes the new enable, tests the result and restores the old value when it refuses.
 * ClearSwitchedOffGroup acts only once the group's enable reads 0, so it takes effect after a
 * switch-off has been accepted.
 */
#include "GroupEditRules.h"

#include "HAvailableChannelParams.h"
#include "HExpChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"

namespace GroupEditRules {

using Groups = HAvailableChannelParams;

Refusal SetGroupEnable(HAvailableChannelParams& groups, int group, bool enabled, bool offersWeather)
{
    if (group == Groups::kWxEnable && enabled && !offersWeather)
        return Refusal::NoWeather;
    const int before = groups.GetValue(group);
    groups.SetValue(group, enabled ? 1 : 0);
    const bool anyMarineGroup = groups.GetValue(Groups::kUsaEnable) != 0 || groups.GetValue(Groups::kIntlEnable) != 0 ||
        groups.GetValue(Groups::kCanadaEnable) != 0;
    // The test comes after the write: with only USA on, switching USA off finds all three at 0, so
    // USA is set back to 1.
    if (!anyMarineGroup) {
        groups.SetValue(group, before);
        return Refusal::LastMarineGroup;
    }
    groups.ClearGroupFlags();
    return Refusal::None;
}

Refusal WhyNotChangeSwitches(const HAvailableChannelParams& groups, int group)
{
    return groups.GetValue(group) != 0 ? Refusal::None : Refusal::GroupOff;
}

void ClearSwitchedOffGroup(HImageModel& model, int group)
{
    if (model.AvailableChannel().GetValue(group) != 0)
        return;
    if (group == Groups::kWxEnable) {
        model.AvailableChannel().SetValue(Groups::kWeatherFlag, 0);
        model.WX().ClearScanMemory();
    } else if (group == Groups::kExpEnable) {
        model.Exp().ClearScanMemory();
    }
}

}  // namespace GroupEditRules
