/*
 * Lays an image's channels and settings out as one sheet of text cells: a header of column names,
 * then one row per channel of each group table in a fixed order, then one row per group or common
 * setting. Channel rows fill the leading channel columns and leave Setting and Value empty;
 * setting rows fill only Group, Setting and Value. SheetText joins header and rows into delimited
 * lines.
 */
#include "ChannelSheet.h"

#include "ChannelGroup.h"
#include "DelimitedText.h"
#include "HChannelParams.h"
#include "ImageParams.h"
#include "SettingKeys.h"
#include "SheetCells.h"

namespace {

constexpr int kTablesInSheetOrder[] = {kGroupUsa, kGroupIntl, kGroupCanada, kGroupExp, kGroupWeather};

std::vector<std::string> BuildColumnNames()
{
    using namespace SettingLabel;
    return {"Group",  "Entry", kChannelNumber, kChannelEnable, kRxFrequency, kTxFrequency,
            kTxPower, kDuplex, kScanMemory,    "Setting",      "Value"};
}

}  // namespace

const std::vector<std::string>& SheetColumnNames()
{
    // Built once and shared; ChannelColumnNames copies its leading kChannelCount names.
    static const std::vector<std::string> names = BuildColumnNames();
    return names;
}

std::vector<std::string> ChannelColumnNames()
{
    const std::vector<std::string>& names = SheetColumnNames();
    return {names.begin(), names.begin() + SheetColumn::kChannelCount};
}

std::vector<std::string> ChannelRowCells(const HChannelParams& table, int i)
{
    const int groupCode = table.GetGroupCode();
    const bool weather = groupCode == kGroupWeather;
    std::vector<std::string> cells(SheetColumn::kChannelCount);
    cells[SheetColumn::kGroup] = ChannelGroupName(groupCode);
    // Entries are shown counting from 1: entry index 0 becomes "1".
    cells[SheetColumn::kEntry] = std::to_string(table.GetEntryIndex(i) + 1);
    cells[SheetColumn::kChannelNumber] = table.GetDisplayText(i);
    cells[SheetColumn::kEnable] = table.IsEnabled(i) ? SettingLabel::kOn : SettingLabel::kOff;
    cells[SheetColumn::kRxFrequency] = TrimmedCell(table.GetRxFrequencyText(i));
    cells[SheetColumn::kTxFrequency] = TrimmedCell(table.GetTxFrequencyText(i));
    // Weather channels leave power and duplex blank.
    cells[SheetColumn::kTxPower] = weather ? std::string() : table.GetPowerText(i);
    cells[SheetColumn::kDuplex] = weather ? std::string() : table.GetDuplexText(i);
    cells[SheetColumn::kScanMemory] = table.GetScanText(i);
    return cells;
}

std::vector<std::vector<std::string>> ChannelSheetRows(const HImageParams& params)
{
    std::vector<std::vector<std::string>> rows;
    for (const int groupCode : kTablesInSheetOrder) {
        const HChannelParams& table = *params.Model().ChannelTable(groupCode);
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            rows.push_back(ChannelRowCells(table, i));
            // Padded to the full width so Setting and Value cells exist, empty, on every channel
            // row.
            rows.back().resize(SheetColumn::kCount);
        }
    }
    for (const HSettingKey& key : GroupAndCommonSettingKeys()) {
        std::vector<std::string> row(SheetColumn::kCount);
        row[SheetColumn::kGroup] = key.place;
        row[SheetColumn::kSetting] = key.label;
        row[SheetColumn::kValue] = TrimmedCell(SettingValueText(params, key));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string SheetText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                      char separator)
{
    // Header first, then each row as one delimited line in the order given.
    std::string text = DelimitedLine(header, separator);
    for (const std::vector<std::string>& row : rows)
        text += DelimitedLine(row, separator);
    return text;
}
