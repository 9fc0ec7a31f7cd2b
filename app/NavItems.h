#pragma once

#include <QString>

class HChannelParams;

// The numbers of the navigation items (NavItemId). Ids 10 and 12 are not used.
namespace NavItem {
inline constexpr int General = 1;
inline constexpr int ProgrammableChannel = 2;
inline constexpr int ExpChannel = 3;
inline constexpr int Usa = 4;
inline constexpr int Intl = 5;
inline constexpr int Canada = 6;
inline constexpr int Weather = 7;
inline constexpr int AvailableChGroupSetup = 8;
inline constexpr int CommonSetup = 9;
inline constexpr int AtisSetup = 11;
inline constexpr int FirstUsaChannel = 13;
inline constexpr int FirstIntlChannel = 95;
inline constexpr int FirstCanadaChannel = 177;
inline constexpr int FirstExpChannel = 259;
inline constexpr int LastExpChannel = 298;
}  // namespace NavItem

// The item of a single channel: group code 0, 1, 2 or 4 and the channel's index; 0 for any other
// group code.
int ChannelItemId(int groupCode, int channelIndex);

// The label of a channel item: "CH" and the channel number, or "EXP" and the entry number, followed
// by "[Enable]" while the channel is enabled.
QString ChannelItemLabel(const HChannelParams& table, int channelIndex);
