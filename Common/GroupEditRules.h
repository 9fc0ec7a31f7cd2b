#pragma once

class HAvailableChannelParams;
class HImageModel;

// What the available channel group view lets the user change, and how a change is made. The view
// and the channel sheet keep to the same rules. Groups are numbered as the group enables are:
// 0 USA, 1 INTL, 2 CANADA, 3 EXP, 4 WX.
namespace GroupEditRules {

// Why a group setting cannot be changed now; None when it can.
enum class Refusal {
    None,
    LastMarineGroup,  // none of USA, INTL and CANADA would stay switched on
    NoWeather,        // the product has no weather group
    GroupOff,         // a switched-off group's TX TOT, priority channel and status icon stay
};

// Switches a group on or off, clearing the dependent flags. LastMarineGroup or NoWeather, and
// nothing changed, where the view refuses it.
Refusal SetGroupEnable(HAvailableChannelParams& groups, int group, bool enabled, bool offersWeather);

// A group's TX TOT, priority channel and status icon (the lists of groups 0 to 3) change only
// while the group is on.
Refusal WhyNotChangeSwitches(const HAvailableChannelParams& groups, int group);

// What a switched-off group takes with it in the model's objects: the weather group its flag and
// its channels' scan memory, the EXP group its channels' scan memory. Nothing for another group
// or a group that is on.
void ClearSwitchedOffGroup(HImageModel& model, int group);

}  // namespace GroupEditRules
