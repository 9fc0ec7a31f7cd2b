/*
 * Tests the channel sheet: exporting a decoded image's channel tables and settings as text rows,
 * and importing a sheet back into an image. ImportChannelSheet takes a starting image, settings,
 * sheet text and separator. It returns the new image, a note for each refused or adjusted cell, a
 * changed flag and possibly an error that names a line. Round trips over built-in and patterned
 * images must change no byte. Table-driven cases compare the differences CompareImages lists, and
 * the notes, against expected lines. Sheets whose structure is broken must end in an error and
 * leave the image exactly as it was.
 */
#include "ChannelSheet.h"
#include "ChannelSheetImport.h"

#include "ChannelEditRules.h"
#include "DefaultImages.h"
#include "HAvailableChannelParams.h"
#include "HExpChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageBytes.h"
#include "ImageComparison.h"
#include "ImageMap.h"
#include "ImageParams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Prepare = std::function<void(RadioImage&)>;

// Entries of the built-in channel data (the index plus one): USA 01 (off), 01A (no duplex), 06,
// 09, 16 (the priority channel), 20 (duplex) and 70 (the fixed channel).
constexpr int kUsa01 = 1;
// Entry 10 is USA 06, which is why the cases write "USA,10" to reach it. The index in a table is
// one less.
constexpr int kUsa06 = 10;

HModelSettings SettingsOf(int productType)
{
    HModelSettings settings;
    settings.ProductType = productType;
    return settings;
}

// Dereferenced without a check, so only product types that have a built-in image may be passed in.
RadioImage BuiltIn(int productType)
{
    return *BuiltInDefaultImage(productType);
}

std::string SheetOf(const RadioImage& image, const HModelSettings& settings, char separator = kCsvSeparator)
{
    // Decoding through HImageParams and rendering its rows gives the same text an export would.
    HImageParams params(settings);
    params.Decode(image);
    return SheetText(SheetColumnNames(), ChannelSheetRows(params), separator);
}

// What the import changed, as Compare With lists it.
Lines Changes(const RadioImage& before, const RadioImage& after, const HModelSettings& settings)
{
    // Each difference is one line, such as "USA 06 · TX Power: Normal → Low".
    return CompareImages(before, after, settings).Lines();
}

Lines NoteLines(const SheetImport& import)
{
    Lines lines;
    for (const SheetNote& note : import.notes)
        lines.push_back(note.Line());
    return lines;
}

void PutStoredUsaPreset(RadioImage& image, int code)
{
    // Writes 0x00 followed by the code at kStoredPresets. kUsa06IsAStoredPreset passes 9, which
    // makes USA 06 a stored preset, as the "preset_scan" notes show.
    PutBytes(image, ImageMap::kStoredPresets, {0x00, static_cast<std::uint8_t>(code)});
}

// Every image and product a round trip must leave alone: the built-in images and irregular ones.
std::vector<std::pair<RadioImage, int>> RoundTripImages()
{
    std::vector<std::pair<RadioImage, int>> images;
    for (const int productType : {kProductType62A, kProductType62B}) {
        images.push_back({BuiltIn(productType), productType});
        // 25 patterned images per product. The seed is seed times 7919 plus the product type, so
        // the two products never share a seed.
        for (std::uint32_t seed = 1; seed <= 25; ++seed)
            images.push_back({PatternImage(seed * 7919u + static_cast<std::uint32_t>(productType)), productType});
    }
    return images;
}

TEST(ChannelSheetTest, AnUnchangedSheetChangesNoByte)
{
    // 2 products × 26 images × 2 separators gives 104 round trips, each of which must produce no
    // note, no change and identical bytes.
    for (const auto& [image, productType] : RoundTripImages()) {
        const HModelSettings settings = SettingsOf(productType);
        for (const char separator : {kCsvSeparator, kCopySeparator}) {
            const SheetImport import = ImportChannelSheet(image, settings, SheetOf(image, settings, separator),
                                                          separator);
            // gtest evaluates the streamed message only when the assertion fails, so the error is
            // dereferenced only when it is present.
            ASSERT_FALSE(import.error) << import.error->message.English();
            EXPECT_EQ(NoteLines(import), Lines{});
            EXPECT_FALSE(import.changed);
            EXPECT_EQ(import.image, image);
        }
    }
}

TEST(ChannelSheetTest, HoldsEveryChannelAndSettingUnderOneHeader)
{
    const HModelSettings settings = SettingsOf(kProductType62A);
    HImageParams params(settings);
    params.Decode(BuiltIn(kProductType62A));
    const std::vector<std::vector<std::string>> rows = ChannelSheetRows(params);
    // 3 × 82 marine rows, then 40 EXP rows, 10 WX rows and 52 setting rows, 348 in all. Row 246 is
    // the first EXP row and row 286 the first WX row.
    ASSERT_EQ(rows.size(), std::size_t(3 * 82 + 40 + 10 + 52));
    EXPECT_EQ(SheetColumnNames(),
              (Lines{"Group", "Entry", "CH Display", "CH Enable", "RX Frequency(MHz)", "TX Frequency(MHz)", "TX Power",
                     "Duplex", "Scan Memory", "Setting", "Value"}));
    EXPECT_EQ(rows[0], (Lines{"USA", "1", "01", "OFF", "160.650", "156.050", "Normal", "Simplex", "SKIP", "", ""}));
    // Row 26 is USA entry 27, which displays as channel 20 and is duplex.
    EXPECT_EQ(rows[26], (Lines{"USA", "27", "20", "ON", "161.600", "157.000", "Normal", "Duplex", "SKIP", "", ""}));
    EXPECT_EQ(rows[82 * 3],
              (Lines{"EXP", "1", "001", "ON", "156.000", "156.000", "Normal", "Simplex", "SKIP", "", ""}));
    EXPECT_EQ(rows[82 * 3 + 40], (Lines{"WX", "1", "01", "ON", "162.550", "162.550", "", "", "SKIP", "", ""}));
    // Row 296 is the first setting row. Setting rows leave the channel columns empty, and channel
    // rows leave Setting and Value empty.
    const std::size_t settingsStart = 82 * 3 + 40 + 10;
    EXPECT_EQ(rows[settingsStart], (Lines{"Available CH Group Setup", "", "", "", "", "", "", "", "", "USA", "ON"}));
    EXPECT_EQ(rows[settingsStart + 2], (Lines{"USA", "", "", "", "", "", "", "", "", "Priority CH", "16"}));
    EXPECT_EQ(rows.back(), (Lines{"", "", "", "", "", "", "", "", "", "ATIS Code", "0000000000"}));
}

// A spreadsheet runs a cell that begins with =, +, - or @ as a formula; no value the sheet writes
// does, whatever the image holds.
TEST(ChannelSheetTest, NoCellLooksLikeAFormula)
{
    for (const auto& [image, productType] : RoundTripImages()) {
        HImageParams params(SettingsOf(productType));
        params.Decode(image);
        for (const std::vector<std::string>& row : ChannelSheetRows(params)) {
            for (const std::string& cell : row)
                EXPECT_TRUE(cell.empty() || std::string("=+-@\t\r").find(cell.front()) == std::string::npos) << cell;
        }
    }
}

// A sheet exported from an edited copy brings every edit over: the sheet holds what the views edit.
TEST(ChannelSheetTest, CarriesEveryKindOfEditBetweenImages)
{
    const HModelSettings settings = SettingsOf(kProductType62A);
    const RadioImage original = BuiltIn(kProductType62A);
    HImageParams edited(settings);
    edited.Decode(original);
    HImageModel& model = edited.Model();
    HAvailableChannelParams& groups = model.AvailableChannel();
    // USA 01 is switched on through the edit rules first, because a channel that is switched off
    // refuses every other change.
    ASSERT_EQ(ChannelEditRules::SetEnable(*model.Usa().GetEntryBase(kUsa01 - 1), true, groups),
              ChannelEditRules::Refusal::None);
    model.Usa().GetEntryBase(kUsa06 - 1)->SetTxPower(kPowerLow);
    model.Usa().SetField(kUsa06 - 1, ChannelField::Duplex, 1);
    model.Usa().SetField(kUsa06 - 1, ChannelField::ScanMemory, 1);
    model.Exp().SetText(0, "7LA", kTextDisplay);
    // A value in hertz: 157.425 MHz.
    model.Exp().SetField(0, ExpChannelField::TxFrequency, 157'425'000);
    model.WX().SetField(3, ChannelField::Enable, 0);
    groups.SetValue(HAvailableChannelParams::kExpEnable, 1);
    groups.SetValue(HAvailableChannelParams::kIntlTxTot, 0);
    groups.SetValue(HAvailableChannelParams::kUsaPriority, 13);
    edited.Common().SetValue(HCommonParams::kScanResumeTime, 3);
    edited.Atis().SetCode("1234567890");
    edited.Atis().SetValue(HATISParams::kIntlUsable, 1);
    // The common and ATIS values live in edited rather than in the model, so they are encoded into
    // the model's image explicitly before EncodeAllParams.
    edited.Common().Encode(model.Image());
    edited.Atis().Encode(model.Image());
    model.EncodeAllParams();
    const RadioImage target = model.Image();

    // The import starts from the untouched image but reads the sheet exported from the edited one.
    const SheetImport import = ImportChannelSheet(original, settings, SheetOf(target, settings), kCsvSeparator);
    ASSERT_FALSE(import.error);
    EXPECT_EQ(NoteLines(import), Lines{});
    EXPECT_EQ(Changes(import.image, target, settings), Lines{});
    // One change line for each of the 13 edits above.
    EXPECT_EQ(Changes(original, import.image, settings).size(), std::size_t(13));
}

// prepare edits the built-in image before the import, changes holds the expected CompareImages
// lines, and notes holds the expected note lines in order.
struct ImportCase {
    const char* name;
    int productType;
    Prepare prepare;
    std::string sheet;
    Lines changes;
    Lines notes;
};

void PrintTo(const ImportCase& c, std::ostream* out)
{
    *out << c.name;
}

class ImportsCells : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportsCells, UnderTheViewsRules)
{
    const ImportCase& c = GetParam();
    const HModelSettings settings = SettingsOf(c.productType);
    RadioImage image = BuiltIn(c.productType);
    // An empty Prepare leaves the built-in image untouched.
    if (c.prepare)
        c.prepare(image);
    const SheetImport import = ImportChannelSheet(image, settings, c.sheet, kCsvSeparator);
    ASSERT_FALSE(import.error) << import.error->message.English();
    EXPECT_EQ(Changes(image, import.image, settings), c.changes);
    EXPECT_EQ(NoteLines(import), c.notes);
    EXPECT_EQ(import.changed, !c.changes.empty());
    // Only notes containing ": refused," count as refusals. Notes saying "taken as" record a value
    // that was adjusted and applied.
    EXPECT_EQ(import.RefusedCount(), static_cast<int>(std::count_if(c.notes.begin(), c.notes.end(), [](const auto& l) {
                  return l.find(": refused,") != std::string::npos;
              })));
}

const Prepare kUsa06IsAStoredPreset = [](RadioImage& image) { PutStoredUsaPreset(image, kUsa06 - 1); };
// Sets the 0x80 bit of the group enables, which the "weather_group_off" note reads as the WX group
// being switched off.
const Prepare kWeatherGroupOff = [](RadioImage& image) { image[ImageMap::kGroupEnables] |= 0x80; };
const Prepare kExpGroupOnAndExp1Scanned = [](RadioImage& image) {
    // Clears the 0x08 bit of the group enables and the 0x01 bit of the EXP scan bitmap. The
    // expected change lines read the result as EXP CH ON and EXP1 SCAN.
    image[ImageMap::kGroupEnables] &= static_cast<std::uint8_t>(~0x08);
    image[ImageMap::kExpScanBitmap] &= static_cast<std::uint8_t>(~0x01);
};

// Some cases to trace. In "enable_before_the_other_cells", a row's CH Enable is applied before its
// other cells, so USA 01 switched ON also takes Low and SCAN, while USA 06 switched OFF refuses
// them. In "exp_raster_band_and_number", "157,4371" is read with a decimal comma and lowered to
// 157.425, and "170" is brought down to 163.575. Notes follow a fixed field order (CH Display, RX,
// TX) rather than column order. A later row for the same channel or setting is refused, naming the
// earlier line.
INSTANTIATE_TEST_SUITE_P(
    ChannelSheet, ImportsCells,
    testing::Values(
        ImportCase{"power",
                   kProductType62A,
                   {},
                   "Group,Entry,TX Power\nUSA,10,low\n",
                   {"USA 06 · TX Power: Normal → Low"},
                   {}},
        ImportCase{"same_value_written_otherwise",
                   kProductType62A,
                   {},
                   "Group,Entry,TX Frequency(MHz),TX Power,CH Enable\nUSA,10,156.30,NORMAL, on\n",
                   {},
                   {}},
        ImportCase{"empty_cells_change_nothing",
                   kProductType62A,
                   {},
                   "Group,Entry,TX Power,Duplex\nusa,10,,Duplex\n",
                   {"USA 06 · Duplex: Simplex → Duplex"},
                   {}},
        ImportCase{"switched_off_channel",
                   kProductType62A,
                   {},
                   "Group,Entry,TX Power\nUSA,1,Low\n",
                   {},
                   {"line 2 (USA 01), TX Power \"Low\": refused, the channel is switched off (CH Enable OFF)"}},
        ImportCase{"enable_before_the_other_cells",
                   kProductType62A,
                   {},
                   "Group,Entry,CH Enable,TX Power,Scan Memory\nUSA,1,ON,Low,SCAN\nUSA,10,OFF,Low,SCAN\n",
                   {"USA 01 · CH Enable: OFF → ON", "USA 01 · TX Power: Normal → Low",
                    "USA 01 · Scan Memory: SKIP → SCAN", "USA 06 · CH Enable: ON → OFF"},
                   {"line 3 (USA 06), TX Power \"Low\": refused, the channel is switched off (CH Enable OFF)",
                    "line 3 (USA 06), Scan Memory \"SCAN\": refused, the channel is switched off (CH Enable OFF)"}},
        ImportCase{"fixed_channel",
                   kProductType62A,
                   {},
                   "Group,Entry,TX Power,Duplex\nUSA,56,Normal,Duplex\n",
                   {},
                   {"line 2 (USA 70), TX Power \"Normal\": refused, the TX Power and Duplex of this channel are fixed",
                    "line 2 (USA 70), Duplex \"Duplex\": refused, the TX Power and Duplex of this channel are fixed"}},
        ImportCase{"duplex_permission",
                   kProductType62A,
                   {},
                   "Group,Entry,Duplex\nUSA,2,Duplex\nUSA,27,Simplex\n",
                   {"USA 20 · Duplex: Duplex → Simplex"},
                   {"line 2 (USA 01A), Duplex \"Duplex\": refused, this channel may not be used duplex"}},
        ImportCase{
            "marine_number_and_frequencies",
            kProductType62A,
            {},
            "Group,Entry,CH Display,RX Frequency(MHz)\nCANADA,10,6,157.000\n",
            {},
            {"line 2 (CANADA 06), CH Display \"6\": refused, the number and frequencies of a CANADA channel are fixed",
             "line 2 (CANADA 06), RX Frequency(MHz) \"157.000\": refused, the number and frequencies of a CANADA "
             "channel are "
             "fixed"}},
        ImportCase{"preset_scan",
                   kProductType62A,
                   kUsa06IsAStoredPreset,
                   "Group,Entry,Scan Memory\nUSA,10,SKIP\nUSA,17,PST\nUSA,10,PST\n",
                   {},
                   {"line 2 (USA 06), Scan Memory \"SKIP\": refused, a preset channel is always scanned (PST)",
                    "line 3 (USA 12), Scan Memory \"PST\": refused, PST marks a preset channel; the preset channels "
                    "are not set in "
                    "Velmor",
                    "line 4 (USA 06), Entry \"10\": refused, line 2 holds the same channel"}},
        ImportCase{"last_channel_of_a_table",
                   kProductType62A,
                   {},
                   "Group,Entry,CH Enable\nEXP,1,OFF\nEXP,2,ON\nEXP,2,ON\nEXP,3,OFF\n",
                   {"EXP1 · CH Enable: ON → OFF", "EXP2 · CH Enable: OFF → ON"},
                   {"line 4 (EXP2), Entry \"2\": refused, line 3 holds the same channel"}},
        ImportCase{"last_channel_stays_on",
                   kProductType62A,
                   {},
                   "Group,Entry,CH Enable\nEXP,1,OFF\n",
                   {},
                   {"line 2 (EXP1), CH Enable \"OFF\": refused, one channel of EXP stays switched on"}},
        ImportCase{
            "exp_raster_band_and_number",
            kProductType62A,
            {},
            "Group,Entry,CH Display,TX Frequency(MHz),RX Frequency(MHz)\nEXP,1,7la,\"157,4371\",170\n"
            "EXP,2,12,157.000,157.000\nEXP,1,,,\n",
            {"EXP1 · CH Display: 001 → 7LA", "EXP1 · TX Frequency(MHz): 156.000 → 157.425",
             "EXP1 · RX Frequency(MHz): 156.000 → 163.575"},
            {"line 2 (EXP1), CH Display \"7la\": taken as 7LA, in capitals, as the channel view writes it",
             "line 2 (EXP1), RX Frequency(MHz) \"170\": taken as 163.575, brought into the band of 155.000 to 163.575 "
             "MHz",
             "line 2 (EXP1), TX Frequency(MHz) \"157,4371\": taken as 157.425, lowered to the 25 kHz raster",
             "line 3 (EXP2), CH Display \"12\": refused, the channel is switched off (CH Enable OFF)",
             "line 3 (EXP2), RX Frequency(MHz) \"157.000\": refused, the channel is switched off (CH Enable OFF)",
             "line 3 (EXP2), TX Frequency(MHz) \"157.000\": refused, the channel is switched off (CH Enable OFF)",
             "line 4 (EXP1), Entry \"1\": refused, line 2 holds the same channel"}},
        ImportCase{
            "exp_values_that_cannot_be_read",
            kProductType62A,
            {},
            "Group,Entry,CH Display,TX Frequency(MHz),Scan Memory,Duplex\nEXP,1,X1,156.0.5,SCAN,maybe\n",
            {},
            {"line 2 (EXP1), CH Display \"X1\": refused, a channel number has up to three of the characters 0-9, A, L, "
             "N, "
             "P and F",
             "line 2 (EXP1), TX Frequency(MHz) \"156.0.5\": refused, not a frequency in MHz, such as 156.050",
             "line 2 (EXP1), Duplex \"maybe\": refused, not one of Simplex, Duplex",
             "line 2 (EXP1), Scan Memory \"SCAN\": refused, the scan memory of an EXP channel is not set in Velmor"}},
        ImportCase{"weather",
                   kProductType62A,
                   {},
                   "Group,Entry,CH Enable,Scan Memory,TX Power\nWX,4,OFF,SKIP,\nWX,5,,SCAN,TX INH\n",
                   {"WX04 · Enable: ON → OFF", "WX05 · Scan: OFF → ON"},
                   {"line 3 (WX05), TX Power \"TX INH\": refused, of a weather channel only CH Enable and Scan Memory "
                    "change"}},
        ImportCase{"weather_group_off",
                   kProductType62A,
                   kWeatherGroupOff,
                   "Group,Entry,Scan Memory\nWX,1,SCAN\n",
                   {},
                   {"line 2 (WX01), Scan Memory \"SCAN\": refused, the WX CH group is switched off"}},
        ImportCase{
            "no_weather_on_the_62B",
            kProductType62B,
            {},
            "Group,Entry,Setting,Value,CH Enable\nWX,2,,,ON\nAvailable CH Group Setup,,WX CH,ON,\n",
            {},
            {"line 2 (WX02), CH Enable \"ON\": refused, the SV62B has no weather channels",
             "line 3 (Available CH Group Setup · WX CH), Value \"ON\": refused, the SV62B has no weather channels"}},
        ImportCase{"one_marine_group_stays_on",
                   kProductType62A,
                   {},
                   "Group,Setting,Value\nAvailable CH Group Setup,USA,OFF\nAvailable CH Group Setup,INTL,OFF\n"
                   "Available CH Group Setup,CANADA,OFF\nINTL,TX TOT,OFF\nCANADA,Status Icon,OFF\n",
                   {"Available CH Group Setup · USA: ON → OFF", "Available CH Group Setup · INTL: ON → OFF",
                    "CANADA · Status Icon: ON → OFF"},
                   {"line 4 (Available CH Group Setup · CANADA), Value \"OFF\": refused, one of USA, INTL and CANADA "
                    "stays switched on",
                    "line 5 (INTL · TX TOT), Value \"OFF\": refused, the INTL group is switched off"}},
        ImportCase{"exp_group_off_clears_its_scan_memory",
                   kProductType62A,
                   kExpGroupOnAndExp1Scanned,
                   "Group,Setting,Value\nAvailable CH Group Setup,EXP CH,OFF\n",
                   {"Available CH Group Setup · EXP CH: ON → OFF", "EXP1 · Scan Memory: SCAN → SKIP"},
                   {}},
        ImportCase{
            "priority_channel",
            kProductType62A,
            {},
            "Group,Entry,Setting,Value,CH Enable\nUSA,,Priority CH,09,\nINTL,,Priority CH,06,\n"
            "CANADA,,Priority CH,09,\nCANADA,14,,,OFF\n",
            {"USA · Priority CH: 16 → 09", "CANADA 09 · CH Enable: ON → OFF"},
            {"line 3 (INTL · Priority CH), Value \"06\": refused, not one of OFF, 09, 16",
             "line 4 (CANADA · Priority CH), Value \"09\": refused, the channel is switched off (CH Enable OFF)"}},
        ImportCase{"common_and_atis",
                   kProductType62A,
                   {},
                   "Setting,Group,Value\nSCAN Resume Time,,3 secs\nATIS Code,,12345\nCAN,Usable ATIS CH Group,on\n"
                   "Preset 1,USA,06\nPreset 2,USA,nothing\n",
                   {"SCAN Resume Time: 1  secs → 3  secs", "Usable ATIS CH Group · CAN: OFF → ON",
                    "ATIS Code: 0000000000 → 1234500000"},
                   {"line 3 (ATIS Code), Value \"12345\": taken as 1234500000, filled with 0 at its end to ten digits",
                    "line 5 (USA · Preset 1), Value \"06\": refused, the preset channels are not set in Velmor"}},
        ImportCase{"atis_code_that_cannot_be_read",
                   kProductType62A,
                   {},
                   "Group,Setting,Value\n,ATIS Code,12345678901\n,ATIS Code,1\n",
                   {},
                   {"line 2 (ATIS Code), Value \"12345678901\": refused, an ATIS code has up to ten digits",
                    "line 3 (ATIS Code), Setting \"ATIS Code\": refused, line 2 holds the same setting"}},
        ImportCase{"rows_that_name_nothing",
                   kProductType62A,
                   {},
                   "Group,Entry,Setting,Value,TX Power\nUSB,1,,,\nUSA,83,,,\nUSA,x,,,\nUSA,,Colour,red,\n"
                   "USA,10,TX TOT,ON,\nUSA,,,,Low\nUSA,10,,ON,\nUSA,,TX TOT,ON,Low\n",
                   {},
                   {"line 2, Group \"USB\": refused, no group of channels; they are USA, INTL, CANADA, EXP and WX",
                    "line 3, Entry \"83\": refused, USA has the entries 1 to 82",
                    "line 4, Entry \"x\": refused, USA has the entries 1 to 82",
                    "line 5, Setting \"Colour\": refused, no such setting of \"USA\"",
                    "line 6, Setting \"TX TOT\": refused, a row names either a channel (Entry) or a setting (Setting)",
                    "line 7, Group \"USA\": refused, the row names no channel (Entry) and no setting (Setting)",
                    "line 8 (USA 06), Value \"ON\": refused, a channel row leaves Value empty",
                    "line 9 (USA · TX TOT), TX Power \"Low\": refused, a setting row holds its value in Value"}}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// line is the line number the error must name, and message is its English text.
struct BadSheet {
    const char* name;
    std::string sheet;
    int line;
    std::string message;
};

// Lets gtest print a failing case by its name.
void PrintTo(const BadSheet& c, std::ostream* out)
{
    *out << c.name;
}

class RefusesSheets : public testing::TestWithParam<BadSheet> {};

TEST_P(RefusesSheets, WithTheLineAndNothingChanged)
{
    const BadSheet& c = GetParam();
    const RadioImage image = BuiltIn(kProductType62A);
    const SheetImport import = ImportChannelSheet(image, SettingsOf(kProductType62A), c.sheet, kCsvSeparator);
    // A structural error refuses the whole sheet, so changed is false and the image equals the
    // input byte for byte.
    ASSERT_TRUE(import.error);
    EXPECT_EQ(import.error->line, c.line);
    EXPECT_EQ(import.error->message.English(), c.message);
    EXPECT_FALSE(import.changed);
    EXPECT_EQ(import.image, image);
}

// Column names as the error messages quote them, separated by a comma and a space.
const std::string kColumns = "Group, Entry, CH Display, CH Enable, RX Frequency(MHz), TX Frequency(MHz), TX Power, "
                             "Duplex, Scan Memory, Setting, Value";

INSTANTIATE_TEST_SUITE_P(
    ChannelSheet, RefusesSheets,
    testing::Values(
        BadSheet{"empty", "\n\n", 1, "the sheet is empty; its first line names the columns"},
        BadSheet{"no_header", "\nUSA,10,Low\nUSA,11,Low\n", 2,
                 "the first line is not the sheet's header, which names its columns: " + kColumns},
        BadSheet{"unknown_column", "Group,Entry,Colour\n", 1, "unknown column \"Colour\"; the columns are " + kColumns},
        BadSheet{"column_twice", "Group,Entry, Entry\n", 1, "the column \"Entry\" stands twice"},
        BadSheet{"no_group", "Entry,TX Power\n10,Low\n", 1, "the header has no column Group"},
        BadSheet{"cut_short", "Group,Entry,TX Power\nUSA,10,Low\nUSA,11\n", 3,
                 "2 cells where the header has 3: the line is cut short"},
        BadSheet{"cut_in_a_quote", "Group,Entry,TX Power\nUSA,10,\"Low\n", 2,
                 "the line is cut short: the text ends inside a quoted cell"},
        BadSheet{"cells_beyond_the_header", "Group,Entry\nUSA,10,Low\n", 2, "3 cells where the header has 2"},
        BadSheet{"not_utf8", "Group,Entry,CH Display\nEXP,1,\xB1\n", 2,
                 "the text is not UTF-8; save the sheet as UTF-8 text"}),
    [](const testing::TestParamInfo<BadSheet>& info) { return std::string(info.param.name); });

}  // namespace
