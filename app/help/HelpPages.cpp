#include "help/HelpPages.h"

#include <QFile>

#include "HelpRequests.h"
#include "help/HelpContexts.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

constexpr const char* kManualRoot = "qrc:/help/";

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
    int first;
    int last;
    const char* target;
};

using namespace HelpContextId;

constexpr ContextTarget kContextTargets[] = {
    {GetStarted, GetStarted, "get-started.html"},
    {CommonProblems, CommonProblems, "common-problems.html"},
    {Configuration, Configuration, "configuration.html"},
    {OfCommand(CommandId::FileCompareWith), OfCommand(CommandId::FileCompareWith), "backups.html#compare"},
    {OfCommand(CommandId::RadioSetIdentity), OfCommand(CommandId::RadioSetIdentity), "radio-identity.html#set"},
    {OfCommand(CommandId::FileExportChannels), OfCommand(CommandId::FileImportChannels), "channel-sheet.html"},
    {OfCommand(CommandId::FileImportSettings), OfCommand(CommandId::FileImportSettings),
     "channel-sheet.html#import-settings"},
    {OfCommand(CommandId::EditChangeChannels), OfCommand(CommandId::EditChangeChannels), "channel-sheet.html#list"},

    {OfWindow(DialogId::MainFrame), OfWindow(DialogId::MainFrame), "main-window.html"},
    {OfWindow(DialogId::General), OfWindow(DialogId::General), "main-window.html#general"},
    {OfWindow(DialogId::About), OfWindow(DialogId::About), "main-window.html#help-menu"},
    {OfWindow(DialogId::ProductSelect), OfWindow(DialogId::ProductSelect), "files.html#product-number"},

    {OfWindow(DialogId::ChannelGrid), OfWindow(DialogId::ChannelGrid), "channel-grid.html"},

    {OfWindow(DialogId::Channel), OfWindow(DialogId::Channel), "channel.html"},
    {OfControl(5660), OfControl(5660), "channel.html#ch-enable"},
    {OfControl(5661), OfControl(5661), "channel.html#duplex"},
    {OfControl(5662), OfControl(5662), "channel.html#scan-memory"},
    {OfControl(5670), OfControl(5670), "channel.html#ch-display"},
    {OfControl(5672), OfControl(5673), "channel.html#frequencies"},
    {OfControl(5674), OfControl(5674), "channel.html#tx-power"},

    {OfWindow(DialogId::AvailableChannels), OfWindow(DialogId::AvailableChannels), "group-setup.html"},
    {OfControl(5554), OfControl(5558), "group-setup.html#groups"},
    {OfControl(5575), OfControl(5578), "group-setup.html#tx-tot"},
    {OfControl(5579), OfControl(5581), "group-setup.html#priority-ch"},
    {OfControl(5582), OfControl(5585), "group-setup.html#status-icon"},

    {OfWindow(DialogId::CommonSetup), OfWindow(DialogId::CommonSetup), "common-setup.html"},
    {OfControl(5590), OfControl(5590), "common-setup.html#scan-resume-time"},

    {OfWindow(DialogId::AtisSetup), OfWindow(DialogId::AtisSetup), "atis-setup.html"},
    {OfControl(5597), OfControl(5600), "atis-setup.html#usable-groups"},
    {OfControl(5601), OfControl(5601), "atis-setup.html#atis-code"},

    {OfWindow(DialogId::WeatherChannels), OfWindow(DialogId::WeatherChannels), "weather.html"},
    {OfControl(5630), OfControl(5639), "weather.html#enable"},
    {OfControl(5640), OfControl(5649), "weather.html#scan"},
};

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
    return QUrl(QLatin1String(kManualRoot) + pageAndAnchor);
}

QUrl HelpPageUrl(int command, int data)
{
    const char* target = command == HelpCommand::HelpContext ? TargetOfContext(data) : kPages[0].file;
    return ManualPageUrl(QLatin1String(target));
}

void InitHelpResources()
{
    static const bool registered = (RegisterHelpResources(), true);
    Q_UNUSED(registered);
}

bool IsManualPresent()
{
    InitHelpResources();
    return QFile::exists(QStringLiteral(":/help/") + QLatin1String(kPages[0].file));
}
