// The main window used from the keyboard alone: F10 for the menus, F6 and Shift+F6 between the panes.
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DocumentFixture.h"
#include "HLeftTreeView.h"
#include "NavItems.h"
#include "TarnSettings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// True when the widget draws itself as holding the keyboard focus, frame included.
bool ShowsKeyboardFocus(const QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f10OpensTheFirstMenuAndDownMovesInIt();
    void f6MovesTheFocusAndShowsItsFrameAtOnce();

private:
    void SelectItem(int navItemId);

    std::unique_ptr<DocumentFixture> m_document;
    TarnSettings m_settings;
    std::unique_ptr<CMainFrame> m_frame;
};

void KeyboardTest::init()
{
    m_document = std::make_unique<DocumentFixture>();
    DocumentFixture& d = *m_document;
    m_frame = std::make_unique<CMainFrame>(
        FrameContext{d.document, d.model, d.state, m_settings, d.ini, d.ui, d.recentFiles, nullptr});
    d.document.SetHost(m_frame.get());
    d.document.OnNewDocument();
    m_frame->UpdateAllViews();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void KeyboardTest::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    m_document->state.printInProgress = true;  // no save question when the frame goes
    m_frame.reset();
    m_document.reset();
}

void KeyboardTest::SelectItem(int navItemId)
{
    HLeftTreeView* tree = m_frame->TreeView();
    tree->setFocus(Qt::MouseFocusReason);
    tree->SelectItem(navItemId);
    QCOMPARE(tree->SelectedItemId(), navItemId);
}

void KeyboardTest::f10OpensTheFirstMenuAndDownMovesInIt()
{
    SelectItem(NavItem::CommonSetup);
    HLeftTreeView* tree = m_frame->TreeView();

    QTest::keyClick(tree, Qt::Key_F10);
    QMenu* fileMenu = m_frame->menuBar()->actions().value(0)->menu();
    QTRY_COMPARE(QApplication::activePopupWidget(), fileMenu);

    QTest::keyClick(fileMenu, Qt::Key_Down);
    QCOMPARE(fileMenu->activeAction(), m_frame->Action(CommandId::FileNew));
    QTest::keyClick(fileMenu, Qt::Key_Down);
    QCOMPARE(fileMenu->activeAction(), m_frame->Action(CommandId::FileOpen));
    QCOMPARE(tree->SelectedItemId(), NavItem::CommonSetup);

    QTest::keyClick(fileMenu, Qt::Key_Escape);
    QTRY_VERIFY(!fileMenu->isVisible());
}

// After a start and mouse clicks the window has not been used from the keyboard, so no focus frame
// shows; F6 moves the focus by a key and so shows the frame at once.
void KeyboardTest::f6MovesTheFocusAndShowsItsFrameAtOnce()
{
    SelectItem(NavItem::CommonSetup);
    HLeftTreeView* tree = m_frame->TreeView();
    m_frame->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QVERIFY(!ShowsKeyboardFocus(tree));

    QTest::keyClick(tree, Qt::Key_F6);
    QWidget* inView = QApplication::focusWidget();
    QVERIFY(inView && m_frame->View(ViewKind::Common)->isAncestorOf(inView));
    QVERIFY(ShowsKeyboardFocus(inView));

    m_frame->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QTest::keyClick(inView, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(ShowsKeyboardFocus(tree));
    QCOMPARE(tree->SelectedItemId(), NavItem::CommonSetup);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
