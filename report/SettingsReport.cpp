/*
 * Builds the settings report as pages of text lines from an HImageModel and joins them into plain
 * text. A first page sums up the group, common and ATIS setup; then each enabled group adds its
 * enabled channels, in the order USA, Intl, Canada, WX, EXP. Common, ATIS and weather values come
 * from an HImageParams decoded afresh from the model's image, while the group setup and marine
 * tables come from the model itself.
 */
#include "SettingsReport.h"

#include "HATISParams.h"
#include "HAvailableChannelParams.h"
#include "HCanadaChannelParams.h"
#include "HCommonParams.h"
#include "HExpChannelParams.h"
#include "HIntlChannelParams.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "ImageParams.h"
#include "StringFormat.h"

#include <algorithm>

namespace {

using Groups = HAvailableChannelParams;

// String 130: the product title between two rules of asterisks.
constexpr const char* kTitleLine = "                  ***************  Velmor Settings Report  ***************";
// Column heads of every marine channel page, followed by a rule of kColumnRuleLength dashes.
constexpr const char* kColumnHeads1 = "Channel   RX            TX            Channel Scan ";
constexpr const char* kColumnHeads2 = "No        Freq     Freq    Power      Duplex  E/D  ";
constexpr int kColumnRuleLength = 51;
constexpr int kSeparatorLength = 50;

std::string EnableText(int value)
{
    return value != 0 ? "Enable" : "Disable";
}

std::string OnOffText(int value)
{
    return value != 0 ? "ON" : "OFF";
}

std::string Heading(const char* text)
{
    // Left-justified and padded with spaces to 50 characters, the width of Separator's blank line;
    // longer text is not cut.
    return StringFormat("%-50s", text);
}

std::string Separator()
{
    return std::string(kSeparatorLength, ' ');
}

// The priority channel of a marine group (0 USA, 1 INTL, 2 CANADA).
std::string PriorityText(const Groups& groups, int group)
{
    // The priority fields of the three groups follow kUsaPriority in group order, so group 2 reads
    // kUsaPriority + 2; the group index also goes to GetCodeText with the code.
    const int code = groups.GetValue(Groups::kUsaPriority + group);
    return code == Groups::kNoPriorityChannel ? "OFF" : groups.GetCodeText(group, code);
}

// The labels carry their spacing as printed; the CANADA label is one space shorter than the rest.
void AddMarineGroup(ReportPage& page, const Groups& groups, const char* label, int group)
{
    // Each group's fields lie at the USA field plus the group index, as in PriorityText; a group
    // takes five lines, the last a blank separator.
    page.push_back(label + EnableText(groups.GetValue(Groups::kUsaEnable + group)));
    page.push_back("     TX TOT                   : " + OnOffText(groups.GetValue(Groups::kUsaTxTot + group)));
    page.push_back("     Priority Channel         : " + PriorityText(groups, group));
    page.push_back("     Status Icon              : " + OnOffText(groups.GetValue(Groups::kUsaStatusIcon + group)));
    page.push_back(Separator());
}

void AddAvailableGroups(ReportPage& page, const Groups& groups, int productType)
{
    page.push_back(Heading("---Available CH Group Setup---"));
    AddMarineGroup(page, groups, "     USA                      : ", 0);
    AddMarineGroup(page, groups, "     INTL                     : ", 1);
    AddMarineGroup(page, groups, "     CANADA                  : ", 2);
    page.push_back("     EXP                      : " + EnableText(groups.GetValue(Groups::kExpEnable)));
    page.push_back("     TX TOT                   : " + OnOffText(groups.GetValue(Groups::kExpTxTot)));
    page.push_back("     Status Icon              : " + OnOffText(groups.GetValue(Groups::kExpStatusIcon)));
    page.push_back(Separator());
    // The SV62B has no weather receiver.
    if (productType != kProductType62B) {
        page.push_back("     WX                       : " + EnableText(groups.GetValue(Groups::kWxEnable)));
        page.push_back(Separator());
    }
}

void AddCommonSetup(ReportPage& page, const HCommonParams& common)
{
    const int resumeTime = common.GetValue(HCommonParams::kScanResumeTime);
    page.push_back(Heading("---Common Setup---"));
    page.push_back("     SCAN Resume Time         : " +
                   (resumeTime == 0 ? std::string("OFF") : StringFormat("%d secs", resumeTime)));
    page.push_back(Separator());
}

void AddAtisSetup(ReportPage& page, const HATISParams& atis)
{
    page.push_back(Heading("---ATIS Setup---"));
    page.push_back("     ATIS(USA)                : " + EnableText(atis.GetValue(HATISParams::kUsaUsable)));
    page.push_back("     ATIS(INTL)               : " + EnableText(atis.GetValue(HATISParams::kIntlUsable)));
    page.push_back("     ATIS(CANADA)             : " + EnableText(atis.GetValue(HATISParams::kCanadaUsable)));
    page.push_back("     ATIS(EXP)                : " + EnableText(atis.GetValue(HATISParams::kExpUsable)));
    page.push_back("     ATIS Code                : " + atis.GetCode());
    page.push_back(Separator());
}

ReportPage SettingsPage(const HImageModel& model, const HImageParams& decoded, const std::string& currentFileName)
{
    // Six lines open the page: two empty, the title, one empty, the file name padded to 32
    // characters, one empty.
    ReportPage page{"",
                    "",
                    kTitleLine,
                    "",
                    StringFormat("        File Name      :  %-32s", ReportFileName(currentFileName).c_str()),
                    ""};
    AddAvailableGroups(page, model.AvailableChannel(), model.ProductType);
    AddCommonSetup(page, decoded.Common());
    AddAtisSetup(page, decoded.Atis());
    return page;
}

std::vector<std::string> EnabledChannelLines(const HChannelParams& table)
{
    std::vector<std::string> lines;
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        if (table.IsEnabled(i))
            lines.push_back(table.GetReportLine(i));
    }
    return lines;
}

// One page for every 64 enabled channels or part of them, each page going on after the last
// channel of the page before it; a group without enabled channels gets no page.
void AddChannelPages(std::vector<ReportPage>& pages, const std::string& title, const HChannelParams& table)
{
    const std::vector<std::string> lines = EnabledChannelLines(table);
    for (std::size_t first = 0; first < lines.size(); first += kReportChannelLinesPerPage) {
        const std::size_t last = std::min(lines.size(), first + kReportChannelLinesPerPage);
        ReportPage page{"***  Programable " + title + " Channel  ***", kColumnHeads1, kColumnHeads2,
                        std::string(kColumnRuleLength, '-')};
        page.insert(page.end(), lines.begin() + static_cast<std::ptrdiff_t>(first),
                    lines.begin() + static_cast<std::ptrdiff_t>(last));
        pages.push_back(std::move(page));
    }
}

// The weather channels fill one page, with no column heads.
ReportPage WeatherPage(const HWXChannelParams& weather)
{
    ReportPage page{"***  Programable WX Channel  ***"};
    std::vector<std::string> lines = EnabledChannelLines(weather);
    // Enabled weather channels beyond one page's count are dropped, never carried to a second
    // page.
    lines.resize(std::min<std::size_t>(lines.size(), kReportChannelLinesPerPage));
    page.insert(page.end(), lines.begin(), lines.end());
    return page;
}

}  // namespace

std::vector<ReportPage> BuildSettingsReport(const HImageModel& model, const std::string& currentFileName)
{
    HImageParams decoded(model.Settings());
    decoded.Decode(model.Image());
    const Groups& groups = model.AvailableChannel();

    std::vector<ReportPage> pages{SettingsPage(model, decoded, currentFileName)};
    // The enable flag decides whether a group appears at all; AddChannelPages still adds nothing
    // when none of its channels is enabled.
    if (groups.GetValue(Groups::kUsaEnable) != 0)
        AddChannelPages(pages, "USA", model.Usa());
    if (groups.GetValue(Groups::kIntlEnable) != 0)
        AddChannelPages(pages, "Intl", model.Intl());
    if (groups.GetValue(Groups::kCanadaEnable) != 0)
        AddChannelPages(pages, "Canada", model.Canada());
    if (groups.GetValue(Groups::kWxEnable) != 0)
        pages.push_back(WeatherPage(decoded.Model().WX()));
    if (groups.GetValue(Groups::kExpEnable) != 0)
        AddChannelPages(pages, "EXP", model.Exp());
    return pages;
}

std::string ReportFileName(const std::string& currentFileName)
{
    // A name without any dot is returned whole, folders included; one with a dot loses everything
    // up to its last slash, so "dir/a.dat" gives "a.dat" while "dir/image" stays as it is.
    if (currentFileName.find('.') == std::string::npos)
        return currentFileName;
    const std::size_t slash = currentFileName.rfind('/');
    return slash == std::string::npos ? currentFileName : currentFileName.substr(slash + 1);
}

std::string ReportText(const std::vector<ReportPage>& pages)
{
    std::string text;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // A form feed goes before every page but the first, so none trails the last page; each
        // line ends with a newline.
        if (index > 0)
            text += '\f';
        for (const std::string& line : pages[index])
            text += line + '\n';
    }
    return text;
}
