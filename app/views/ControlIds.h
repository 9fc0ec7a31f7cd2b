#pragma once

// The dialog control ids of the right-hand views' editable controls: the help names its pages
// by them, and the edit history records where an edit was made. A range runs from its first id to
// its last, one id a row.
namespace ControlId {

// Available CH Group Setup. The group boxes follow the group enables: USA, INTL, CANADA, EXP, WX.
// The lists follow their fields: TX TOT of USA, INTL, CANADA and EXP, Priority CH of USA, INTL and
// CANADA, Status Icon of USA, INTL, CANADA and EXP.
inline constexpr int FirstGroupEnable = 5554;
inline constexpr int LastGroupEnable = 5558;
inline constexpr int FirstTxTot = 5575;
inline constexpr int LastTxTot = 5578;
inline constexpr int FirstPriorityChannel = 5579;
inline constexpr int LastPriorityChannel = 5581;
inline constexpr int FirstStatusIcon = 5582;
inline constexpr int LastStatusIcon = 5585;

// Common Setup.
inline constexpr int ScanResumeTime = 5590;

// ATIS Setup: the usable groups USA, INTL, CANADA and EXP, then the code.
inline constexpr int FirstAtisGroup = 5597;
inline constexpr int LastAtisGroup = 5600;
inline constexpr int AtisCode = 5601;

// Weather channels, a row for each of the ten.
inline constexpr int FirstWeatherEnable = 5630;
inline constexpr int LastWeatherEnable = 5639;
inline constexpr int FirstWeatherScan = 5640;
inline constexpr int LastWeatherScan = 5649;

// The channel view.
inline constexpr int ChannelEnable = 5660;
inline constexpr int Duplex = 5661;
inline constexpr int ScanMemory = 5662;
inline constexpr int ChannelDisplay = 5670;
inline constexpr int TxFrequency = 5672;
inline constexpr int RxFrequency = 5673;
inline constexpr int TxPower = 5674;

}  // namespace ControlId
