// The main frame: view switching, the notifications of views and radio link, the window rules.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "CMainFrame.h"
#include "ChannelGroup.h"
#include "CommandIds.h"
#include "DocumentFixture.h"
#include "FakePortTree.h"
#include "HChannelEntry.h"
#include "HChannelParams.h"
#include "HLeftTreeView.h"
#include "HLogPrint.h"
#include "HSwitchSplitter.h"
#include "NavItems.h"
#include "RadioSimProcess.h"
#include "TarnSettings.h"
#include "TarnStatusBar.h"
#include "dialogs/CConfigDlg.h"

namespace {

// Shared record of what the recording views were asked to do, in order. Each test clears it and
// compares it whole, and MakeFrame empties it after the frame's own start-up calls. The radio
// test's log sink also appends to it, so its lines fall between the view entries.
QStringList g_log;

// Looks the name up by the kind's integer value, so the names must stand in ViewKind's own order,
// and kind must be below kViewKindCount.
const char* NameOf(ViewKind kind)
{
    static const char* const kNames[kViewKindCount] = {"AvailableCh",       "Common", "ATIS", "WXChannel", "Channels",
                                                       "ChannelIndividual", "General"};
    return kNames[static_cast<int>(kind)];
}

// A right-hand view that writes what the frame asks of it into the log.
class RecordingView : public RightHandView {
public:
    // The name is worked out once here, so every log entry of one view carries the same text.
    RecordingView(ViewKind kind, const ViewContext& context, QWidget* parent)
        : RightHandView(context, parent), m_name(QString::fromLatin1(NameOf(kind)))
    {
    }

    // Copy of the data from the most recent show, so a test can check the entry pointer that the
    // frame handed over, not just the log text.
    ViewShowData lastShown;

    // Entries read "update:<name>" and "store:<name>". OnBeforePrint logs nothing, so printing
    // never shows up in the log.
    void OnDocumentUpdate() override { g_log.append("update:" + m_name); }
    void OnViewStore() override { g_log.append("store:" + m_name); }
    void OnBeforePrint() override {}
    // Builds "show:<name>", adding ":group<code>" only when a table came along and ":entry<index>"
    // only when the index is not negative. For example, group code 4 and index 39 give
    // "show:ChannelIndividual:group4:entry39".
    void OnViewShow(const ViewShowData& data) override
    {
        lastShown = data;
        QString text = "show:" + m_name;
        if (data.table) {
            text += QStringLiteral(":group%1").arg(data.table->GetGroupCode());
        }
        if (data.entryIndex >= 0) {
            text += QStringLiteral(":entry%1").arg(data.entryIndex);
        }
        g_log.append(text);
    }

private:
    QString m_name;
};

// The kind is a template argument so that each registration gets its own plain function pointer
// with the kind fixed in it. The caller receives the new view as a raw pointer made with the given
// parent.
template<ViewKind kind> RightHandView* CreateRecordingView(const ViewContext& context, QWidget* parent)
{
    return new RecordingView(kind, context, parent);
}

// Puts a RecordingView in place of each of the seven view kinds. MakeFrame passes this table to
// the frame, so every view the frame makes logs its calls.
constexpr ViewRegistration kRecordingViews[] = {
    {ViewKind::AvailableCh, &CreateRecordingView<ViewKind::AvailableCh>},
    {ViewKind::Common, &CreateRecordingView<ViewKind::Common>},
    {ViewKind::ATIS, &CreateRecordingView<ViewKind::ATIS>},
    {ViewKind::WXChannel, &CreateRecordingView<ViewKind::WXChannel>},
    {ViewKind::Channels, &CreateRecordingView<ViewKind::Channels>},
    {ViewKind::ChannelIndividual, &CreateRecordingView<ViewKind::ChannelIndividual>},
    {ViewKind::General, &CreateRecordingView<ViewKind::General>},
};

// Whether anything is drawn in the check column of a menu item, the square at its left end, on the
// item's background as its empty right end shows it.
bool HasCheckMark(const QImage& menu, const QRect& item)
{
    // The check column is a square as tall as the item less 2 pixels on each side. For a 24-pixel
    // item that is 20 by 20, starting 2 pixels in from the left and top. The background is read 2
    // pixels in from the right end at mid-height, and any other colour inside the square counts as
    // a mark.
    constexpr int kInset = 2;
    const QRect column(item.left() + kInset, item.top() + kInset, item.height() - 2 * kInset,
                       item.height() - 2 * kInset);
    const QRgb background = menu.pixel(item.right() - kInset, item.center().y());
    for (int y = column.top(); y <= column.bottom(); ++y) {
        for (int x = column.left(); x <= column.right(); ++x) {
            if (menu.pixel(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

// A menu item as a style draws it.
QImage DrawnMenuItem(const QStyle& style, QStyleOptionMenuItem::CheckType checkType, bool checked)
{
    // Every option is fixed, 120 by 24 on a white ARGB32 image, so two calls that differ only in
    // style, check type or checked state give images that can be compared pixel for pixel.
    // menuHasCheckableItems asks the style to leave room for a check column.
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 120, 24);
    item.state = QStyle::State_Enabled;
    item.palette = QApplication::palette();
    item.fontMetrics = QFontMetrics(QApplication::font());
    item.text = QStringLiteral("SV62&A");
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.menuHasCheckableItems = true;
    item.checkType = checkType;
    item.checked = checked;
    QImage image(item.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &item, &painter);
    return image;
}

// Separators become "-" so that a whole menu or toolbar layout can be compared as one list of
// strings.
QStringList ActionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

// QTest runs every slot on one instance of this class, so these members outlive a single test;
// init resets them. frame is declared last, so it is destroyed before ports, settings and f, which
// it holds through its FrameContext.
class MainFrameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DocumentFixture> f;
    TarnSettings settings;
    FakePortTree ports;
    std::unique_ptr<CMainFrame> frame;

    // Ties the document to the new frame, starts a new document and updates all views. It then
    // empties the messages and the log, so a test sees only what it does itself. When called again
    // inside a test, the new frame replaces the old one.
    void MakeFrame()
    {
        frame = std::make_unique<CMainFrame>(FrameContext{f->document, f->model, f->state, settings, f->ini, f->ui,
                                                          f->recentFiles, nullptr, kRecordingViews, ports});
        f->document.SetHost(frame.get());
        f->document.OnNewDocument();
        frame->UpdateAllViews();
        f->ui.messages.clear();
        g_log.clear();
    }

    // The view the splitter shows in pane 2. Tests compare it with frame->View(kind) to learn
    // which view is on screen.
    QWidget* VisibleView() const { return frame->Splitter()->GetView(frame->Splitter()->ShownViewInPaneOf(2)); }

private slots:
    // settings is assigned afresh because the member would otherwise carry values left by the
    // previous test.
    void init()
    {
        f = std::make_unique<DocumentFixture>();
        settings = TarnSettings{};
        MakeFrame();
    }

    void cleanup()
    {
        f->state.printInProgress = true;  // no save question when the frame goes
        // The frame goes here, while f still exists; the next init replaces f.
        frame.reset();
    }

    // The window starts with the General view alone; a view made later loads at once, and from
    // then on every document update reaches it too.
    void documentUpdateReachesTheTreeAndEveryViewMade()
    {
        // Only the General view exists at the start, so the others are made on demand.
        QCOMPARE(frame->findChildren<RightHandView*>().size(), 1);
        frame->UpdateAllViews();
        QCOMPARE(g_log, QStringList{"update:General"});
        QVERIFY(frame->TreeView() && frame->TreeView()->FindItem(NavItem::Usa));
        QCOMPARE(VisibleView(), frame->View(ViewKind::General));

        g_log.clear();
        // Asking for a view that does not exist yet makes it and updates it at once, but does not
        // show it.
        QVERIFY(frame->View(ViewKind::Common));
        QCOMPARE(g_log, QStringList{"update:Common"});
        QCOMPARE(VisibleView(), frame->View(ViewKind::General));
        g_log.clear();
        frame->UpdateAllViews();
        // Once Common exists, it is updated ahead of General.
        QCOMPARE(g_log, (QStringList{"update:Common", "update:General"}));
    }

    void showItemStoresTheVisibleViewBeforeShowingTheNext()
    {
        // Each switch stores the visible view before the next one is shown. A view made by the
        // switch is updated before its first show, and the Usa item hands over the group 0 table.
        frame->ShowItem(NavItem::CommonSetup);
        frame->ShowItem(NavItem::Usa);
        QCOMPARE(g_log,
                 (QStringList{"store:General", "update:Common", "show:Common", "store:Common", "update:Channels",
                              "show:Channels:group0"}));
        QCOMPARE(VisibleView(), frame->View(ViewKind::Channels));
        QCOMPARE(frame->CurrentItem(), NavItem::Usa);

        g_log.clear();
        // This item stores the visible view and brings General forward without a show call.
        // CurrentItem stays at Usa.
        frame->ShowItem(NavItem::ProgrammableChannel);
        QCOMPARE(g_log, QStringList{"store:Channels"});
        QCOMPARE(VisibleView(), frame->View(ViewKind::General));
        QCOMPARE(frame->CurrentItem(), NavItem::Usa);
    }

    void channelItemsHandTheEntryToTheChannelView()
    {
        // Channel items go to one shared view. Only the first of these switches makes it, so it
        // logs a single update. FirstUsaChannel+5 gives group 0 entry 5, and FirstExpChannel+39
        // gives group 4 entry 39.
        frame->ShowItem(NavItem::FirstUsaChannel + 5);
        frame->ShowItem(NavItem::FirstUsaChannel + 6);
        frame->ShowItem(NavItem::FirstExpChannel + 39);
        QCOMPARE(g_log,
                 (QStringList{"store:General", "update:ChannelIndividual", "show:ChannelIndividual:group0:entry5",
                              "store:ChannelIndividual", "show:ChannelIndividual:group0:entry6",
                              "store:ChannelIndividual", "show:ChannelIndividual:group4:entry39"}));
        const auto* view = static_cast<RecordingView*>(frame->View(ViewKind::ChannelIndividual));
        // The entry pointer handed to the view is the table's own entry at that index.
        QCOMPARE(view->lastShown.entry, f->model.ChannelTable(kGroupExp)->GetEntryBase(39));
        // Entry 39 of this group is the tree's last channel item.
        QCOMPARE(frame->CurrentItem(), NavItem::LastExpChannel);
    }

    void itemsTheTreeNeverMakesAreIgnored()
    {
        // None of these ids is a tree item, so nothing is stored or shown and CurrentItem stays 0.
        for (int id : {10, 12, 299, -1}) {
            frame->ShowItem(id);
        }
        QVERIFY(g_log.isEmpty());
        QCOMPARE(frame->CurrentItem(), 0);
    }

    void resizingHandsTheGridItsTableAgain()
    {
        // The window must be shown and exposed before a resize takes effect.
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->ShowItem(NavItem::Canada);
        frame->ShowItem(NavItem::General);
        g_log.clear();

        // The resize shows the Channels grid again with the Canada table (group 2), although
        // General stays the visible view.
        frame->resize(1000, 760);

        QCOMPARE(g_log, QStringList{"show:Channels:group2"});
        QCOMPARE(VisibleView(), frame->View(ViewKind::General));
    }

    void gridActivationSelectsTheChannelInTheTree()
    {
        // Activating entry 1 of the Usa group selects the matching tree item, which then shows
        // that channel like a tree click.
        frame->OnTreeSelect(kGroupUsa, 1);
        QCOMPARE(frame->TreeView()->SelectedItemId(), NavItem::FirstUsaChannel + 1);
        QCOMPARE(g_log,
                 (QStringList{"store:General", "update:ChannelIndividual", "show:ChannelIndividual:group0:entry1"}));

        // A weather-group activation leaves the tree's selection as it was.
        frame->OnTreeSelect(kGroupWeather, 1);
        QCOMPARE(frame->TreeView()->SelectedItemId(), NavItem::FirstUsaChannel + 1);
    }

    void channelEnableRenewsTheLabel()
    {
        f->model.ChannelTable(kGroupUsa)->SetField(0, ChannelField::Enable, 1);
        // Only the exact notice code renews a label. kChannelEnableChanged + 1 leaves "CH01" as it
        // was, even though the entry is enabled.
        frame->OnTreeLabel({ChannelNotice::kChannelEnableChanged + 1, {}, kGroupUsa, 0});
        QCOMPARE(frame->TreeView()->FindItem(NavItem::FirstUsaChannel)->text(0), QStringLiteral("CH01"));

        frame->OnTreeLabel({ChannelNotice::kChannelEnableChanged, {}, kGroupUsa, 0});
        QCOMPARE(frame->TreeView()->FindItem(NavItem::FirstUsaChannel)->text(0), QStringLiteral("CH01[Enable]"));
    }

    void treeRebuildSelectsTheItemAgain()
    {
        frame->TreeView()->SelectItem(NavItem::AvailableChGroupSetup);
        g_log.clear();
        frame->OnTreeRebuild();
        QCOMPARE(frame->TreeView()->SelectedItemId(), NavItem::AvailableChGroupSetup);
        // A rebuild selects the same item again, which stores the view and shows it once more.
        // There is no update because the view already exists.
        QCOMPARE(g_log, (QStringList{"store:AvailableCh", "show:AvailableCh"}));
    }

    // A transfer stores the visible view first and updates every view after it, whatever its
    // outcome (here the port cannot be opened); its entry and exit are logged around it all.
    void radioCommandsStoreFirstAndUpdateAfter()
    {
        f->ini.setValue("PortMap/COM1", f->PathOf("no-tty"));
        ports.SetOpenResult(f->PathOf("no-tty").toStdString(), 0);  // offered, and gone by the transfer
        QStringList lines;
        // Takes only level 3 lines that name OnMenuRadio. They go both to lines and to g_log,
        // where they interleave with the view entries and show the order of calls.
        HLogPrint::SetSink([&lines](int level, int, const char*, int, const std::string& text) {
            if (level == 3 && QString::fromStdString(text).contains("OnMenuRadio")) {
                lines.append(QString::fromStdString(text));
                g_log.append(QString::fromStdString(text));
            }
        });

        frame->OnMenuRadio(CommandId::RadioUpload);
        // The sink is cleared again so that later tests write to no captured list.
        HLogPrint::SetSink({});

        QCOMPARE(lines, (QStringList{"[FUNC IN]OnMenuRadio", "[FUNC OUT]OnMenuRadio"}));
        QCOMPARE(g_log.value(0), QStringLiteral("[FUNC IN]OnMenuRadio"));
        QCOMPARE(g_log.value(1), QStringLiteral("store:General"));
        QCOMPARE(g_log.value(2), QStringLiteral("update:General"));
        QCOMPARE(g_log.last(), QStringLiteral("[FUNC OUT]OnMenuRadio"));
        // The failed open ends in exactly one message.
        QCOMPARE(f->ui.messages.size(), 1);
    }

    // A configured port that cannot carry a transfer (here the console) is named before anything
    // is stored or sent, with the offer to choose another port: No leaves all as it was, a port
    // chosen with OK carries the transfer, and a port still unusable ends it with the reason.
    void anUnusablePortIsNamedWithTheOfferToChooseAnother()
    {
        // The console port is what COM1 maps to in this test, and COM5 is mapped to the cable
        // path.
        ports.AddUart("ttyS0");
        ports.SetConsole("ttyS0");
        const QString cable = f->PathOf("cable-tty");
        f->ini.setValue("PortMap/COM5", cable);
        ports.SetOpenResult(cable.toStdString(), 0);
        const QString unusable = QStringLiteral(
            "COM1 cannot be used for the transfer:\n/dev/ttyS0: the system console");

        // Answering No gives one Yes/No question and nothing else: no view stored and no dialog
        // opened.
        f->ui.answers = {MessageAnswer::No};
        frame->OnMenuRadio(CommandId::RadioUpload);
        QCOMPARE(f->ui.MessageTexts(), QStringList{unusable + "\n\nChoose the port in the Configuration dialog now?"});
        QCOMPARE(f->ui.messages.front().style.buttons, MessageButtons::YesNo);
        QCOMPARE(g_log, QStringList());
        QCOMPARE(f->ui.dialogTitles, QStringList());

        f->ui.messages.clear();
        f->ui.answers = {MessageAnswer::Yes};
        // With Yes and OK, the dialog leaves COM5 set and the transfer goes ahead on it. It stores
        // the view and then fails at the open with the device error.
        f->ui.dialogAnswer = [](QDialog&) { return true; };  // OK with COM5, the one port offered
        frame->OnMenuRadio(CommandId::RadioDownload);
        QCOMPARE(f->ui.dialogTitles, QStringList{"Configuration"});
        QCOMPARE(settings.comPort, 5);
        QCOMPARE(f->ui.MessageTexts().last(), "Port Open Error!\n" + cable + ": no such device");
        QVERIFY(g_log.contains("store:General"));

        // Back on COM1 with the cable now failing with ENOENT, Yes leads to the stop message with
        // the reason alone, and again nothing is stored.
        settings.comPort = 1;
        ports.SetOpenResult(cable.toStdString(), ENOENT);
        f->ui.messages.clear();
        g_log.clear();
        f->ui.answers = {MessageAnswer::Yes};
        frame->OnMenuRadio(CommandId::RadioUpload);
        QCOMPARE(f->ui.MessageTexts().last(), unusable);
        QCOMPARE(f->ui.messages.last().style.icon, MessageIcon::Stop);
        QCOMPARE(g_log, QStringList());
    }

    // The Keep backups switch decides whether a transfer keeps the radio's image.
    void keepBackupsDecidesWhetherATransferKeepsOne()
    {
        const QString radioImage = f->WriteFile("radio.vlm", DocumentFixture::ImageBytes(kProductType62A, 0x0009));
        const QDir backups(f->PathOf("backups"));
        for (const bool keep : {false, true}) {
            // Each pass starts its own simulated radio in clone mode, with a 60-second limit, and
            // maps COM9 to its terminal. The transfer always completes, so only keepBackups
            // decides the count.
            RadioSimProcess radio({"--image", radioImage.toStdString(), "--in-clone-mode", "--time-limit-s", "60"});
            QVERIFY(radio.Started());
            f->ini.setValue("PortMap/COM9", QString::fromStdString(radio.TerminalPath()));
            ports.UseRealOpen(radio.TerminalPath());
            settings.comPort = 9;
            settings.keepBackups = keep;
            f->ui.messages.clear();

            frame->OnMenuRadio(CommandId::RadioUpload);

            QCOMPARE(f->ui.MessageTexts(), QStringList{"Upload Complete!"});
            // The false pass runs first, so a count of 1 after the true pass shows that only that
            // pass wrote a backup.
            QCOMPARE(backups.entryList({"*_upload.vlm"}, QDir::Files).size(), keep ? 1 : 0);
        }
    }

    void uploadRetitlesTheDocument()
    {
        // An upload renames the document after the product type, sets that type on the model and
        // puts the name in the window title.
        frame->OnUploadedProduct(kProductType62B);
        QCOMPARE(f->state.currentFileName, QStringLiteral("<Upload-62B>"));
        QCOMPARE(f->model.ProductType, kProductType62B);
        QCOMPARE(frame->windowTitle(), QStringLiteral("<Upload-62B> - Velmor for SV62A"));
    }

    // With its groups open the tree takes no more room than its pane gives at the start.
    void treePaneShowsEveryLabelWhole()
    {
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        HLeftTreeView* tree = frame->TreeView();
        tree->expandItem(tree->FindItem(NavItem::General));
        tree->expandItem(tree->FindItem(NavItem::ProgrammableChannel));
        tree->expandItem(tree->FindItem(NavItem::Usa));
        tree->scrollToTop();
        // Waiting for the vertical scroll bar ensures the viewport width already has the bar's
        // width taken off.
        QTRY_VERIFY(tree->verticalScrollBar()->isVisible());
        // QTreeView makes sizeHintForColumn protected. Calling it through the public
        // QAbstractItemView declaration still dispatches to the tree's own override.
        const int labelsWidth = static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0);
        QVERIFY2(labelsWidth <= tree->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(labelsWidth).arg(tree->viewport()->width())));
    }

    void windowIsNeverSmallerThanItsMinimum()
    {
        // A stored size below 860 by 640 is raised to that minimum, which is also set as the
        // window's minimum size.
        settings.windowWidth = 500;
        settings.windowHeight = 300;
        MakeFrame();
        QCOMPARE(frame->size(), QSize(860, 640));
        QCOMPARE(frame->minimumSize(), QSize(860, 640));
    }

    // A size far beyond any screen comes back within the screen's free area (or at the minimum,
    // on a screen smaller than that), with the window's corner on the screen.
    void aHugeStoredSizeIsCutToTheScreen()
    {
        settings.windowWidth = 100000;
        settings.windowHeight = 100000;
        MakeFrame();
        // expandedTo keeps the minimum when the screen's free area is smaller than it.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(frame->size(), available.size().expandedTo(QSize(860, 640)));
        QVERIFY(available.contains(frame->pos()));
    }

    void closingAsksToSaveUnlessPrinting()
    {
        frame->show();
        // Cancel on the save question keeps the window open.
        f->ui.answers = {MessageAnswer::Cancel};
        QVERIFY(!frame->close());
        QCOMPARE(f->ui.MessageTexts(), QStringList{"Save changes to <none>?"});

        // While the report prints the window neither asks nor closes, so no edit can be lost.
        f->ui.messages.clear();
        f->state.printInProgress = true;
        QVERIFY(!frame->close());
        QVERIFY(f->ui.messages.isEmpty());

        f->state.printInProgress = false;
        // With No the window closes and writes its size and defaults into the ini file. sync makes
        // the written values readable here.
        f->ui.answers = {MessageAnswer::No};
        frame->resize(900, 700);
        QVERIFY(frame->close());
        f->ini.sync();
        QCOMPARE(f->ini.value("Initialize/CX").toInt(), 900);
        QCOMPARE(f->ini.value("Initialize/CY").toInt(), 700);
        QCOMPARE(f->ini.value("MarinChannelDefault/Default").toInt(), 20);
    }

    void clockShowsHourWithoutLeadingZero()
    {
        // The hour has no leading zero and a space goes before it. Midnight shows as " 0:00".
        QCOMPARE(FormatClock(QTime(9, 5)), QStringLiteral(" 9:05"));
        QCOMPARE(FormatClock(QTime(21, 30)), QStringLiteral(" 21:30"));
        QCOMPARE(FormatClock(QTime(0, 0)), QStringLiteral(" 0:00"));
        frame->StatusBarPanes()->Refresh(QTime(21, 30));
        QCOMPARE(frame->StatusBarPanes()->ClockText(), QStringLiteral(" 21:30"));
        QCOMPARE(frame->StatusBarPanes()->IdleText(), QStringLiteral("F1 for Help   F10 for Menus"));
    }

    // A path is shown as it is: an ampersand in it is no mnemonic.
    void recentFilesKeepTheirAmpersands()
    {
        const QString path = f->WriteFile("sea&shore.vlm", DocumentFixture::ImageBytes(4, 9));
        // Permission is switched on before Add, so the path goes into the list.
        f->recentFiles.SetPermission(true);
        f->recentFiles.Add(path);
        QMenu* fileMenu = frame->menuBar()->actions().value(0)->menu();
        // Emitting aboutToShow by hand makes the menu fill in its recent-file entries without the
        // menu being opened.
        emit fileMenu->aboutToShow();

        const QList<QAction*> actions = fileMenu->actions();
        const auto recent = std::find_if(actions.begin(), actions.end(),
                                         [](const QAction* action) { return action->text().startsWith("&1 "); });
        QVERIFY(recent != actions.end());
        // Each ampersand in the path is doubled, so the menu shows it as typed and does not take
        // it as a mnemonic.
        QCOMPARE((*recent)->text(), "&1 " + QString(path).replace("&", "&&"));
    }

    void menusAndToolbar()
    {
        const QList<QAction*> menus = frame->menuBar()->actions();
        QCOMPARE(ActionTexts(menus), (QStringList{"&File", "&Edit", "&Radio", "&Product Type", "&Help"}));
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()),
                 (QStringList{"&New",
                              "&Open...",
                              "&Save",
                              "Save &As...",
                              "-",
                              "Open &Backup...",
                              "Compare &With...",
                              "-",
                              "&Export Channels...",
                              "&Import Channels...",
                              "Import Se&ttings From...",
                              "-",
                              "&Print...",
                              "Print Pre&view",
                              "Export as P&DF...",
                              "P&rint Setup...",
                              "-",
                              "&Configure",
                              "-",
                              "Recent File",
                              "-",
                              "E&xit"}));
        QCOMPARE(ActionTexts(menus[1]->menu()->actions()),
                 (QStringList{"&Undo", "&Redo", "-", "&Change Selected Channels..."}));
        QCOMPARE(
            ActionTexts(menus[2]->menu()->actions()),
            (QStringList{"&Upload", "&Download", "Download to &Several Radios...", "-", "Set Radio &Identity..."}));
        QCOMPARE(ActionTexts(menus[3]->menu()->actions()), (QStringList{"SV62&A", "SV62&B"}));
        QCOMPARE(ActionTexts(menus[4]->menu()->actions()),
                 (QStringList{"&Help Topics", "-", "&Get Started", "&Common Problems", "&About Velmor..."}));
        QCOMPARE(frame->Action(57600)->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(frame->Action(57603)->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(frame->Action(57607)->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(frame->Action(57643)->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Z")}));
        QCOMPARE(frame->Action(57644)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // On a new document there is nothing to undo or redo, so both actions start disabled.
        QVERIFY(!frame->Action(57643)->isEnabled());
        QVERIFY(!frame->Action(57644)->isEnabled());
        QCOMPARE(frame->Action(57643)->statusTip(), QStringLiteral("Undo the last action"));
        QVERIFY(frame->Action(32852)->isChecked());
        QVERIFY(!frame->Action(32854)->isChecked());

        // Separators become "-" here too, so the toolbar's layout is compared as one list.
        const auto* toolBar = frame->findChild<QToolBar*>();
        QStringList tooltips;
        for (const QAction* action : toolBar->actions()) {
            tooltips.append(action->isSeparator() ? QStringLiteral("-") : action->toolTip());
        }
        QCOMPARE(tooltips,
                 (QStringList{"New", "Open", "-", "Save", "-", "Undo", "Redo", "-", "Print", "-", "Upload", "Download",
                              "-", "Help Topics"}));
        QCOMPARE(frame->Action(32825)->statusTip(), QStringLiteral("Read data from radio"));
        QCOMPARE(frame->Action(57601)->statusTip(), QStringLiteral("Open an existing document"));
        QCOMPARE(frame->Action(57609)->statusTip(), QStringLiteral("Display full pages"));
        QCOMPARE(frame->Action(32850)->statusTip(), QStringLiteral("Configure Velmor"));
    }

    // One product type holds at a time: the current one carries the check mark and the other none,
    // also after a switch that the save question cancelled.
    void productTypeMenuMarksOnlyTheCurrentType()
    {
        QAction* sv62a = frame->Action(CommandId::ProductType62A);
        QAction* sv62b = frame->Action(CommandId::ProductType62B);
        // Both product types sit in one exclusive group, so checking one clears the other.
        QVERIFY(sv62a->actionGroup() && sv62a->actionGroup() == sv62b->actionGroup());
        QVERIFY(sv62a->actionGroup()->isExclusive());
        QMenu* menu = frame->menuBar()->actions().value(3)->menu();
        // The group's chosen item gets the check mark that a checked command gets, not the
        // style's radio dot; the other item nothing, not an empty box.
        const QStyle& plain = *QApplication::style();
        using Item = QStyleOptionMenuItem;
        // Comparing drawn images, the frame's menu style draws a checked exclusive item exactly as
        // the plain style draws a checked non-exclusive one, and not as the plain style's
        // exclusive one. An unchecked item matches a non-checkable one.
        QCOMPARE(DrawnMenuItem(*menu->style(), Item::Exclusive, true), DrawnMenuItem(plain, Item::NonExclusive, true));
        QVERIFY(DrawnMenuItem(*menu->style(), Item::Exclusive, true) != DrawnMenuItem(plain, Item::Exclusive, true));
        QCOMPARE(DrawnMenuItem(*menu->style(), Item::Exclusive, false),
                 DrawnMenuItem(plain, Item::NotCheckable, false));
        // aboutToShow lets the menu refresh its check states before the grab. Each item is then
        // tested inside its own geometry in the picture.
        const auto marks = [menu, sv62a, sv62b] {
            emit menu->aboutToShow();
            const QImage picture = menu->grab().toImage();
            return QList<bool>{HasCheckMark(picture, menu->actionGeometry(sv62a)),
                               HasCheckMark(picture, menu->actionGeometry(sv62b))};
        };
        QCOMPARE(marks(), (QList<bool>{true, false}));

        // Cancel on the save question stops the switch, and the mark stays on SV62A.
        f->ui.answers = {MessageAnswer::Cancel};
        sv62b->trigger();
        QCOMPARE(f->model.ProductType, kProductType62A);
        QCOMPARE(marks(), (QList<bool>{true, false}));

        // No drops the changes and switches, and the mark moves to SV62B.
        f->ui.answers = {MessageAnswer::No};
        sv62b->trigger();
        QCOMPARE(f->model.ProductType, kProductType62B);
        QVERIFY(sv62b->isChecked() && !sv62a->isChecked());
        QCOMPARE(marks(), (QList<bool>{false, true}));
    }

    // The port chosen in the Configuration dialog is the one the next upload opens, and the one
    // Velmor.ini holds after the frame has gone; Cancel changes nothing.
    void configureChoosesThePortOfTheNextTransfer()
    {
        const QString cable = f->PathOf("cable-tty");
        f->ini.setValue("PortMap/COM5", cable);
        ports.SetOpenResult(cable.toStdString(), 0);
        // The dialog is given port 5 and 19200 baud and then cancelled, so the settings keep 1 and
        // 9600.
        f->ui.dialogAnswer = [](QDialog& dialog) {
            auto& config = dynamic_cast<CConfigDlg&>(dialog);
            config.PortList()->setCurrentIndex(config.PortList()->findData(5));
            config.BaudRateList()->setCurrentIndex(config.BaudRateList()->findData(19200));
            return false;
        };
        frame->Action(CommandId::FileConfigure)->trigger();
        QCOMPARE(settings.comPort, 1);
        QCOMPARE(settings.baudRate, 9600);

        // The earlier callable is captured by value, so the same choices are made and then
        // confirmed with OK. Capturing dialogAnswer by reference would call the new callable
        // itself.
        f->ui.dialogAnswer = [answer = f->ui.dialogAnswer](QDialog& dialog) { return !answer(dialog); };
        frame->Action(CommandId::FileConfigure)->trigger();
        QCOMPARE(f->ui.dialogTitles, (QStringList{"Configuration", "Configuration"}));
        QCOMPARE(settings.comPort, 5);
        QCOMPARE(settings.baudRate, 19200);

        // The upload opens the newly chosen cable port, and the error names that path.
        frame->OnMenuRadio(CommandId::RadioUpload);
        QCOMPARE(f->ui.MessageTexts(), QStringList{"Port Open Error!\n" + cable + ": no such device"});

        // Destroying the frame writes the chosen port and baud rate into the ini file.
        frame.reset();
        QCOMPARE(f->ini.value("Initialize/COM_PORT").toInt(), 5);
        QCOMPARE(f->ini.value("Initialize/BAUDRATE").toInt(), 19200);
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
