#pragma once

// ChannelGroupCode: how channel tables, entries, the frame and the views number the groups.
inline constexpr int kGroupUsa = 0;
inline constexpr int kGroupIntl = 1;
inline constexpr int kGroupCanada = 2;
inline constexpr int kGroupWeather = 3;
inline constexpr int kGroupExp = 4;
inline constexpr int kGroupNone = 5;  // an entry or table that no group has claimed yet

// The name the program gives a group: "USA", "INTL", "CANADA", "WX" or "EXP"; empty for any other
// code.
constexpr const char* ChannelGroupName(int groupCode)
{
    constexpr const char* kNames[] = {"USA", "INTL", "CANADA", "WX", "EXP"};
    return groupCode >= kGroupUsa && groupCode <= kGroupExp ? kNames[groupCode] : "";
}

// Power codes of a channel record.
inline constexpr int kPowerNormal = 0;
inline constexpr int kPowerLow = 1;
inline constexpr int kPowerUp = 2;
inline constexpr int kPowerTxInhibit = 3;
