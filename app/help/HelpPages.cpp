/*
 * Maps help requests to pages of the manual built into the program. kPages lists the pages in
 * contents order, and kContextTargets maps ranges of context ids to a page or anchor. HelpPageUrl
 * picks the target through TargetOfContext and turns it into a qrc address with ManualPageUrl.
 * InitHelpResources registers the resources once, and IsManualPresent checks that the contents
 * page exists.
 */
#include "help/HelpPages.h"

#include <QFile>

#include "HelpRequests.h"
#include "help/HelpContexts.h"
#include "views/ControlIds.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

constexpr const char* kManualRoot = "qrc:/help/";

// The first entry must stay the contents page: TargetOfContext and HelpPageUrl fall back to it,
// and IsManualPresent tests for its file.
constexpr ManualPage kPages[] = {
    {"index.html", "Contents"},
    {"get-started.html", "Get started"},
    {"main-window.html", "The main window"},
    {"channel-grid.html", "Channel lists"},
    {"channel.html", "One channel"},
    {"group-setup.html", "Available CH Group Setup"},
    {"common-setup.html", "Common Setup"},
    {"atis-setup.html", "ATIS Setup"},
    {"weather.html", "Weather channels"},
    {"configuration.html", "Choosing the port"},
    {"upload-download.html", "Upload and Download"},
    {"fleet-download.html", "Download to several radios"},
    {"radio-identity.html", "The radio's identity"},
    {"files.html", "Settings files"},
    {"backups.html", "Backups and comparing settings"},
    {"printing.html", "Printing the settings report"},
    {"channel-sheet.html", "Channels in spreadsheets"},
    {"common-problems.html", "Common problems"},
    {"command-line.html", "The command line"},
};

// A range of context ids and the place of the manual that explains them.
struct ContextTarget {
    // Both first and last are inclusive, so an entry for a single id has them equal.
    int first;
    int last;
    const char* target;
};

using namespace HelpContextId;
using namespace ControlId;

// The table is searched in order, and the first range that holds the id wins. A range covers every
// id between its ends, so it relies on the ids being consecutive. For example, TxFrequency to
// RxFrequency covers contexts 0x50000 + 5672 = 333352 and 333353, and FileExportChannels to
// FileImportChannels covers every command id between them.
constexpr ContextTarget kContextTargets[] = {
    {GetStarted, GetStarted, "get-started.html"},
    {CommonProblems, CommonProblems, "common-problems.html"},
    {Configuration, Configuration, "configuration.html"},
    {OfCommand(CommandId::FileCompareWith), OfCommand(CommandId::FileCompareWith), "backups.html#compare"},
    {OfCommand(CommandId::RadioSetIdentity), OfCommand(CommandId::RadioSetIdentity), "radio-identity.html#set"},
    {OfCommand(CommandId::RadioDownloadFleet), OfCommand(CommandId::RadioDownloadFleet), "fleet-download.html"},
    {OfCommand(CommandId::FileExportChannels), OfCommand(CommandId::FileImportChannels), "channel-sheet.html"},
    {OfCommand(CommandId::FileImportSettings), OfCommand(CommandId::FileImportSettings),
     "channel-sheet.html#import-settings"},
    {OfCommand(CommandId::EditChangeChannels), OfCommand(CommandId::EditChangeChannels), "channel-sheet.html#list"},
    {OfCommand(CommandId::FilePrintSetup), OfCommand(CommandId::FilePrintSetup), "printing.html#print-setup"},

    {OfWindow(DialogId::MainFrame), OfWindow(DialogId::MainFrame), "main-window.html"},
    {OfWindow(DialogId::General), OfWindow(DialogId::General), "main-window.html#general"},
    {OfWindow(DialogId::About), OfWindow(DialogId::About), "main-window.html#help-menu"},
    {OfWindow(DialogId::ProductSelect), OfWindow(DialogId::ProductSelect), "files.html#product-number"},

    {OfWindow(DialogId::ChannelGrid), OfWindow(DialogId::ChannelGrid), "channel-grid.html"},

    {OfWindow(DialogId::Channel), OfWindow(DialogId::Channel), "channel.html"},
    {OfControl(ChannelEnable), OfControl(ChannelEnable), "channel.html#ch-enable"},
    {OfControl(Duplex), OfControl(Duplex), "channel.html#duplex"},
    {OfControl(ScanMemory), OfControl(ScanMemory), "channel.html#scan-memory"},
    {OfControl(ChannelDisplay), OfControl(ChannelDisplay), "channel.html#ch-display"},
    {OfControl(TxFrequency), OfControl(RxFrequency), "channel.html#frequencies"},
    {OfControl(TxPower), OfControl(TxPower), "channel.html#tx-power"},

    {OfWindow(DialogId::AvailableChannels), OfWindow(DialogId::AvailableChannels), "group-setup.html"},
    {OfControl(FirstGroupEnable), OfControl(LastGroupEnable), "group-setup.html#groups"},
    {OfControl(FirstTxTot), OfControl(LastTxTot), "group-setup.html#tx-tot"},
    {OfControl(FirstPriorityChannel), OfControl(LastPriorityChannel), "group-setup.html#priority-ch"},
    {OfControl(FirstStatusIcon), OfControl(LastStatusIcon), "group-setup.html#status-icon"},

    {OfWindow(DialogId::CommonSetup), OfWindow(DialogId::CommonSetup), "common-setup.html"},
    {OfControl(ScanResumeTime), OfControl(ScanResumeTime), "common-setup.html#scan-resume-time"},

    {OfWindow(DialogId::AtisSetup), OfWindow(DialogId::AtisSetup), "atis-setup.html"},
    {OfControl(FirstAtisGroup), OfControl(LastAtisGroup), "atis-setup.html#usable-groups"},
    {OfControl(AtisCode), OfControl(AtisCode), "atis-setup.html#atis-code"},

    {OfWindow(DialogId::WeatherChannels), OfWindow(DialogId::WeatherChannels), "weather.html"},
    {OfControl(FirstWeatherEnable), OfControl(LastWeatherEnable), "weather.html#enable"},
    {OfControl(FirstWeatherScan), OfControl(LastWeatherScan), "weather.html#scan"},
};

// This is a linear search. An id that no range holds, such as 0 or a window with no entry, gives
// the contents page.
const char* TargetOfContext(int contextId)
{
    for (const ContextTarget& entry : kContextTargets) {
        if (contextId >= entry.first && contextId <= entry.last)
            return entry.target;
    }
    return kPages[0].file;
}

}  // namespace

std::span<const ManualPage> ManualPages()
{
    return kPages;
}

QUrl ManualPageUrl(const QString& pageAndAnchor)
{
    // The text is appended unchanged after qrc:/help/, so "channel.html#duplex" keeps its anchor
    // as the URL fragment.
    return QUrl(QLatin1String(kManualRoot) + pageAndAnchor);
}

QUrl HelpPageUrl(int command, int data)
{
    // Any command other than a help-context request opens the contents page, and data is read only
    // for context requests.
    const char* target = command == HelpCommand::HelpContext ? TargetOfContext(data) : kPages[0].file;
    return ManualPageUrl(QLatin1String(target));
}

void InitHelpResources()
{
    // A function-local static is initialised once, and C++ makes that thread-safe, so the
    // registration runs at most once however often this is called. The comma expression gives the
    // static a bool to hold.
    static const bool registered = (RegisterHelpResources(), true);
    Q_UNUSED(registered);
}

bool IsManualPresent()
{
    InitHelpResources();
    // The check uses the ":/" resource path that QFile reads, not the qrc: URL.
    return QFile::exists(QStringLiteral(":/help/") + QLatin1String(kPages[0].file));
}
