/*
 * Walks a caller's visitor through the program's windows in a fixed order: the main window once
 * per kind of tree item, then each dialog, then three message boxes. Non-modal windows go through
 * VisitShown, which shows a window, waits until it is exposed, hands it over and closes it. For
 * the main window, a ProgramFixture starts the program, and each representative tree item is
 * clicked before the whole frame is visited. Message boxes block in ShowMessage, so they are
 * reached from a zero-delay timer that runs inside their own modal loop.
 */
#include "WindowCatalogue.h"

#include <QApplication>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "FakePortTree.h"
#include "ProgramFixture.h"
#include "QtUiServices.h"
#include "Strings.h"
#include "comm/HTarnCommunicationDialog.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CConfigDlg.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CPrintSetupDlg.h"
#include "dialogs/CProductSelectDlg.h"
#include "dialogs/FileDialog.h"
#include "dialogs/HChangeChannelsDialog.h"
#include "dialogs/HChangePreviewDialog.h"
#include "dialogs/HCompareDialog.h"
#include "dialogs/HRadioIdentityDialog.h"

namespace {

// If the window is never exposed, QVERIFY2 records the failure under the window's name and
// returns, so the visitor only ever sees exposed windows.
void VisitShown(const QString& name, QWidget& window, const WindowVisitor& visit)
{
    window.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&window), qPrintable(name));
    visit(name, window);
    window.close();
}

// The groups and every first item of a group: one of each kind of right-hand view.
bool StandsForItsKind(const QTreeWidgetItem& item)
{
    const QTreeWidgetItem* parent = item.parent();
    // Top-level items and items with children always count. For a group with three children, only
    // the group and its first child pass. The const_cast is needed because indexOfChild takes a
    // non-const pointer.
    return item.childCount() > 0 || !parent || parent->indexOfChild(const_cast<QTreeWidgetItem*>(&item)) == 0;
}

void VisitMainWindowViews(const WindowVisitor& visit)
{
    ProgramFixture program;
    // The file is written before StartWithNewDocument, so it is already in the program folder when
    // the program starts.
    program.WriteFile(QStringLiteral("default62A.vlm"), DocumentFixture::ImageWithAllGroups());
    QVERIFY2(program.StartWithNewDocument(), "the main window never became active");
    HLeftTreeView* tree = program.frame->TreeView();
    // Collapsed children have an empty visual rect, so without expanding them the clicks below
    // would miss every child item.
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (!StandsForItsKind(*item))
            continue;
        tree->scrollToItem(item);
        // The item is scrolled into view first, so the centre of its rect lies inside the viewport
        // and the click selects it as a user's click would.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        // Lets the right-hand view change before the visitor sees the frame.
        QApplication::processEvents();
        visit(QStringLiteral("main window, ") + item->text(0), *program.frame);
    }
}

// Two differing settings, the second with no group name, plus three uncovered bytes; both the
// compare and the preview dialog are given this.
HImageComparison SomeDifferences()
{
    HImageComparison comparison;
    comparison.settings.push_back({"USA 16", ShownValue("TX Power"), "Normal", "Low"});
    comparison.settings.push_back({"", ShownValue("Backlight"), "ON", "OFF"});
    comparison.uncoveredBytes = 3;
    return comparison;
}

void VisitDialogs(const WindowVisitor& visit)
{
    // Declared before every dialog, so it outlives each dialog it is passed to.
    QtUiServices ui;
    {
        CAboutDlg about;
        VisitShown(QStringLiteral("About"), about, visit);
        CProductSelectDlg productSelect;
        VisitShown(QStringLiteral("Product Number Select"), productSelect, visit);
        CPasswordDlg password;
        VisitShown(QStringLiteral("Password"), password, visit);
    }
    {
        TarnSettings settings;
        FakePortTree ports;
        ports.AddUart("ttyS0");
        ports.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        CConfigDlg configuration(settings, HPortMap(), ports);
        VisitShown(QStringLiteral("Configuration"), configuration, visit);
    }
    {
        QPrinter printer;
        CPrintSetupDlg printSetup(printer, {QStringLiteral("Office Laser")});
        VisitShown(QStringLiteral("Print Setup"), printSetup, visit);
    }
    {
        HCompareDialog compare(QStringLiteral("Untitled"), QStringLiteral("/home/skipper/harbour.vlm"),
                               SomeDifferences());
        VisitShown(QStringLiteral("Compare With"), compare, visit);
        HChangeChannelsDialog change(QStringLiteral("USA 06, 07, 16"), true);
        VisitShown(QStringLiteral("Change Channels"), change, visit);
        HChangePreviewDialog preview({QStringLiteral("Import Channels"),
                                      QStringLiteral("/home/skipper/channels.csv"),
                                      SomeDifferences(),
                                      {{4, "USA 16", "TX Power", "Hgh", true, "", ShownValue("not a power")}},
                                      QString(),
                                      true});
        VisitShown(QStringLiteral("Import Channels preview"), preview, visit);
    }
    {
        // The settings come from a lambda that returns default-constructed CommSessionSettings.
        HRadioIdentityDialog identity([] { return CommSessionSettings{}; }, nullptr, true, ui);
        VisitShown(QStringLiteral("Set Radio Identity"), identity, visit);
    }
    // Each direction gets a fresh model and dialog, and OnInitDialog runs before the window is
    // shown.
    for (int direction : {HTarnCommunicationDialog::kDirectionUpload, HTarnCommunicationDialog::kDirectionDownload}) {
        HImageModel model;
        HTarnCommunicationDialog communication(direction, model, ui, nullptr);
        communication.OnInitDialog();
        VisitShown(QStringLiteral("communication, direction %1").arg(direction), communication, visit);
    }
    {
        QTemporaryDir folder;
        FileDialog files(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("Velmor Files(*.VLM *.vlm)"));
        // A non-native dialog is a plain Qt widget, so it can be shown and waited on like the
        // others; the temporary folder is empty and is removed when the block ends.
        files.setOption(QFileDialog::DontUseNativeDialog);
        VisitShown(QStringLiteral("file dialog"), files, visit);
    }
}

// The message box is modal: it is visited from its own event loop, then closed.
void VisitMessageBox(const QString& text, MessageStyle style, const WindowVisitor& visit)
{
    // The zero-delay timer fires only once ShowMessage's modal loop runs, so activeModalWidget is
    // the box. Capturing by reference holds because ShowMessage does not return until the box
    // closes. The scope guard closes the box even when a QVERIFY2 returns early, so the loop still
    // ends.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY2(box, qPrintable(text));
        const auto closeBox = qScopeGuard([box] { box->close(); });
        QVERIFY2(QTest::qWaitForWindowExposed(box), qPrintable(text));
        // Only the first 30 characters of the text name the box.
        visit(QStringLiteral("message box \"%1\"").arg(text.left(30)), *box);
    });
    QtUiServices().ShowMessage(text, style);
}

void VisitMessageBoxes(const WindowVisitor& visit)
{
    // The three boxes cover three button sets and three icons.
    VisitMessageBox(FormatTarnString(StringId::AskSaveChanges, QStringLiteral("harbour.vlm")),
                    {MessageButtons::YesNoCancel, MessageIcon::Exclamation}, visit);
    VisitMessageBox(LoadTarnString(StringId::IllegalAction), {MessageButtons::Ok, MessageIcon::Stop}, visit);
    VisitMessageBox(LoadTarnString(StringId::AskWriteDefaultFile), {MessageButtons::YesNo, MessageIcon::Question},
                    visit);
}

}  // namespace

// The main window's program is torn down when VisitMainWindowViews returns, before any dialog is
// built.
void VisitEveryWindow(const WindowVisitor& visit)
{
    VisitMainWindowViews(visit);
    VisitDialogs(visit);
    VisitMessageBoxes(visit);
}
