// The frame's help: the Help menu, the toolbar's Help Topics, the help key F1 and the About
// dialog.
#include "CMainFrame.h"

#include <QAction>
#include <QApplication>

#include "CommandIds.h"
#include "HelpRequests.h"
#include "UiServices.h"
#include "dialogs/CAboutDlg.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"

namespace {

// The dialog id of each right-hand view, by which it asks for help.
int DialogIdOfView(ViewKind kind)
{
    // General, and any value not named in the switch, fall through to DialogId::General.
    switch (kind) {
    case ViewKind::AvailableCh:
        return DialogId::AvailableChannels;
    case ViewKind::Common:
        return DialogId::CommonSetup;
    case ViewKind::ATIS:
        return DialogId::AtisSetup;
    case ViewKind::WXChannel:
        return DialogId::WeatherChannels;
    case ViewKind::Channels:
        return DialogId::ChannelGrid;
    case ViewKind::ChannelIndividual:
        return DialogId::Channel;
    case ViewKind::General:
        break;
    }
    return DialogId::General;
}

}  // namespace

// Called from CreateActions once m_actions holds the help actions. The key filter is installed on
// the whole application, so the help key is seen in every window; the filter is parented to the
// frame.
void CMainFrame::ConnectHelpCommands()
{
    SetHelpContext(this, HelpContextId::OfWindow(DialogId::MainFrame));
    qApp->installEventFilter(new HelpKeyFilter(this));

    const auto on = [this](int id, auto handler) { connect(m_actions.at(id), &QAction::triggered, this, handler); };
    for (int id : {CommandId::HelpTopics, CommandId::ToolbarHelpTopics}) {
        // The menu and toolbar Help Topics make the same call, opening the topic display with no
        // context number.
        on(id, [] { CallHtmlHelp(HelpCommand::DisplayTopic, 0); });
    }
    on(CommandId::HelpGetStarted, [] { CallHtmlHelp(HelpCommand::HelpContext, HelpContextId::GetStarted); });
    on(CommandId::HelpCommonProblems, [] { CallHtmlHelp(HelpCommand::HelpContext, HelpContextId::CommonProblems); });
    on(CommandId::AppAbout, [this] { OnAppAbout(); });
}

// Tags a right-hand view with the help context of its dialog id, so a help request from inside it
// opens the matching page.
void CMainFrame::SetViewHelpContext(RightHandView& view, ViewKind kind)
{
    SetHelpContext(&view, HelpContextId::OfWindow(DialogIdOfView(kind)));
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(this);
    m_context.ui.RunModalDialog(dialog);
}
