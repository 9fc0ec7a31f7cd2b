// The main window used from the keyboard alone: F10 for the menus, F6 and Shift+F6 between the panes.
#include "CommandIds.h"
#include "NavItems.h"
#include "ProgramFixture.h"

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

    std::unique_ptr<ProgramFixture> m_program;
};

void KeyboardTest::init()
{
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->StartWithNewDocument());
}

void KeyboardTest::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    m_program.reset();
}

void KeyboardTest::SelectItem(int navItemId)
{
    HLeftTreeView* tree = m_program->frame->TreeView();
    tree->setFocus(Qt::MouseFocusReason);
    tree->SelectItem(navItemId);
    QCOMPARE(tree->SelectedItemId(), navItemId);
}

void KeyboardTest::f10OpensTheFirstMenuAndDownMovesInIt()
{
    SelectItem(NavItem::CommonSetup);
    HLeftTreeView* tree = m_program->frame->TreeView();

    QTest::keyClick(tree, Qt::Key_F10);
    QMenu* fileMenu = m_program->frame->menuBar()->actions().value(0)->menu();
    QTRY_COMPARE(QApplication::activePopupWidget(), fileMenu);

    QTest::keyClick(fileMenu, Qt::Key_Down);
    QCOMPARE(fileMenu->activeAction(), m_program->frame->Action(CommandId::FileNew));
    QTest::keyClick(fileMenu, Qt::Key_Down);
    QCOMPARE(fileMenu->activeAction(), m_program->frame->Action(CommandId::FileOpen));
    QCOMPARE(tree->SelectedItemId(), NavItem::CommonSetup);

    QTest::keyClick(fileMenu, Qt::Key_Escape);
    QTRY_VERIFY(!fileMenu->isVisible());
}

// After a start and mouse clicks the window has not been used from the keyboard, so no focus frame
// shows; F6 moves the focus by a key and so shows the frame at once.
void KeyboardTest::f6MovesTheFocusAndShowsItsFrameAtOnce()
{
    SelectItem(NavItem::CommonSetup);
    HLeftTreeView* tree = m_program->frame->TreeView();
    m_program->frame->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QVERIFY(!ShowsKeyboardFocus(tree));

    QTest::keyClick(tree, Qt::Key_F6);
    QWidget* inView = QApplication::focusWidget();
    QVERIFY(inView && m_program->frame->View(ViewKind::Common)->isAncestorOf(inView));
    QVERIFY(ShowsKeyboardFocus(inView));

    m_program->frame->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QTest::keyClick(inView, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(ShowsKeyboardFocus(tree));
    QCOMPARE(tree->SelectedItemId(), NavItem::CommonSetup);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
