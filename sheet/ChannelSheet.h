#pragma once

#include <string>
#include <vector>

class HChannelParams;
class HImageParams;

// The channel sheet: every channel of an image, and every setting of the available channel group,
// common and ATIS views, as rows of a spreadsheet under one header row. A channel row names its
// group and its entry (its place in the group, from 1) and holds what the channel view and the grid
// show of it; a setting row names the setting as the comparison does (its place in Group, its name
// in Setting) and holds its value in Value. Values are written as the views show them, frequencies
// in MHz with "." as the decimal point.
namespace SheetColumn {
enum Index : int {
    kGroup,
    kEntry,
    kChannelNumber,
    kEnable,
    kRxFrequency,
    kTxFrequency,
    kTxPower,
    kDuplex,
    kScanMemory,
    kSetting,
    kValue,
    kCount,
};
inline constexpr int kChannelCount = kSetting;  // the columns a channel row fills
}  // namespace SheetColumn

inline constexpr char kCsvSeparator = ',';
inline constexpr char kCopySeparator = '\t';  // rows copied for a spreadsheet

// The names of the columns, in order: Group, Entry, CH Display, CH Enable, RX Frequency(MHz),
// TX Frequency(MHz), TX Power, Duplex, Scan Memory, Setting, Value.
const std::vector<std::string>& SheetColumnNames();
// The names of the columns a channel row fills (up to Scan Memory).
std::vector<std::string> ChannelColumnNames();

// Channel i of the table under the channel columns: the group as ChannelGroupName writes it, both
// frequencies of the channel record (as the comparison shows them, whether the channel is used
// duplex or not), and no TX Power and no Duplex for a weather channel, which the views do not show.
std::vector<std::string> ChannelRowCells(const HChannelParams& table, int i);

// The whole sheet of a decoded image under all columns: the channels of USA, INTL, CANADA, EXP and
// WX, switched-off ones too, then the group, common and ATIS settings.
std::vector<std::vector<std::string>> ChannelSheetRows(const HImageParams& params);

// A header and its rows as text, one line each.
std::string SheetText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                      char separator);
