// The frame's menus, toolbar and accelerators.
#include "CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "CTarnDoc.h"
#include "CheckMarkMenuStyle.h"
#include "CommandIds.h"
#include "HSwitchSplitter.h"
#include "RecentFileList.h"
#include "Strings.h"
#include "TarnSettingsIni.h"
#include "UiServices.h"
#include "dialogs/CConfigDlg.h"

namespace {

// One row of the command table from which CreateActions builds a QAction; a shortcut of UnknownKey
// means the row gets no standard key, and a null icon means no picture.
struct CommandDef {
    int id;
    // Marked with QT_TRANSLATE_NOOP in the "CMainFrame" context so that tr() in CreateActions
    // finds the translation at run time; the product-type rows are plain literals, and tr()
    // returns them unchanged when no translation exists.
    const char* text;
    QKeySequence::StandardKey shortcut;
    const char* icon;  // resource of the toolbar picture, or null
};

// The order here is only the order of creation; menu order comes from CreateMenus and toolbar
// order from kToolBarButtons. Upload, Download and Help Topics each have a menu row and a toolbar
// row: the toolbar row has shorter text and a picture, and both rows are wired to the same
// handler.
constexpr CommandDef kCommands[] = {
    {CommandId::FileNew, QT_TRANSLATE_NOOP("CMainFrame", "&New"), QKeySequence::New, ":/toolbar/new.png"},
    {CommandId::FileOpen, QT_TRANSLATE_NOOP("CMainFrame", "&Open..."), QKeySequence::Open, ":/toolbar/open.png"},
    {CommandId::FileSave, QT_TRANSLATE_NOOP("CMainFrame", "&Save"), QKeySequence::Save, ":/toolbar/save.png"},
    {CommandId::FileSaveAs, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), QKeySequence::UnknownKey, nullptr},
    {CommandId::FileOpenBackup, QT_TRANSLATE_NOOP("CMainFrame", "Open &Backup..."), QKeySequence::UnknownKey, nullptr},
    {CommandId::FileCompareWith, QT_TRANSLATE_NOOP("CMainFrame", "Compare &With..."), QKeySequence::UnknownKey,
     nullptr},
    {CommandId::FileExportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Export Channels..."), QKeySequence::UnknownKey,
     nullptr},
    {CommandId::FileImportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Import Channels..."), QKeySequence::UnknownKey,
     nullptr},
    {CommandId::FileImportSettings, QT_TRANSLATE_NOOP("CMainFrame", "Import Se&ttings From..."),
     QKeySequence::UnknownKey, nullptr},
    {CommandId::EditChangeChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Change Selected Channels..."),
     QKeySequence::UnknownKey, nullptr},
    {CommandId::FilePrint, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."), QKeySequence::Print, ":/toolbar/print.png"},
    {CommandId::FilePrintPreview, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"), QKeySequence::UnknownKey, nullptr},
    {CommandId::FileExportPdf, QT_TRANSLATE_NOOP("CMainFrame", "Export as P&DF..."), QKeySequence::UnknownKey, nullptr},
    {CommandId::EditUndo, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), QKeySequence::UnknownKey, ":/toolbar/undo.png"},
    {CommandId::EditRedo, QT_TRANSLATE_NOOP("CMainFrame", "&Redo"), QKeySequence::UnknownKey, ":/toolbar/redo.png"},
    {CommandId::FilePrintSetup, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."), QKeySequence::UnknownKey, nullptr},
    {CommandId::FileConfigure, QT_TRANSLATE_NOOP("CMainFrame", "&Configure"), QKeySequence::UnknownKey, nullptr},
    {CommandId::AppExit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), QKeySequence::UnknownKey, nullptr},
    {CommandId::RadioUpload, QT_TRANSLATE_NOOP("CMainFrame", "&Upload"), QKeySequence::UnknownKey, nullptr},
    {CommandId::RadioDownload, QT_TRANSLATE_NOOP("CMainFrame", "&Download"), QKeySequence::UnknownKey, nullptr},
    {CommandId::ToolbarUpload, QT_TRANSLATE_NOOP("CMainFrame", "Upload"), QKeySequence::UnknownKey,
     ":/toolbar/upload.png"},
    {CommandId::ToolbarDownload, QT_TRANSLATE_NOOP("CMainFrame", "Download"), QKeySequence::UnknownKey,
     ":/toolbar/download.png"},
    {CommandId::ProductType62A, "SV62&A", QKeySequence::UnknownKey, nullptr},
    {CommandId::ProductType62B, "SV62&B", QKeySequence::UnknownKey, nullptr},
    {CommandId::HelpTopics, QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"), QKeySequence::UnknownKey, nullptr},
    {CommandId::HelpGetStarted, QT_TRANSLATE_NOOP("CMainFrame", "&Get Started"), QKeySequence::UnknownKey, nullptr},
    {CommandId::HelpCommonProblems, QT_TRANSLATE_NOOP("CMainFrame", "&Common Problems"), QKeySequence::UnknownKey,
     nullptr},
    {CommandId::AppAbout, QT_TRANSLATE_NOOP("CMainFrame", "&About Velmor..."), QKeySequence::UnknownKey, nullptr},
    {CommandId::ToolbarHelpTopics, QT_TRANSLATE_NOOP("CMainFrame", "Help Topics"), QKeySequence::UnknownKey,
     ":/toolbar/help.png"},
};

// The toolbar buttons; 0 stands for a separator.
constexpr int kToolBarButtons[] = {
    CommandId::FileNew,       CommandId::FileOpen,        0, CommandId::FileSave,          0,
    CommandId::EditUndo,      CommandId::EditRedo,        0, CommandId::FilePrint,         0,
    CommandId::ToolbarUpload, CommandId::ToolbarDownload, 0, CommandId::ToolbarHelpTopics,
};

// Icon size handed to the toolbar, in pixels: 18 wide by 15 high.
constexpr QSize kToolBarButtonSize{18, 15};
// Measured in the File menu's font by FillRecentFileMenu.
constexpr int kRecentFileTextWidth = 420;  // pixels; longer paths lose their middle

}  // namespace

// Every later lookup through m_actions.at(), in CreateMenus, CreateToolBar, UpdateReportCommands
// and the help wiring, depends on the actions made here. This method must therefore run before
// them, or at() throws std::out_of_range.
void CMainFrame::CreateActions()
{
    for (const CommandDef& command : kCommands) {
        auto* action = new QAction(tr(command.text), this);
        // Only rows with a standard key get a shortcut; Undo and Redo get theirs after the loop.
        if (command.shortcut != QKeySequence::UnknownKey) {
            action->setShortcut(command.shortcut);
        }
        if (command.icon) {
            action->setIcon(QIcon(QString::fromLatin1(command.icon)));
        }
        // Every action gets a status-bar prompt. A tooltip is set only when one is defined;
        // otherwise Qt's default tooltip, the action text, stays.
        action->setStatusTip(CommandPrompt(command.id));
        const QString tooltip = CommandTooltip(command.id);
        if (!tooltip.isEmpty()) {
            action->setToolTip(tooltip);
        }
        // Each action is parented to the frame, so the frame owns it, and the map only indexes it
        // by command id.
        m_actions[command.id] = action;
    }
    CTarnDoc& document = m_context.document;
    // Connects one action's triggered signal to a handler, with the frame as context object, so
    // the connection ends when the frame is destroyed.
    const auto on = [this](int id, auto handler) { connect(m_actions.at(id), &QAction::triggered, this, handler); };
    // New, Open, Save, Save As and Open Backup go straight to the document; the other commands go
    // to frame members.
    on(CommandId::FileNew, [&document] { document.OnFileNew(); });
    on(CommandId::FileOpen, [&document] { document.OnFileOpen(); });
    on(CommandId::FileSave, [&document] { document.OnFileSave(); });
    on(CommandId::FileSaveAs, [&document] { document.OnFileSaveAs(); });
    on(CommandId::FileOpenBackup, [&document] { document.OnFileOpenBackup(); });
    on(CommandId::FileCompareWith, [this] { OnFileCompareWith(); });
    on(CommandId::FileExportChannels, [this] { OnFileExportChannels(); });
    on(CommandId::FileImportChannels, [this] { OnFileImportChannels(); });
    on(CommandId::FileImportSettings, [this] { OnFileImportSettings(); });
    on(CommandId::EditChangeChannels, [this] { OnEditChangeChannels(); });
    on(CommandId::FilePrint, [this] { OnFilePrint(); });
    on(CommandId::FilePrintPreview, [this] { OnFilePrintPreview(); });
    on(CommandId::FileExportPdf, [this] { OnFileExportPdf(); });
    on(CommandId::FilePrintSetup, [this] { OnPrintSetup(); });
    on(CommandId::FileConfigure, [this] { OnConfigure(); });
    on(CommandId::EditUndo, [this] { OnEditUndo(); });
    on(CommandId::EditRedo, [this] { OnEditRedo(); });
    // These fixed keys are set after the table loop, which left Undo and Redo without a shortcut.
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z, and the menu shows the first of them.
    m_actions.at(CommandId::EditUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_actions.at(CommandId::EditRedo)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    on(CommandId::AppExit, [this] { close(); });
    // The menu item and the toolbar button both pass RadioUpload, so OnMenuRadio sees one command
    // id whichever was used; the Download pair below works the same way.
    for (int id : {CommandId::RadioUpload, CommandId::ToolbarUpload}) {
        on(id, [this] { OnMenuRadio(CommandId::RadioUpload); });
    }
    for (int id : {CommandId::RadioDownload, CommandId::ToolbarDownload}) {
        on(id, [this] { OnMenuRadio(CommandId::RadioDownload); });
    }
    // Made apart from the table: what the program says about the radio's identity goes through tr().
    auto* identity = new QAction(tr("Set Radio &Identity..."), this);
    identity->setStatusTip(tr("Read the radio's MMSI and SAME codes, or set them"));
    // These two actions are not in kCommands, so they enter m_actions here, before CreateMenus
    // looks them up.
    m_actions[CommandId::RadioSetIdentity] = identity;
    on(CommandId::RadioSetIdentity, [this] { OnSetRadioIdentity(); });
    auto* fleet = new QAction(tr("Download to &Several Radios..."), this);
    fleet->setStatusTip(tr("Write the settings into several radios at once, each through its own cable"));
    m_actions[CommandId::RadioDownloadFleet] = fleet;
    on(CommandId::RadioDownloadFleet, [this] { OnDownloadToSeveralRadios(); });
    // One product type holds at a time: the current one carries the check mark, the other none.
    auto* productTypes = new QActionGroup(this);
    for (int id : {CommandId::ProductType62A, CommandId::ProductType62B}) {
        m_actions.at(id)->setCheckable(true);
        productTypes->addAction(m_actions.at(id));
        // The id is captured by value for each of the two actions. After the document handles the
        // change, the marks are read back from the document, so the check always follows the
        // document's answer and not merely the click.
        on(id, [this, id] {
            m_context.document.OnProductType(id);
            UpdateProductTypeChecks();
        });
    }
    // Sets the initial marks from the document before any menu is shown.
    UpdateProductTypeChecks();
    ConnectHelpCommands();
    // The report commands are enabled only while the view column is active; they are refreshed at
    // each pane switch and once now for the starting pane.
    connect(m_splitter, &HSwitchSplitter::ActivePaneChanged, this, [this] { UpdateReportCommands(); });
    UpdateReportCommands();

    // F6 and Shift+F6 move the focus between the tree and the right-hand view.
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this,
            [this] { m_splitter->ActivateNextPane(true); });
    connect(new QShortcut(Qt::SHIFT | Qt::Key_F6, this), &QShortcut::activated, this,
            [this] { m_splitter->ActivateNextPane(false); });
    // F10 opens the first menu, as the status bar's idle text promises; the arrow keys then move in
    // the menu.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
}

// Uses only actions already stored by CreateActions; separators split File into the open, compare,
// channels, print, configure, recent-file and exit groups.
void CMainFrame::CreateMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    for (int id : {CommandId::FileNew, CommandId::FileOpen, CommandId::FileSave, CommandId::FileSaveAs}) {
        m_fileMenu->addAction(m_actions.at(id));
    }
    m_fileMenu->addSeparator();
    for (int id : {CommandId::FileOpenBackup, CommandId::FileCompareWith}) {
        m_fileMenu->addAction(m_actions.at(id));
    }
    m_fileMenu->addSeparator();
    for (int id : {CommandId::FileExportChannels, CommandId::FileImportChannels, CommandId::FileImportSettings}) {
        m_fileMenu->addAction(m_actions.at(id));
    }
    m_fileMenu->addSeparator();
    for (int id :
         {CommandId::FilePrint, CommandId::FilePrintPreview, CommandId::FileExportPdf, CommandId::FilePrintSetup}) {
        m_fileMenu->addAction(m_actions.at(id));
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_actions.at(CommandId::FileConfigure));
    m_fileMenu->addSeparator();
    // A disabled anchor item for the recent-file list. FillRecentFileMenu inserts the recent paths
    // just above it and hides it whenever the list is not empty.
    m_recentFilePlaceholder = m_fileMenu->addAction(tr("Recent File"));
    m_recentFilePlaceholder->setEnabled(false);
    m_recentFilePlaceholder->setStatusTip(CommandPrompt(CommandId::FileMruFirst));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_actions.at(CommandId::AppExit));
    // The list is rebuilt each time File opens, so it always reflects the current recent files
    // without any other notification.
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { FillRecentFileMenu(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_actions.at(CommandId::EditUndo));
    edit->addAction(m_actions.at(CommandId::EditRedo));
    edit->addSeparator();
    edit->addAction(m_actions.at(CommandId::EditChangeChannels));
    // Edit enabling is refreshed on opening; RunTransfer also calls UpdateEditActions around a
    // transfer.
    connect(edit, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });

    QMenu* radio = menuBar()->addMenu(tr("&Radio"));
    radio->addAction(m_actions.at(CommandId::RadioUpload));
    radio->addAction(m_actions.at(CommandId::RadioDownload));
    radio->addAction(m_actions.at(CommandId::RadioDownloadFleet));
    radio->addSeparator();
    radio->addAction(m_actions.at(CommandId::RadioSetIdentity));

    QMenu* productType = menuBar()->addMenu(tr("&Product Type"));
    // setStyle does not take ownership, so the menu is made the style's parent and deletes it
    // along with itself.
    auto* checkMarks = new CheckMarkMenuStyle;
    checkMarks->setParent(productType);
    productType->setStyle(checkMarks);
    productType->addAction(m_actions.at(CommandId::ProductType62A));
    productType->addAction(m_actions.at(CommandId::ProductType62B));
    // The marks are read again on each opening, because the product type can also change outside
    // these actions, for example when OnUploadedProduct sets it after an upload.
    connect(productType, &QMenu::aboutToShow, this, [this] { UpdateProductTypeChecks(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_actions.at(CommandId::HelpTopics));
    help->addSeparator();
    for (int id : {CommandId::HelpGetStarted, CommandId::HelpCommonProblems, CommandId::AppAbout}) {
        help->addAction(m_actions.at(id));
    }
}

// The object name lets QMainWindow's saveState and restoreState identify the toolbar. Each nonzero
// id in kToolBarButtons must already be in m_actions.
void CMainFrame::CreateToolBar()
{
    QToolBar* toolBar = addToolBar(tr("Standard"));
    toolBar->setObjectName(QStringLiteral("StandardToolBar"));
    toolBar->setIconSize(kToolBarButtonSize);
    for (int id : kToolBarButtons) {
        if (id == 0) {
            toolBar->addSeparator();
        } else {
            toolBar->addAction(m_actions.at(id));
        }
    }
}

// The recent files stand in place of the "Recent File" item, which shows greyed while the list is
// empty.
void CMainFrame::FillRecentFileMenu()
{
    // Drops the items from the previous opening. deleteLater defers their deletion to the event
    // loop instead of deleting them while aboutToShow is being delivered.
    for (QAction* action : m_recentFileActions) {
        m_fileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentFileActions.clear();
    const QStringList& paths = m_context.recentFiles.Paths();
    // Keeps the greyed "Recent File" item only for an empty list.
    m_recentFilePlaceholder->setVisible(paths.isEmpty());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // An ampersand in a path is doubled, or the menu would take it for a mnemonic and hide it.
        QString shown = m_fileMenu->fontMetrics().elidedText(path, Qt::ElideMiddle, kRecentFileTextWidth);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Numbering starts at 1, and the leading & makes the first digit the mnemonic. From the
        // tenth entry on, that digit is "1" again.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), m_fileMenu);
        action->setStatusTip(CommandPrompt(CommandId::FileMruFirst));
        // The handler captures the full path, not the elided text or the index, so later changes
        // to the list do not redirect it.
        connect(action, &QAction::triggered, this, [this, path] { m_context.document.OnOpenRecentFile(path); });
        // Inserted before the placeholder, so the entries sit in its place between the two
        // separators and keep the list order.
        m_fileMenu->insertAction(m_recentFilePlaceholder, action);
        m_recentFileActions.append(action);
    }
}

// Both marks are taken from the document. Because the QActionGroup is exclusive, at most one mark
// shows even if the document reported both as checked.
void CMainFrame::UpdateProductTypeChecks()
{
    for (int id : {CommandId::ProductType62A, CommandId::ProductType62B}) {
        m_actions.at(id)->setChecked(m_context.document.IsProductTypeChecked(id));
    }
}

// OK puts the chosen port, baud rate and backup switch into the settings, which the next transfer
// uses and the frame writes to Velmor.ini at exit.
bool CMainFrame::OnConfigure()
{
    // The port map is read from the ini file each time, so the dialog always shows the current
    // entries.
    CConfigDlg dialog(m_context.settings, HPortMap::FromEntries(ReadPortMapEntries(m_context.ini)), m_context.ports,
                      this);
    // The result is true when the dialog was accepted. ConfiguredPortCanTransfer relies on it
    // before checking the port again.
    return m_context.ui.RunModalDialog(dialog);
}

// Unlike the at() lookups used elsewhere, this returns null for an id that has no action instead
// of throwing.
QAction* CMainFrame::Action(int commandId) const
{
    const auto found = m_actions.find(commandId);
    return found == m_actions.end() ? nullptr : found->second;
}
