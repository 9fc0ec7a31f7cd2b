// The settings report's pages as text, compared whole with pages written out line by line.

#include "SettingsReport.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Groups = HAvailableChannelParams;

// These three lines follow the title of every channel page, before its first channel line.
const std::vector<std::string> kColumnHeads{
    "Channel   RX            TX            Channel Scan ",
    "No        Freq     Freq    Power      Duplex  E/D  ",
    "---------------------------------------------------",
};

// Page 1 uses this 50-space line to close each group and each section.
const std::string kBlank50(50, ' ');

// Page 1 of the built-in SV62A image for a file named boat.vlm.
const ReportPage kBuiltInSettingsPage62A{
    "",
    "",
    "                  ***************  Velmor Settings Report  ***************",
    "",
    "        File Name      :  boat.vlm                        ",
    "",
    "---Available CH Group Setup---                    ",
    "     USA                      : Enable",
    "     TX TOT                   : ON",
    "     Priority Channel         : 16",
    "     Status Icon              : ON",
    kBlank50,
    "     INTL                     : Enable",
    "     TX TOT                   : ON",
    "     Priority Channel         : 16",
    "     Status Icon              : ON",
    kBlank50,
    "     CANADA                  : Enable",
    "     TX TOT                   : ON",
    "     Priority Channel         : 16",
    "     Status Icon              : ON",
    kBlank50,
    "     EXP                      : Disable",
    "     TX TOT                   : ON",
    "     Status Icon              : ON",
    kBlank50,
    "     WX                       : Enable",
    kBlank50,
    "---Common Setup---                                ",
    "     SCAN Resume Time         : 1 secs",
    kBlank50,
    "---ATIS Setup---                                  ",
    "     ATIS(USA)                : Disable",
    "     ATIS(INTL)               : Disable",
    "     ATIS(CANADA)             : Disable",
    "     ATIS(EXP)                : Disable",
    "     ATIS Code                : 0000000000",
    kBlank50,
};

// The built-in image's weather page is a title followed by ten WX lines, all of them set to SKIP.
const ReportPage kBuiltInWeatherPage{
    "***  Programable WX Channel  ***", "WX01[162.550MHz]  SKIP", "WX02[162.400MHz]  SKIP", "WX03[162.475MHz]  SKIP",
    "WX04[162.425MHz]  SKIP",           "WX05[162.450MHz]  SKIP", "WX06[162.500MHz]  SKIP", "WX07[162.525MHz]  SKIP",
    "WX08[161.650MHz]  SKIP",           "WX09[161.775MHz]  SKIP", "WX10[163.275MHz]  SKIP",
};

// Counted from 0 on page 1: two empty lines, the title, an empty line, the file name, an empty
// line, the group heading, USA, TX TOT, then the priority line at index 9.
constexpr int kPriorityLine = 9;  // USA's priority channel on page 1

// The fixture holds one HImageModel, which the tests edit in place. LoadBuiltIn puts it back to a
// product's built-in image, so a loop can start each case afresh.
class SettingsReportTest : public ::testing::Test {
protected:
    // The built-in image of the product, taken apart as the document does.
    void LoadBuiltIn(int productType)
    {
        // The steps run in this order: set the product type, rebuild, copy that product's default
        // image in, and only then decode it into the group and channel tables.
        model.ProductType = productType;
        model.Rebuild();
        model.CopyDefaultImage(productType);
        model.DecodeAllParams();
    }

    // Each pair is a field id of the available-channel group and the value to store. Pairs are
    // applied in the order given, so a repeated field ends with its last value.
    void SetGroups(std::initializer_list<std::pair<int, int>> enables)
    {
        for (const auto& [field, value] : enables)
            model.AvailableChannel().SetValue(field, value);
    }

    // Every channel is switched off first, so only the listed indexes end up enabled, whatever the
    // image held before. An index listed twice is just set twice.
    static void EnableOnly(HChannelParams& table, const std::vector<int>& indexes)
    {
        for (int i = 0; i < table.GetChannelCount(); ++i)
            SetEnable(table, i, false);
        for (const int i : indexes)
            SetEnable(table, i, true);
    }

    static void SetEnable(HChannelParams& table, int i, bool enabled)
    {
        // The enable field is taken from the entry's own FieldMap, not from a fixed ChannelField,
        // so one helper serves the USA, INTL, CANADA and EXP tables alike.
        table.SetField(i, table.GetEntryBase(i)->FieldMap().enable, enabled ? 1 : 0);
    }

    HImageModel model;
};

TEST_F(SettingsReportTest, SettingsPageOfTheBuiltInImage)
{
    LoadBuiltIn(kProductType62A);
    // Only the file's base name, boat.vlm, shows on the page; the folders before it do not.
    const std::vector<ReportPage> pages = BuildSettingsReport(model, "/home/skipper/boat.vlm");
    ASSERT_EQ(pages.size(), 5u);  // settings, USA, INTL, CANADA, weather
    EXPECT_EQ(pages[0], kBuiltInSettingsPage62A);
    EXPECT_EQ(pages[4], kBuiltInWeatherPage);
}

// The SV62B has no weather receiver: no WX line, no weather page.
TEST_F(SettingsReportTest, Sv62bHasNoWeatherLineAndNoWeatherPage)
{
    LoadBuiltIn(kProductType62B);
    const std::vector<ReportPage> pages = BuildSettingsReport(model, "/home/skipper/boat.vlm");
    ReportPage expected = kBuiltInSettingsPage62A;
    // Indexes 26 and 27 are the WX line and the blank line after it. Removing them makes the 62A
    // page into the expected 62B page.
    expected.erase(expected.begin() + 26, expected.begin() + 28);
    EXPECT_EQ(pages.front(), expected);
    ASSERT_EQ(pages.size(), 4u);
    // With no weather page, the CANADA page is the last one.
    EXPECT_EQ(pages.back().front(), "***  Programable Canada Channel  ***");
}

// A raw code stored in the USA priority field, and the text page 1 shows for it.
struct PriorityCase {
    int code;
    std::string text;
};

TEST_F(SettingsReportTest, PriorityChannelTexts)
{
    LoadBuiltIn(kProductType62A);
    // The comments name the channel each code selects. Codes 125 and 138 fall outside every range
    // and print "nothing".
    const PriorityCase cases[] = {
        {255, "OFF"},      // no priority channel
        {20, "16"},        // USA channel 20
        {100, "019"},      // EXP channel 18
        {130, "WX-03"},    // weather channel 2
        {125, "nothing"},  // between the EXP and the weather codes
        {138, "nothing"},  // past the last weather channel
    };
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The model is not reloaded between cases, so each case overwrites only the USA priority
        // left by the previous one.
        SetGroups({{Groups::kUsaPriority, c.code}});
        EXPECT_EQ(BuildSettingsReport(model, "<none>").front()[kPriorityLine],
                  "     Priority Channel         : " + c.text);
    }
}

struct FileNameCase {
    std::string currentFileName;
    std::string shown;
};

// Here currentFileName is not a path the report opens; it is only what the File Name line shows.
TEST_F(SettingsReportTest, FileNameLine)
{
    LoadBuiltIn(kProductType62A);
    // The shown name is padded with spaces to 32 characters. A longer name, like the 45-character
    // one in the last case, is neither cut nor padded. A path with no dot anywhere is shown whole.
    const FileNameCase cases[] = {
        {"<none>", "<none>                          "},
        {"<Upload-62B>", "<Upload-62B>                    "},
        {"/home/skipper/boats/summer.vlm", "summer.vlm                      "},
        {"relative.vlm", "relative.vlm                    "},
        // A dot anywhere makes the name part count, even a dot in a folder's name.
        {"/home/skipper/v1.0/settings", "settings                        "},
        {"/home/skipper/settings", "/home/skipper/settings          "},
        {"/media/a-very-long-folder-name/a-very-long-file-name.vlm", "a-very-long-file-name.vlm       "},
        {"/media/x/the-longest-file-name-there-ever-was-here.vlm", "the-longest-file-name-there-ever-was-here.vlm"},
    };
    for (const FileNameCase& c : cases) {
        SCOPED_TRACE(c.currentFileName);
        // Index 4 of page 1 is the File Name line.
        EXPECT_EQ(BuildSettingsReport(model, c.currentFileName).front()[4], "        File Name      :  " + c.shown);
    }
}

// Every section in its place: USA, INTL, (CANADA off), weather, EXP, each line as the columns
// lay it out. A simplex channel shows its TX frequency in the RX column.
TEST_F(SettingsReportTest, ChannelPagesOfEveryEnabledGroupInOrder)
{
    LoadBuiltIn(kProductType62A);
    // CANADA is switched off and EXP on, so the EXP section joins the report and CANADA's appears
    // nowhere.
    SetGroups({{Groups::kCanadaEnable, 0}, {Groups::kExpEnable, 1}});
    EnableOnly(model.Usa(), {0, 30});
    // USA channel 0 keeps its RX 160.650 MHz but is simplex.
    model.Usa().SetField(30, ChannelField::Duplex, 1);
    // Low power prints as "Low", and a scan memory of 1 prints "SCAN" in the last column.
    model.Usa().SetField(30, ChannelField::TxPower, kPowerLow);
    model.Usa().SetField(30, ChannelField::ScanMemory, 1);
    EnableOnly(model.Intl(), {0});
    // These CANADA channels are enabled, but with the group off they produce no page.
    EnableOnly(model.Canada(), {0, 1, 2});
    // EXP channel index 18 is listed with the three-digit number "019".
    EnableOnly(model.Exp(), {18});
    model.Exp().SetField(18, ExpChannelField::TxPower, kPowerUp);

    const std::vector<ReportPage> pages = BuildSettingsReport(model, "<none>");
    ReportPage usa{"***  Programable USA Channel  ***"};
    usa.insert(usa.end(), kColumnHeads.begin(), kColumnHeads.end());
    usa.push_back("01        156.050 156.050  Normal     Simplex SKIP ");
    usa.push_back("22        161.700 157.100  Low        Duplex  SCAN ");
    ReportPage intl{"***  Programable Intl Channel  ***"};
    intl.insert(intl.end(), kColumnHeads.begin(), kColumnHeads.end());
    intl.push_back("01        160.650 156.050  Normal     Duplex  SKIP ");
    ReportPage exp{"***  Programable EXP Channel  ***"};
    exp.insert(exp.end(), kColumnHeads.begin(), kColumnHeads.end());
    exp.push_back("019       156.000 156.000  Power Up   Simplex SKIP ");
    // The pages come as settings, USA, INTL, weather, EXP. The weather page sits before EXP, not
    // after it.
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[1], usa);
    EXPECT_EQ(pages[2], intl);
    EXPECT_EQ(pages[3], kBuiltInWeatherPage);
    EXPECT_EQ(pages[4], exp);
    EXPECT_EQ(pages[0][17], "     CANADA                  : Disable");
    EXPECT_EQ(pages[0][22], "     EXP                      : Enable");
}

// A case names the USA channels to enable and, page by page, the channels the report should list.
struct PagingCase {
    const char* name;
    std::vector<int> enabledUsa;
    std::vector<std::vector<int>> usaPages;  // the channels each USA page lists
};

// Both ends are included. When first is greater than last, the result is empty.
std::vector<int> Range(int first, int last)
{
    std::vector<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.push_back(i);
    return indexes;
}

// The first vector is taken by value, so the caller's vector is left as it was.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// USA alone, its enabled channels 64 to a page; a disabled group prints nothing though its
// channels are enabled.
TEST_F(SettingsReportTest, SixtyFourChannelsAPage)
{
    // Channels fill pages in index order, 64 to a page. In the second case, 0..59 take 60 places
    // and 70..73 fill the remaining four, leaving 74..79 for page 3. Exactly 64 channels fit on
    // one page, with no empty page after it.
    const PagingCase cases[] = {
        {"all 82", Range(0, 81), {Range(0, 63), Range(64, 81)}},
        {"70, of which 60 below 64",
         Joined(Range(0, 59), Range(70, 79)),
         {Joined(Range(0, 59), Range(70, 73)), Range(74, 79)}},
        {"exactly 64", Range(18, 81), {Range(18, 81)}},
        {"one", {81}, {{81}}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBuiltIn(kProductType62A);
        // Only the USA group stays on. The INTL and EXP channels enabled below must still print
        // nothing.
        SetGroups({{Groups::kIntlEnable, 0}, {Groups::kCanadaEnable, 0}, {Groups::kWxEnable, 0}});
        EnableOnly(model.Usa(), c.enabledUsa);
        EnableOnly(model.Intl(), Range(0, 81));
        EnableOnly(model.Exp(), Range(0, 39));

        const std::vector<ReportPage> pages = BuildSettingsReport(model, "<none>");
        // The report holds page 1 plus the USA pages and nothing else.
        ASSERT_EQ(pages.size(), 1 + c.usaPages.size());
        for (std::size_t page = 0; page < c.usaPages.size(); ++page) {
            ReportPage expected{"***  Programable USA Channel  ***"};
            expected.insert(expected.end(), kColumnHeads.begin(), kColumnHeads.end());
            for (const int i : c.usaPages[page])
                expected.push_back(model.Usa().GetReportLine(i));
            EXPECT_EQ(pages[page + 1], expected) << "page " << page + 2;
        }
    }
}

TEST(SettingsReportTextTest, PagesSeparatedByAFormFeed)
{
    // Every line ends in '\n' and every page, the last included, ends in '\f'. An empty page
    // therefore adds only its '\f', trailing spaces are kept, and no pages give an empty string.
    EXPECT_EQ(ReportText({{"", "a "}, {"b"}, {}}), "\na \n\fb\n\f");
    EXPECT_EQ(ReportText({}), "");
}

}  // namespace
