/*
 * Imports a delimited sheet of channel and setting rows into a radio image, keeping each change to
 * the rules the channel and group editors apply. SheetImporter decodes the given image twice:
 * m_before stays as given and supplies what each cell is compared against, while m_params takes
 * the changes. Run first reads the header and every row, queuing enables and recording channel and
 * setting rows, and stops with the image unchanged on any read error. It then takes group enables,
 * channel enables, the other channel cells and the setting rows in that order, and clears the WX
 * or EXP group if the sheet switched it off. Every refused or adjusted cell becomes a SheetNote,
 * and Result encodes the image only if some cell changed it.
 */
#include "ChannelSheetImport.h"

#include "ChannelEditRules.h"
#include "ChannelGroup.h"
#include "ChannelSheet.h"
#include "ChannelTexts.h"
#include "GroupEditRules.h"
#include "HAvailableChannelParams.h"
#include "HChannelParams.h"
#include "ImageParams.h"
#include "SettingKeys.h"
#include "SettingTexts.h"
#include "SheetCells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace {

using Column = SheetColumn::Index;
using ChannelSetting = ChannelEditRules::Setting;
using Groups = HAvailableChannelParams;
using Cells = std::array<std::optional<std::string>, SheetColumn::kCount>;

// The choice value given to the preset scan text in ScanEntries; WhyNotScan refuses any cell read
// as this value.
constexpr int kScanPreset = 2;  // the value of "PST" among the scan memory entries
// Used both for the NoWeather group refusal and by WhyNotChannel when the settings offer no
// weather channels.
constexpr const char* kNoWeather = VELMOR_TEXT("ChannelSheet", "the SV62B has no weather channels");

// A channel row kept for the second pass: entry points into a table of m_params, while shown comes
// from m_before, so cells are still compared with the unchanged image after enables have been
// taken.
struct ChannelRow {
    int line;
    HChannelEntryBase* entry;
    std::vector<std::string> shown;  // what the sheet of the image shows for the channel
    // Indexed by Column; a column missing from the header stays nullopt, which TakeCell skips.
    Cells cells;
};

// A setting row kept for the second pass; key points into the vector returned by
// GroupAndCommonSettingKeys, and cell is the untrimmed Value cell.
struct SettingRow {
    int line;
    const HSettingKey* key;
    std::string cell;
};

// An enable of a channel or a group that a cell switches; they are taken after all cells are read.
struct PendingSwitch {
    int line;
    Column column;
    std::string cell;
    // True when the cell was read as choice value 1.
    bool on;
    HChannelEntryBase* entry;  // a channel's, or null for a group's
    const HSettingKey* key;    // a group's
};

// Case-insensitive comparison of whole strings; the four-iterator std::equal also requires equal
// lengths, so "usa" matches "USA" but "US" does not.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Joins with ", " and no leading separator: {"USA", "INTL"} gives "USA, INTL", and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The TX Power choices in the order Normal, Low, Up, TX inhibit; each item's value is the power
// code that SetTxPower receives.
std::vector<HChoiceItem> PowerEntries()
{
    std::vector<HChoiceItem> entries;
    for (const int code : {kPowerNormal, kPowerLow, kPowerUp, kPowerTxInhibit})
        entries.push_back({PowerText(code), code, true});
    return entries;
}

// Value 0 for the simplex text and 1 for the duplex text; the value is written as it is into the
// entry's duplex field.
std::vector<HChoiceItem> DuplexEntries()
{
    return {{DuplexText(false), 0, true}, {DuplexText(true), 1, true}};
}

// Values 0 and 1 for off and on, and kScanPreset for the preset text, so that a "PST" cell reads
// and can then be refused by WhyNotScan.
std::vector<HChoiceItem> ScanEntries()
{
    return {{ScanText(false), 0, true}, {ScanText(true), 1, true}, {std::string(kPresetScanText), kScanPreset, true}};
}

// Maps a channel rule's refusal to its text. FixedInGroup has no single text, so the switch breaks
// out of it and the text is picked by group and setting: weather channel, then scan memory,
// otherwise a fixed number and frequencies named by group.
ShownText ChannelRefusalText(ChannelEditRules::Refusal refusal, const HChannelEntryBase& entry, ChannelSetting setting)
{
    using ChannelEditRules::Refusal;
    const std::string group = ChannelGroupName(entry.GetGroupCode());
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::ChannelOff:
        return SheetText(VELMOR_TEXT("ChannelSheet", "the channel is switched off (CH Enable OFF)"));
    case Refusal::FixedChannel:
        return SheetText(VELMOR_TEXT("ChannelSheet", "the TX Power and Duplex of this channel are fixed"));
    case Refusal::NoDuplex:
        return SheetText(VELMOR_TEXT("ChannelSheet", "this channel may not be used duplex"));
    case Refusal::PresetChannel:
        return SheetText(VELMOR_TEXT("ChannelSheet", "a preset channel is always scanned (PST)"));
    case Refusal::LastEnabledChannel:
        return SheetText(VELMOR_TEXT("ChannelSheet", "one channel of %1 stays switched on"), {ShownValue(group)});
    case Refusal::FixedInGroup:
        break;
    }
    if (entry.GetGroupCode() == kGroupWeather)
        return SheetText(VELMOR_TEXT("ChannelSheet", "of a weather channel only CH Enable and Scan Memory change"));
    if (setting == ChannelSetting::ScanMemory)
        return SheetText(VELMOR_TEXT("ChannelSheet", "the scan memory of an EXP channel is not set in Velmor"));
    return SheetText(VELMOR_TEXT("ChannelSheet", "the number and frequencies of a %1 channel are fixed"),
                     {ShownValue(group)});
}

// None gives an empty text, which callers treat as allowed; the final return covers a value
// outside the listed cases.
ShownText GroupRefusalText(GroupEditRules::Refusal refusal, const HSettingKey& key)
{
    switch (refusal) {
    case GroupEditRules::Refusal::None:
        return {};
    case GroupEditRules::Refusal::LastMarineGroup:
        return SheetText(VELMOR_TEXT("ChannelSheet", "one of USA, INTL and CANADA stays switched on"));
    case GroupEditRules::Refusal::NoWeather:
        return SheetText(kNoWeather);
    case GroupEditRules::Refusal::GroupOff:
        return SheetText(VELMOR_TEXT("ChannelSheet", "the %1 group is switched off"), {ShownValue(key.place)});
    }
    return {};
}

// Holds the state of a single import: header, duplicate keys, queued rows and notes accumulate, so
// each instance serves one Run.
class SheetImporter {
public:
    // Both parameter sets are decoded from the same image; only m_params is written afterwards.
    SheetImporter(const RadioImage& image, const HModelSettings& settings)
        : m_image(image), m_settings(settings), m_before(settings), m_params(settings)
    {
        m_before.Decode(image);
        m_params.Decode(image);
    }

    // Only the header and cell counts can fail the whole import; any other problem with a row
    // becomes a note and the rest of the sheet is still taken.
    SheetImport Run(std::string_view text, char separator)
    {
        const DelimitedText read = ReadDelimitedText(text, separator);
        SheetImport result;
        result.error = read.error;
        if (!result.error)
            result.error = ReadRows(read.rows);
        if (result.error) {
            result.image = m_image;
            return result;
        }
        // Group enables go first so that the channel rules, which consult the group parameters,
        // see the groups as the sheet leaves them.
        TakeSwitches(m_groupSwitches);
        // Channel enables are taken before the other channel cells, so a channel switched on in
        // the same sheet can have its power, duplex and other cells taken instead of being refused
        // as switched off.
        TakeSwitches(m_channelSwitches);
        for (ChannelRow& row : m_channelRows)
            TakeChannelCells(row);
        // Setting rows come last, so a priority channel switched on earlier in this sheet already
        // counts as usable.
        for (const SettingRow& row : m_settingRows)
            TakeSetting(row);
        // Only WX and EXP are cleared, and only when TakeSwitch recorded a switch-off that
        // succeeded.
        for (const int group : {Groups::kWxEnable, Groups::kExpEnable}) {
            if (m_switchedOff[group])
                GroupEditRules::ClearSwitchedOffGroup(m_params.Model(), group);
        }
        return Result();
    }

private:
    // The group enables and lists of m_params, including every change taken so far.
    Groups& GroupParams() { return m_params.Model().AvailableChannel(); }

    // Each row must have exactly as many cells as the header; its cells are then stored under the
    // header's columns, so header columns may come in any order.
    std::optional<TextReadError> ReadRows(const std::vector<TextRow>& rows)
    {
        if (rows.empty())
            return TextReadError{
                1, SheetText(VELMOR_TEXT("ChannelSheet", "the sheet is empty; its first line names the columns"))};
        if (std::optional<TextReadError> error = ReadHeader(rows.front()))
            return error;
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            // With an 11-column header, a row of 9 cells fails with "9 cells where the header has
            // 11: the line is cut short", and a row of 12 cells without that ending.
            if (row->cells.size() != m_header.size()) {
                const std::vector<ShownText> counts{ShownValue(std::to_string(row->cells.size())),
                                                    ShownValue(std::to_string(m_header.size()))};
                if (row->cells.size() < m_header.size())
                    return TextReadError{
                        row->line,
                        SheetText(
                            VELMOR_TEXT("ChannelSheet", "%1 cells where the header has %2: the line is cut short"),
                            counts)};
                return TextReadError{
                    row->line, SheetText(VELMOR_TEXT("ChannelSheet", "%1 cells where the header has %2"), counts)};
            }
            Cells cells;
            for (std::size_t i = 0; i < m_header.size(); ++i)
                cells[m_header[i]] = row->cells[i];
            ReadRow(row->line, cells);
        }
        return std::nullopt;
    }

    // Column names are trimmed and then matched exactly, case included, unlike the group and
    // setting names matched by SameName.
    std::optional<TextReadError> ReadHeader(const TextRow& header)
    {
        const std::vector<std::string>& names = SheetColumnNames();
        const auto known = [&](const std::string& cell) {
            return std::find(names.begin(), names.end(), TrimmedCell(cell)) != names.end();
        };
        // If no cell names a known column the sheet is treated as lacking its header, which gives
        // a clearer error than reporting its first cell as unknown.
        if (std::none_of(header.cells.begin(), header.cells.end(), known))
            return TextReadError{
                header.line,
                SheetText(VELMOR_TEXT("ChannelSheet",
                                      "the first line is not the sheet's header, which names its columns: %1"),
                          {ShownValue(Joined(names))})};
        for (const std::string& cell : header.cells) {
            const std::string name = TrimmedCell(cell);
            const auto found = std::find(names.begin(), names.end(), name);
            if (found == names.end())
                return TextReadError{header.line,
                                     SheetText(VELMOR_TEXT("ChannelSheet", "unknown column \"%1\"; the columns are %2"),
                                               {ShownValue(name), ShownValue(Joined(names))})};
            // The position in SheetColumnNames is the Column value, as the names follow the enum's
            // order.
            const Column column = static_cast<Column>(found - names.begin());
            if (std::find(m_header.begin(), m_header.end(), column) != m_header.end())
                return TextReadError{
                    header.line,
                    SheetText(VELMOR_TEXT("ChannelSheet", "the column \"%1\" stands twice"), {ShownValue(name)})};
            m_header.push_back(column);
        }
        // Group is required because both channel and setting rows identify themselves by it.
        if (std::find(m_header.begin(), m_header.end(), SheetColumn::kGroup) == m_header.end())
            return TextReadError{header.line, SheetText(VELMOR_TEXT("ChannelSheet", "the header has no column Group"))};
        return std::nullopt;
    }

    // A column absent from the header reads as an empty, trimmed cell.
    static std::string CellOf(const Cells& cells, Column column) { return TrimmedCell(cells[column].value_or("")); }

    // A filled Entry marks a channel row and a filled Setting marks a setting row; a row with both
    // is noted under Setting, and a row with neither under Group.
    void ReadRow(int line, const Cells& cells)
    {
        const bool channel = !CellOf(cells, SheetColumn::kEntry).empty();
        const bool setting = !CellOf(cells, SheetColumn::kSetting).empty();
        if (channel == setting) {
            Refuse(line, channel ? SheetColumn::kSetting : SheetColumn::kGroup,
                   CellOf(cells, channel ? SheetColumn::kSetting : SheetColumn::kGroup),
                   channel ? SheetText(VELMOR_TEXT("ChannelSheet",
                                                   "a row names either a channel (Entry) or a setting (Setting)"))
                           : SheetText(VELMOR_TEXT("ChannelSheet",
                                                   "the row names no channel (Entry) and no setting (Setting)")));
            return;
        }
        if (channel)
            ReadChannelRow(line, cells);
        else
            ReadSettingRow(line, cells);
    }

    // The group is matched without regard to case against each code from kGroupUsa to kGroupExp; a
    // name matching none of them is refused.
    void ReadChannelRow(int line, const Cells& cells)
    {
        const std::string group = CellOf(cells, SheetColumn::kGroup);
        int groupCode = kGroupUsa;
        while (groupCode <= kGroupExp && !SameName(group, ChannelGroupName(groupCode)))
            ++groupCode;
        if (groupCode > kGroupExp) {
            Refuse(
                line, SheetColumn::kGroup, group,
                SheetText(VELMOR_TEXT("ChannelSheet", "no group of channels; they are USA, INTL, CANADA, EXP and WX")));
            return;
        }
        HChannelParams& table = *m_params.Model().ChannelTable(groupCode);
        const std::string entryCell = CellOf(cells, SheetColumn::kEntry);
        // Up to three digits only, so stoi cannot overflow: "007" gives entry 7, while "1000",
        // "-1" or "7a" give 0 and are refused. An empty cell cannot reach this point because
        // ReadRow checked it.
        const bool digits = entryCell.size() <= 3 && std::all_of(entryCell.begin(), entryCell.end(), [](char c) {
                                return std::isdigit(static_cast<unsigned char>(c)) != 0;
                            });
        const int entry = digits ? std::stoi(entryCell) : 0;
        if (entry < 1 || entry > table.GetChannelCount()) {
            Refuse(line, SheetColumn::kEntry, entryCell,
                   SheetText(VELMOR_TEXT("ChannelSheet", "%1 has the entries 1 to %2"),
                             {ShownValue(group), ShownValue(std::to_string(table.GetChannelCount()))}));
            return;
        }
        const HChannelParams& shownTable = *m_before.Model().ChannelTable(groupCode);
        // The row name is set before the duplicate check so that even a refused duplicate's note
        // names its channel, with the display number as the image shows it.
        m_rowNames[line] = ChannelPlace(groupCode, entry - 1, shownTable.GetDisplayText(entry - 1));
        // Key groupCode*1000+entry is distinct for each channel because entries stay under 1000;
        // setting keys start at 100000.
        if (!FirstRowOf(line, SheetColumn::kEntry, entryCell, groupCode * 1000 + entry,
                        VELMOR_TEXT("ChannelSheet", "line %1 holds the same channel")))
            return;
        // A filled Value is noted as refused, but the channel's other cells are still read.
        RefuseFilled(line, cells, {SheetColumn::kValue},
                     VELMOR_TEXT("ChannelSheet", "a channel row leaves Value empty"));
        m_channelRows.push_back({line, table.GetEntryBase(entry - 1), ChannelRowCells(shownTable, entry - 1), cells});
        // The enable is queued now, to be taken before every other cell in the Run order.
        ReadSwitch(m_channelRows.back());
    }

    // Place and label are both matched without regard to case; a setting row's order key is its
    // key's index plus 100000.
    void ReadSettingRow(int line, const Cells& cells)
    {
        const std::string place = CellOf(cells, SheetColumn::kGroup);
        const std::string label = CellOf(cells, SheetColumn::kSetting);
        const std::vector<HSettingKey>& keys = GroupAndCommonSettingKeys();
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const HSettingKey& candidate) {
            return SameName(candidate.place, place) && SameName(candidate.label, label);
        });
        if (key == keys.end()) {
            Refuse(line, SheetColumn::kSetting, label,
                   place.empty()
                       ? SheetText(VELMOR_TEXT("ChannelSheet", "no such setting"))
                       : SheetText(VELMOR_TEXT("ChannelSheet", "no such setting of \"%1\""), {ShownValue(place)}));
            return;
        }
        const int order = 100'000 + static_cast<int>(key - keys.begin());
        m_rowNames[line] = PlacedSetting(key->place, key->label);
        if (!FirstRowOf(line, SheetColumn::kSetting, label, order,
                        VELMOR_TEXT("ChannelSheet", "line %1 holds the same setting")))
            return;
        RefuseFilled(line, cells,
                     {SheetColumn::kChannelNumber, SheetColumn::kEnable, SheetColumn::kRxFrequency,
                      SheetColumn::kTxFrequency, SheetColumn::kTxPower, SheetColumn::kDuplex, SheetColumn::kScanMemory},
                     VELMOR_TEXT("ChannelSheet", "a setting row holds its value in Value"));
        // Nothing to take when the header has no Value column; an empty Value cell continues and
        // is dropped later by AsksForChange.
        if (!cells[SheetColumn::kValue])
            return;
        const SettingRow row{line, &*key, *cells[SheetColumn::kValue]};
        // Group enables join the pending switches, which are taken before every setting row.
        if (key->kind == HSettingKey::Kind::GroupEnable)
            ReadGroupSwitch(row);
        else
            m_settingRows.push_back(row);
    }

    // False, with a note, when an earlier row holds the same channel or setting; `refusal` names
    // the earlier line as %1.
    bool FirstRowOf(int line, Column column, const std::string& cell, int key, const char* refusal)
    {
        // emplace keeps the first line for a key, so every later duplicate is refused with that
        // line's number in its text.
        const auto [first, inserted] = m_firstLines.emplace(key, line);
        if (!inserted)
            Refuse(line, column, cell, SheetText(refusal, {ShownValue(std::to_string(first->second))}));
        return inserted;
    }

    // Each filled column receives its own note, and the row is still read.
    void RefuseFilled(int line, const Cells& cells, std::initializer_list<Column> columns, const char* reason)
    {
        for (const Column column : columns) {
            if (!CellOf(cells, column).empty())
                Refuse(line, column, *cells[column], SheetText(reason));
        }
    }

    // Whether a cell asks for a change: it shows something else than the image shows, as it stands
    // and as read. An empty cell leaves the setting as it is.
    static bool AsksForChange(const std::string& cell, const std::string& shown, const CellReading& reading)
    {
        // A cell that is not the shown text yet reads as saying it, such as " on " read as "ON",
        // asks for nothing, and neither does a blank cell.
        return cell != shown && !TrimmedCell(cell).empty() && !(reading.ok && reading.says == shown);
    }

    // The reading of a cell that asks for a change and can be taken, after any note; nothing when
    // it changes nothing or cannot be read.
    std::optional<CellReading> ChangeOf(int line, Column column, const std::string& cell, const std::string& shown,
                                        const CellReading& reading)
    {
        // An unreadable cell is refused; a readable one whose taken value equals the shown value,
        // for example one adjusted back onto it, gets only its adjustment note and makes no
        // change.
        if (!AsksForChange(cell, shown, reading))
            return std::nullopt;
        if (!reading.ok) {
            Refuse(line, column, cell, reading.refusal);
            return std::nullopt;
        }
        if (reading.taken == shown) {
            NoteAdjustment(line, column, cell, reading);
            return std::nullopt;
        }
        return reading;
    }

    // No Enable column means no switch; a changed cell read as value 1 queues a switch-on, any
    // other value a switch-off.
    void ReadSwitch(ChannelRow& row)
    {
        const std::optional<std::string>& cell = row.cells[SheetColumn::kEnable];
        if (!cell)
            return;
        const std::optional<CellReading> change = ChangeOf(row.line, SheetColumn::kEnable, *cell,
                                                           row.shown[SheetColumn::kEnable],
                                                           ReadChoiceCell(*cell, OffOnChoiceItems()));
        if (change)
            m_channelSwitches.push_back(
                {row.line, SheetColumn::kEnable, *cell, change->value == 1, row.entry, nullptr});
    }

    // The current value text comes from m_before and the choices from m_params, matching how every
    // other setting cell is compared.
    void ReadGroupSwitch(const SettingRow& row)
    {
        const std::optional<CellReading> change = ChangeOf(
            row.line, SheetColumn::kValue, row.cell, TrimmedCell(SettingValueText(m_before, *row.key)),
            ReadChoiceCell(row.cell, SettingChoices(m_params, *row.key)));
        if (change)
            m_groupSwitches.push_back({row.line, SheetColumn::kValue, row.cell, change->value == 1, nullptr, row.key});
    }

    // Those switched on first, so that switching others off finds them on.
    void TakeSwitches(const std::vector<PendingSwitch>& switches)
    {
        // For example, when a sheet switches channel A on and B, the only channel on, off, taking
        // A first keeps B's switch-off from being refused as the last enabled channel.
        for (const bool on : {true, false}) {
            for (const PendingSwitch& pending : switches) {
                if (pending.on == on)
                    TakeSwitch(pending);
            }
        }
    }

    // A channel switch is checked by WhyNotChannel before SetEnable, which may still refuse it; a
    // group switch goes straight to SetGroupEnable. Either way, an empty refusal means the switch
    // was made.
    void TakeSwitch(const PendingSwitch& pending)
    {
        ShownText refusal;
        if (pending.entry) {
            refusal = WhyNotChannel(*pending.entry, ChannelSetting::Enable);
            if (refusal.text.empty())
                refusal = ChannelRefusalText(ChannelEditRules::SetEnable(*pending.entry, pending.on, GroupParams()),
                                             *pending.entry, ChannelSetting::Enable);
        } else {
            refusal = GroupRefusalText(GroupEditRules::SetGroupEnable(GroupParams(), pending.key->group, pending.on,
                                                                      m_settings.OffersWeather()),
                                       *pending.key);
            // A successful group switch-off is recorded so Run clears the group once every cell is
            // taken.
            if (refusal.text.empty() && !pending.on)
                m_switchedOff[pending.key->group] = true;
        }
        if (!refusal.text.empty())
            Refuse(pending.line, pending.column, pending.cell, refusal);
        else
            m_changed = true;
    }

    ShownText WhyNotChannel(const HChannelEntryBase& entry, ChannelSetting setting)
    {
        // This check comes before the channel rules, so weather channels are refused outright when
        // the settings offer no weather.
        if (entry.GetGroupCode() == kGroupWeather && !m_settings.OffersWeather())
            return SheetText(kNoWeather);
        return ChannelRefusalText(ChannelEditRules::WhyNotChange(entry, GroupParams(), setting), entry, setting);
    }

    // The scan memory: "PST" only where the image shows it, a weather channel scanned only while
    // the weather group is on.
    ShownText WhyNotScan(const HChannelEntryBase& entry, int value)
    {
        // Always refused, whatever the channel.
        if (value == kScanPreset)
            return SheetText(
                VELMOR_TEXT("ChannelSheet", "PST marks a preset channel; the preset channels are not set in Velmor"));
        // Only switching a weather channel's scan on depends on the WX group, read from m_params
        // after the sheet's group switches.
        if (value == 1 && entry.GetGroupCode() == kGroupWeather && GroupParams().GetValue(Groups::kWxEnable) == 0)
            return SheetText(VELMOR_TEXT("ChannelSheet", "the WX CH group is switched off"));
        return WhyNotChannel(entry, ChannelSetting::ScanMemory);
    }

    // setField builds an apply step that writes the reading's value into a numbered field of the
    // entry; the channel number is written from the reading's taken text instead.
    void TakeChannelCells(const ChannelRow& row)
    {
        HChannelEntryBase& entry = *row.entry;
        const HChannelFieldMap& field = entry.FieldMap();
        const auto setField = [&entry](int number) {
            return [&entry, number](const CellReading& reading) { entry.SetField(number, reading.value); };
        };
        const auto byRule = [&](ChannelSetting setting) {
            return [this, &entry, setting](const CellReading&) { return WhyNotChannel(entry, setting); };
        };
        TakeChoiceCell(row, SheetColumn::kTxPower, PowerEntries(), byRule(ChannelSetting::TxPower),
                       [&entry](const CellReading& reading) { entry.SetTxPower(reading.value); });
        TakeChoiceCell(row, SheetColumn::kDuplex, DuplexEntries(), byRule(ChannelSetting::Duplex),
                       setField(field.duplex));
        TakeChoiceCell(
            row, SheetColumn::kScanMemory, ScanEntries(),
            [this, &entry](const CellReading& reading) { return WhyNotScan(entry, reading.value); },
            setField(field.scanMemory));
        TakeCell(row, SheetColumn::kChannelNumber, ReadChannelNumberCell, byRule(ChannelSetting::Number),
                 [&entry](const CellReading& reading) { entry.SetText(reading.taken, kTextDisplay); });
        TakeCell(row, SheetColumn::kRxFrequency, ReadFrequencyCell, byRule(ChannelSetting::Frequencies),
                 setField(field.rxFrequency));
        TakeCell(row, SheetColumn::kTxFrequency, ReadFrequencyCell, byRule(ChannelSetting::Frequencies),
                 setField(field.txFrequency));
    }

    template<class WhyNot, class Apply>
    void TakeChoiceCell(const ChannelRow& row, Column column, const std::vector<HChoiceItem>& entries, WhyNot whyNot,
                        Apply apply)
    {
        // The lambda holds a reference to entries; it runs only inside this call, while the
        // caller's vector is still alive.
        TakeCell(
            row, column, [&entries](std::string_view cell) { return ReadChoiceCell(cell, entries); }, whyNot, apply);
    }

    template<class Read, class WhyNot, class Apply>
    void TakeCell(const ChannelRow& row, Column column, Read read, WhyNot whyNot, Apply apply)
    {
        // Columns missing from the header are skipped; a present but empty cell still goes to
        // Take, where ChangeOf drops it.
        if (row.cells[column])
            Take(row.line, column, *row.cells[column], row.shown[column], read(*row.cells[column]), whyNot, apply);
    }

    template<class WhyNot, class Apply>
    void Take(int line, Column column, const std::string& cell, const std::string& shown, const CellReading& reading,
              WhyNot whyNot, Apply apply)
    {
        // Only a readable cell that differs is checked by whyNot, then applied; its adjustment
        // note is added only once it has been applied.
        const std::optional<CellReading> change = ChangeOf(line, column, cell, shown, reading);
        if (!change)
            return;
        if (const ShownText refusal = whyNot(*change); !refusal.text.empty()) {
            Refuse(line, column, cell, refusal);
            return;
        }
        apply(*change);
        NoteAdjustment(line, column, cell, *change);
        m_changed = true;
    }

    // Each kind of setting is compared against m_before's value text and read from its own
    // choices, then applied to m_params.
    void TakeSetting(const SettingRow& row)
    {
        using Kind = HSettingKey::Kind;
        const HSettingKey& key = *row.key;
        const std::string shown = TrimmedCell(SettingValueText(m_before, key));
        const auto always = [](const CellReading&) { return ShownText(); };
        const auto setValue = [this, &key](const CellReading& reading) {
            SetSettingValue(m_params, key, reading.value);
        };
        switch (key.kind) {
        case Kind::TxTot:
        case Kind::StatusIcon:
        case Kind::PriorityChannel:
            // These lists go through WhyNotGroupList, which refuses them while their group is
            // switched off.
            Take(
                row.line, SheetColumn::kValue, row.cell, shown, ReadChoiceCell(row.cell, SettingChoices(m_params, key)),
                [this, &key](const CellReading& reading) { return WhyNotGroupList(key, reading.value); }, setValue);
            break;
        case Kind::ScanResumeTime:
            // The scan resume time is a common field, so the change is marked for Result to encode
            // the common block.
            Take(row.line, SheetColumn::kValue, row.cell, shown,
                 ReadChoiceCell(row.cell, SettingChoices(m_params, key)), always, [&](const CellReading& reading) {
                     setValue(reading);
                     m_commonChanged = true;
                 });
            break;
        case Kind::AtisGroup:
        case Kind::AtisCode:
            // The ATIS code is read as text and stored with SetCode; the ATIS group is a choice
            // like any other setting. Both mark the ATIS block for encoding.
            Take(row.line, SheetColumn::kValue, row.cell, shown,
                 key.kind == Kind::AtisCode ? ReadAtisCodeCell(row.cell)
                                            : ReadChoiceCell(row.cell, SettingChoices(m_params, key)),
                 always, [&](const CellReading& reading) {
                     if (key.kind == Kind::AtisCode)
                         m_params.Atis().SetCode(reading.taken);
                     else
                         setValue(reading);
                     m_atisChanged = true;
                 });
            break;
        case Kind::Preset:
            // Preset values are never taken; a cell is refused only when, once trimmed, it is
            // non-empty and differs from the shown value.
            if (const std::string cell = TrimmedCell(row.cell); !cell.empty() && cell != shown)
                Refuse(row.line, SheetColumn::kValue, row.cell,
                       SheetText(VELMOR_TEXT("ChannelSheet", "the preset channels are not set in Velmor")));
            break;
        // Group enable rows go to the pending switches in ReadSettingRow and never reach this
        // switch.
        case Kind::GroupEnable:
            break;
        }
    }

    // A group's lists change while the group is on; a priority channel must be switched on.
    ShownText WhyNotGroupList(const HSettingKey& key, int value)
    {
        // The group's own refusal comes first; after that only a priority channel is checked, and
        // kNoPriorityChannel is always accepted.
        const ShownText refusal = GroupRefusalText(GroupEditRules::WhyNotChangeSwitches(GroupParams(), key.group), key);
        if (!refusal.text.empty() || key.kind != HSettingKey::Kind::PriorityChannel ||
            value == Groups::kNoPriorityChannel)
            return refusal;
        if (GroupParams().IsUsableInGroup(key.group, value))
            return {};
        return SheetText(VELMOR_TEXT("ChannelSheet", "the channel is switched off (CH Enable OFF)"));
    }

    void Refuse(int line, Column column, const std::string& cell, ShownText reason)
    {
        // Keeps the column index beside the note so Result can sort the notes of one line by
        // column.
        m_notes.push_back({{line, {}, SheetColumnNames()[column], cell, true, {}, std::move(reason)}, column});
    }

    void NoteAdjustment(int line, Column column, const std::string& cell, const CellReading& reading)
    {
        // Only a reading that carries an adjustment text gets a note; it records the value the
        // cell was taken as.
        if (!reading.adjustment.text.empty())
            m_notes.push_back(
                {{line, {}, SheetColumnNames()[column], cell, false, reading.taken, reading.adjustment}, column});
    }

    SheetImport Result()
    {
        SheetImport result;
        // A stable sort by line and then column keeps the order in which notes on one cell were
        // added.
        std::stable_sort(m_notes.begin(), m_notes.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.line, a.second) < std::pair(b.first.line, b.second);
        });
        for (auto& [note, column] : m_notes) {
            // operator[] gives an empty name for a line that named no channel or setting, such as
            // a row refused for its group.
            note.row = m_rowNames[note.line];
            result.notes.push_back(std::move(note));
        }
        result.changed = m_changed;
        // With no change the caller's image comes back as it was, with no encoding at all.
        if (!result.changed) {
            result.image = m_image;
            return result;
        }
        // The common fields include the current group, which the groups' encode settles after them.
        HImageModel& model = m_params.Model();
        if (m_commonChanged)
            m_params.Common().Encode(model.Image());
        if (m_atisChanged)
            m_params.Atis().Encode(model.Image());
        model.EncodeAllParams();
        result.image = model.Image();
        return result;
    }

    // A reference to the caller's image, which ImportChannelSheet keeps alive for the importer's
    // whole life.
    const RadioImage& m_image;
    HModelSettings m_settings;
    HImageParams m_before;  // the image as given: what a cell shows when it changes nothing
    HImageParams m_params;  // the image with the cells taken
    std::vector<Column> m_header;
    // Keyed by groupCode*1000+entry for channels and 100000 plus the key index for settings.
    std::map<int, int> m_firstLines;        // the line of each channel and setting met so far
    std::map<int, std::string> m_rowNames;  // what the row of a line names
    std::vector<ChannelRow> m_channelRows;
    std::vector<SettingRow> m_settingRows;
    std::vector<PendingSwitch> m_channelSwitches;
    std::vector<PendingSwitch> m_groupSwitches;
    // Indexed by group number up to Groups::kWxEnable; only the WX and EXP entries are read.
    std::array<bool, Groups::kWxEnable + 1> m_switchedOff{};
    std::vector<std::pair<SheetNote, int>> m_notes;  // with the column, by which notes of a line are sorted
    bool m_changed = false;
    bool m_commonChanged = false;
    bool m_atisChanged = false;
};

}  // namespace

// Builds the note's sentence: "refused" or "taken as" the adjusted value, the row name in brackets
// when there is one, and the reason in English.
std::string SheetNote::Line() const
{
    const std::string what = refused ? "refused" : "taken as " + takenAs;
    const std::string where = row.empty() ? std::string() : " (" + row + ")";
    return "line " + std::to_string(line) + where + ", " + column + " " + Quoted(cell) + ": " + what + ", " +
        reason.English();
}

// The number of notes that refused their cell; adjusted cells are not counted.
int SheetImport::RefusedCount() const
{
    return static_cast<int>(
        std::count_if(notes.begin(), notes.end(), [](const SheetNote& note) { return note.refused; }));
}

// A new importer for each call, so nothing is carried over from one sheet to the next.
SheetImport ImportChannelSheet(const RadioImage& image, const HModelSettings& settings, std::string_view text,
                               char separator)
{
    return SheetImporter(image, settings).Run(text, separator);
}
