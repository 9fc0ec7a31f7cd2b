// Help requests: the one help function with its request table and failure flag, the Help menu and
// toolbar, F1 in the main window and in its dialogs, Shift+F1, and the About dialog.
#include "CommandIds.h"
#include "FakePortTree.h"
#include "HSwitchSplitter.h"
#include "HelpRequests.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "ProgramVersion.h"
#include "dialogs/CAboutDlg.h"
#include "help/HelpContexts.h"
#include "help/HelpKeys.h"
#include "help/HelpPages.h"
#include "views/ControlIds.h"
#include "views/RightHandView.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Shows nothing: records the pages asked for.
class RecordingHelpDisplay : public HelpDisplay {
public:
    QStringList pages;  // "get-started.html", "channel.html#duplex"

    // Strips the qrc:/help/ prefix so tests compare bare page names with their fragments;
    // returning true reports the page as shown.
    bool ShowHelpPage(const QUrl& page) override
    {
        pages.append(page.toString().remove(QStringLiteral("qrc:/help/")));
        return true;
    }
};

// Counts the key presses of F1 that reach a widget.
class F1PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts presses only, not releases, and passes the event on so the widget still receives
        // it.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            ++presses;
        }
        return QObject::eventFilter(watched, event);
    }
};

using namespace HelpContextId;

}  // namespace

// init points every help request at the recording display, and cleanup tears the program down
// before dropping the loader; tests that need the main window start it with a new document against
// a fake port tree.
class HelpTest : public QObject {
    Q_OBJECT

private:
    RecordingHelpDisplay display;
    FakePortTree ports;
    std::unique_ptr<ProgramFixture> program;

    void StartProgram()
    {
        program = std::make_unique<ProgramFixture>(ports);
        QVERIFY(program->StartWithNewDocument());
    }

    QWidget* ShowControl(int navItemId, int controlId)
    {
        // Clicks the tree item, then takes the control from the first visible right-hand view that
        // returns one; null when none does.
        program->ClickItem(navItemId);
        QWidget* control = nullptr;
        for (const RightHandView* view : program->frame->findChildren<RightHandView*>()) {
            if (view->isVisible() && !control) {
                control = view->EditableControl(controlId);
            }
        }
        return control;
    }

private slots:
    void init()
    {
        display.pages.clear();
        SetHelpDisplayLoader([this] { return &display; });
    }

    void cleanup()
    {
        program.reset();
        // An empty loader is restored so one test's display cannot answer requests in the next.
        SetHelpDisplayLoader({});
    }

    // Each row pairs a command and its data with the one page it must reach; numeric ids, and
    // contexts built by OfCommand, OfWindow and OfControl, are all looked up, and ids in no table
    // fall back to index.html.
    void eachRequestEndsAtItsPage_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("page");
        QTest::newRow("Help Topics") << HelpCommand::DisplayTopic << 0 << "index.html";
        QTest::newRow("Get Started") << HelpCommand::HelpContext << 98376 << "get-started.html";
        QTest::newRow("Common Problems") << HelpCommand::HelpContext << 98377 << "common-problems.html";
        QTest::newRow("Configuration dialog") << HelpCommand::HelpContext << 98386 << "configuration.html";
        QTest::newRow("Compare With") << HelpCommand::HelpContext << OfCommand(CommandId::FileCompareWith)
                                      << "backups.html#compare";
        QTest::newRow("Print Setup") << HelpCommand::HelpContext << OfCommand(CommandId::FilePrintSetup)
                                     << "printing.html#print-setup";
        QTest::newRow("main window") << HelpCommand::HelpContext << OfWindow(128) << "main-window.html";
        QTest::newRow("About") << HelpCommand::HelpContext << OfWindow(165) << "main-window.html#help-menu";
        QTest::newRow("General view") << HelpCommand::HelpContext << OfWindow(216) << "main-window.html#general";
        QTest::newRow("Product Number Select")
            << HelpCommand::HelpContext << OfWindow(236) << "files.html#product-number";
        QTest::newRow("channel grid") << HelpCommand::HelpContext << OfWindow(213) << "channel-grid.html";
        QTest::newRow("RX Frequency") << HelpCommand::HelpContext << OfControl(ControlId::RxFrequency)
                                      << "channel.html#frequencies";
        QTest::newRow("TX Power") << HelpCommand::HelpContext << OfControl(ControlId::TxPower)
                                  << "channel.html#tx-power";
        QTest::newRow("WX CH") << HelpCommand::HelpContext << OfControl(ControlId::LastGroupEnable)
                               << "group-setup.html#groups";
        QTest::newRow("Priority CH of CANADA")
            << HelpCommand::HelpContext << OfControl(ControlId::LastPriorityChannel) << "group-setup.html#priority-ch";
        QTest::newRow("Status Icon of EXP")
            << HelpCommand::HelpContext << OfControl(ControlId::LastStatusIcon) << "group-setup.html#status-icon";
        QTest::newRow("SCAN Resume Time")
            << HelpCommand::HelpContext << OfControl(ControlId::ScanResumeTime) << "common-setup.html#scan-resume-time";
        QTest::newRow("ATIS Code") << HelpCommand::HelpContext << OfControl(ControlId::AtisCode)
                                   << "atis-setup.html#atis-code";
        QTest::newRow("Enable of WX10") << HelpCommand::HelpContext << OfControl(ControlId::LastWeatherEnable)
                                        << "weather.html#enable";
        QTest::newRow("Scan of WX01") << HelpCommand::HelpContext << OfControl(ControlId::FirstWeatherScan)
                                      << "weather.html#scan";
        // An id in no table, and the first control id past the last weather scan row, both fall
        // back to the index page.
        QTest::newRow("unknown id") << HelpCommand::HelpContext << 12345 << "index.html";
        QTest::newRow("control after the weather rows")
            << HelpCommand::HelpContext << OfControl(ControlId::LastWeatherScan + 1) << "index.html";
        // DisplayTopic goes to the index whatever data it carries.
        QTest::newRow("display topic ignores its data") << HelpCommand::DisplayTopic << 98377 << "index.html";
    }

    void eachRequestEndsAtItsPage()
    {
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(QString, page);
        // Each request must succeed and show exactly one page.
        QVERIFY(CallHtmlHelp(command, data));
        QCOMPARE(display.pages, QStringList{page});
    }

    // Every editable control of every view, and every view, has a place of its own in the manual.
    void everySettingHasItsOwnPlace()
    {
        StartProgram();
        QList<RightHandView*> views;
        // Asking for every kind must leave exactly kViewKindCount right-hand views in the frame,
        // so none is made twice or missed.
        for (int kind = 0; kind < kViewKindCount; ++kind) {
            views.append(program->frame->View(static_cast<ViewKind>(kind)));
        }
        QCOMPARE(program->frame->findChildren<RightHandView*>().size(), kViewKindCount);
        int controls = 0;
        for (const RightHandView* view : views) {
            const int viewContext = view->property(kHelpContextProperty).toInt();
            // A view's context must lie above kWindowBase and map to a page other than the index;
            // the class name is printed on failure.
            QVERIFY2(viewContext > kWindowBase, view->metaObject()->className());
            QVERIFY2(HelpPageUrl(HelpCommand::HelpContext, viewContext).fileName() != "index.html",
                     view->metaObject()->className());
            for (const QWidget* child : view->findChildren<QWidget*>()) {
                // Widgets that are not editable controls give 0 and are skipped.
                const int controlId = RightHandView::ControlIdOf(child);
                if (controlId == 0) {
                    continue;
                }
                ++controls;
                const QUrl page = HelpPageUrl(HelpCommand::HelpContext, OfControl(controlId));
                // A fragment means the control points at a section of its own, not just a whole
                // page; the failing id is printed.
                QVERIFY2(page.hasFragment(), qPrintable(QString::number(controlId)));
            }
        }
        // Requiring at least 40 controls stops the loop from passing by finding none.
        QVERIFY(controls >= 40);
    }

    // After a failure every request returns at once: the display is not tried again and nothing
    // is shown, even when it could be had by now.
    void afterAFailureNoRequestShowsAnythingOrTriesAgain()
    {
        int loads = 0;
        // The first load returns null; any later load would succeed.
        SetHelpDisplayLoader([this, &loads]() -> HelpDisplay* { return ++loads == 1 ? nullptr : &display; });
        QVERIFY(!CallHtmlHelp(HelpCommand::HelpContext, GetStarted));
        QVERIFY(!CallHtmlHelp(HelpCommand::DisplayTopic, 0));
        // Only the first request loads; the failure is kept, so the second returns false without
        // loading again.
        QCOMPARE(loads, 1);
        QVERIFY(display.pages.isEmpty());

        SetHelpDisplayLoader({});
        // Even after the loader is reset, requests still fail.
        QVERIFY(!CallHtmlHelp(HelpCommand::DisplayTopic, 0));
    }

    void theDisplayIsLoadedOnceForAllRequests()
    {
        int loads = 0;
        SetHelpDisplayLoader([this, &loads] {
            ++loads;
            return &display;
        });
        QVERIFY(CallHtmlHelp(HelpCommand::DisplayTopic, 0));
        QVERIFY(CallHtmlHelp(HelpCommand::HelpContext, CommonProblems));
        // Two requests, one load: the display is kept after the first request.
        QCOMPARE(loads, 1);
        QCOMPARE(display.pages, (QStringList{"index.html", "common-problems.html"}));
    }

    void helpCommandsOpenTheirPages()
    {
        StartProgram();
        CMainFrame& frame = *program->frame;
        QCOMPARE(frame.Action(CommandId::HelpCommonProblems)->toolTip(), QStringLiteral("Common Problems"));
        // Help Topics from the menu and from the toolbar both open the index.
        for (int id : {CommandId::HelpTopics, CommandId::ToolbarHelpTopics, CommandId::HelpGetStarted,
                       CommandId::HelpCommonProblems}) {
            frame.Action(id)->trigger();
        }
        QCOMPARE(display.pages, (QStringList{"index.html", "index.html", "get-started.html", "common-problems.html"}));
    }

    // Get Started and Common Problems open their pages whatever has the focus.
    void getStartedAndCommonProblemsIgnoreTheFocus()
    {
        StartProgram();
        // The focus sits on the ATIS code field, yet these two commands still open their own
        // pages.
        ShowControl(NavItem::AtisSetup, ControlId::AtisCode)->setFocus();
        program->frame->Action(CommandId::HelpGetStarted)->trigger();
        program->frame->Action(CommandId::HelpCommonProblems)->trigger();
        QCOMPARE(display.pages, (QStringList{"get-started.html", "common-problems.html"}));
    }

    void f1AsksForTheFocusedControlOrWhatHoldsIt()
    {
        StartProgram();
        // As the window system delivers keys: to the window, which hands them to its focused widget.
        QWindow* window = program->frame->windowHandle();
        QWidget* code = ShowControl(NavItem::AtisSetup, ControlId::AtisCode);
        QVERIFY(code);
        code->setFocus();
        // With the ATIS code field focused, F1 asks for that field's section.
        QTest::keyClick(window, Qt::Key_F1);

        // The twenty-first USA channel item opens the individual channel view, whose TX power list
        // then takes the focus.
        QWidget* txPower = ShowControl(NavItem::FirstUsaChannel + 20, ControlId::TxPower);
        QVERIFY(txPower);
        txPower->setFocus();
        QTest::keyClick(window, Qt::Key_F1);

        // The grid carries no context of its own: its view answers.
        program->ClickItem(NavItem::Usa);
        // Moving to the next pane puts the focus on the grid; checking that it is not the tree
        // shows the move happened.
        program->frame->Splitter()->ActivateNextPane(true);
        QWidget* grid = QApplication::focusWidget();
        QVERIFY(grid && grid != program->frame->TreeView());
        QTest::keyClick(window, Qt::Key_F1);

        // The tree belongs to the main window.
        program->frame->TreeView()->setFocus();
        // With the tree focused, F1 asks for the main window page.
        QTest::keyClick(window, Qt::Key_F1);

        QCOMPARE(display.pages,
                 (QStringList{"atis-setup.html#atis-code", "channel.html#tx-power", "channel-grid.html",
                              "main-window.html"}));
    }

    void shiftF1IsDiscardedBeforeAnythingSeesIt()
    {
        StartProgram();
        QWidget* code = ShowControl(NavItem::AtisSetup, ControlId::AtisCode);
        code->setFocus();
        F1PressCounter counter;
        code->installEventFilter(&counter);
        // Shift+F1 is sent both to the window and straight to the field; neither reaches the
        // field's filter or shows a page.
        QTest::keyClick(program->frame->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(code, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(counter.presses, 0);
        QVERIFY(display.pages.isEmpty());

        // Plain F1 still works afterwards, so Shift+F1 is not treated as F1.
        QTest::keyClick(program->frame->windowHandle(), Qt::Key_F1);
        QCOMPARE(display.pages, QStringList{"atis-setup.html#atis-code"});
    }

    // A dialog over the main window answers F1 itself, not the window below it.
    void f1InTheDialogsOfTheMainWindow()
    {
        StartProgram();
        QStringList dialogPages;
        // Run as the program runs them: modal, the focus on their first control.
        program->ui.dialogAnswer = [this, &dialogPages](QDialog& dialog) {
            // Queued so it runs inside the dialog's own exec: it waits until the dialog is active,
            // presses F1 in it, keeps the pages asked for and rejects the dialog.
            QTimer::singleShot(0, &dialog, [this, &dialog, &dialogPages] {
                if (QTest::qWaitForWindowActive(&dialog)) {
                    QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
                }
                dialogPages = display.pages;
                // Cleared so the next dialog's pages start empty.
                display.pages.clear();
                dialog.reject();
            });
            dialog.exec();
            return false;
        };
        program->frame->Action(CommandId::FileConfigure)->trigger();
        QCOMPARE(dialogPages, QStringList{"configuration.html"});
        program->frame->Action(CommandId::AppAbout)->trigger();
        QCOMPARE(dialogPages, QStringList{"main-window.html#help-menu"});
        // Both dialogs passed through the hook, in the order they were triggered.
        QCOMPARE(program->ui.dialogTitles, (QStringList{"Configuration", "About"}));
    }

    void aboutShowsTheVersionInItsFonts()
    {
        CAboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(dialog.VersionLine()->text(), QStringLiteral("Velmor Ver") + QLatin1String(kProgramVersion));
        // The version line is built from kProgramVersion and must match this fixed text.
        QCOMPARE(dialog.VersionLine()->text(), QStringLiteral("Velmor Ver1.01"));
        QCOMPARE(dialog.ProductLine()->text(), QStringLiteral("SV62A Programming Software"));
        QCOMPARE(dialog.MakerLine()->text(), QLatin1String(CAboutDlg::kMakerName));
        // The rights notice runs over exactly two lines and names the maker.
        QCOMPARE(dialog.RightsNotice()->text().count(QLatin1Char('\n')), 1);
        QVERIFY(dialog.RightsNotice()->text().contains(QLatin1String(CAboutDlg::kMakerName)));
        QCOMPARE(dialog.CountryLine()->text(), QStringLiteral("USA"));

        const struct {
            const QWidget* widget;
            int pointSize;
        } fonts[] = {{&dialog, 8}, {dialog.VersionLine(), 20}, {dialog.ProductLine(), 10}, {dialog.CountryLine(), 15}};
        for (const auto& [widget, pointSize] : fonts) {
            QCOMPARE(widget->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(widget->font().pointSize(), pointSize);
            QVERIFY(QFontInfo(widget->font()).fixedPitch());
        }
        for (const QLabel* line :
             {dialog.VersionLine(), dialog.ProductLine(), dialog.MakerLine(), dialog.RightsNotice()}) {
            QCOMPARE(line->alignment(), Qt::AlignCenter);
        }

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The country line has its text but stays hidden once the dialog is shown.
        QVERIFY(!dialog.CountryLine()->isVisible());
        // The version line is not squeezed below its size hint.
        QVERIFY(dialog.VersionLine()->width() >= dialog.VersionLine()->sizeHint().width());
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // Clicking OK accepts the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void aboutOpensCentredOverTheMainWindow()
    {
        StartProgram();
        QPoint offset;
        // The hook shows the dialog without running it and measures how far its frame's centre
        // lies from the main window's.
        program->ui.dialogAnswer = [this, &offset](QDialog& dialog) {
            dialog.show();
            offset = dialog.frameGeometry().center() - program->frame->frameGeometry().center();
            return true;
        };
        program->frame->Action(CommandId::AppAbout)->trigger();
        QCOMPARE(program->ui.dialogTitles, QStringList{"About"});
        // Up to 2 pixels of x plus y are allowed for rounding; the offset is printed on failure.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }
};

// Runs every private slot as a test inside one application object.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
