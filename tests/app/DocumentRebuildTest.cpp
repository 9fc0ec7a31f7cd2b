// Every rebuild of the document leaves the right pane on the General view: no view stays on screen
// bound to a channel entry or table of the document that was thrown away.
#include "CommandIds.h"
#include "NavItems.h"
#include "ProgramFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

namespace {

// Added to NavItem::FirstUsaChannel, it picks one channel item well inside the USA table rather
// than the table's first entry.
constexpr int kUsaChannel20 = 26;  // CH20 in the USA table

// How the document is rebuilt while a view shows.
enum class Rebuild { NewAnsweredNo, RecentFile, ReopenOfCommandLineFile };

}  // namespace

// Both enums go through QTest data columns, which need them declared as metatypes; without these
// lines addColumn and QFETCH on Rebuild and ViewKind would not compile.
Q_DECLARE_METATYPE(Rebuild)
Q_DECLARE_METATYPE(ViewKind)

class DocumentRebuildTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rebuildLeavesNoViewBoundToTheOldDocument_data();
    void rebuildLeavesNoViewBoundToTheOldDocument();

private:
    // Returns the document's name afterwards.
    QString RebuildDocument(Rebuild how);
    void OpenRecentFile(const QString& path);
    RightHandView* VisibleView() const;

    // Built fresh by init for every data row and destroyed in cleanup, so no row sees the frame or
    // document another row left behind.
    std::unique_ptr<ProgramFixture> m_program;
    // The file the program was started on, which the reopen case opens again through the Open
    // command.
    QString m_file;
};

void DocumentRebuildTest::init()
{
    m_program = std::make_unique<ProgramFixture>();
    // Both files have the EXP group switched on, so whichever document a rebuild loads still has
    // every tree item that the rows click again afterwards.
    m_file = m_program->WriteFile(QStringLiteral("harbour.vlm"), DocumentFixture::ImageWithAllGroups());
    m_program->WriteFile(QStringLiteral("default62A.vlm"), DocumentFixture::ImageWithAllGroups());
    // Started with the file on the command line, which also puts it into the recent-file list.
    QVERIFY(m_program->document.OnOpenDocument(m_file));
    QVERIFY(m_program->Show());
    // Start-up messages are dropped so that only what a row's own rebuild raises is recorded.
    m_program->ui.messages.clear();
}

void DocumentRebuildTest::cleanup()
{
    // Destroying the fixture tears down the frame and the document before the next row builds new
    // ones.
    m_program.reset();
}

void DocumentRebuildTest::OpenRecentFile(const QString& path)
{
    // Takes the menu bar's first menu as the File menu and emits aboutToShow, as a user opening it
    // would, before its entries are scanned.
    QMenu* fileMenu = m_program->frame->menuBar()->actions().value(0)->menu();
    emit fileMenu->aboutToShow();
    for (QAction* action : fileMenu->actions()) {
        // A recent-file entry is matched by text that starts with the accelerator mark and ends in
        // a space followed by the full path.
        if (action->text().startsWith(u'&') && action->text().endsWith(u' ' + path)) {
            action->trigger();
            return;
        }
    }
    // QFAIL records the failure and returns from this helper only.
    QFAIL("the file is not in the recent-file list");
}

// Each case queues the answers the recording UI is to give before it fires the command, then
// returns the name the document should carry afterwards.
QString DocumentRebuildTest::RebuildDocument(Rebuild how)
{
    RecordingUiServices& ui = m_program->ui;
    switch (how) {
    case Rebuild::NewAnsweredNo:
        // No to the save question, so New goes on without saving and loads the default62A.vlm that
        // init wrote.
        ui.answers << MessageAnswer::No;
        m_program->frame->Action(CommandId::FileNew)->trigger();
        return m_program->PathOf(QStringLiteral("default62A.vlm"));
    case Rebuild::RecentFile: {
        // Written and added here because at start-up only the command-line file is in the
        // recent-file list.
        const QString other = m_program->WriteFile(QStringLiteral("other.vlm"), DocumentFixture::ImageWithAllGroups());
        m_program->recentFiles.Add(other);
        ui.answers << MessageAnswer::No;
        OpenRecentFile(other);
        return other;
    }
    case Rebuild::ReopenOfCommandLineFile:
        // No save answer is queued, because reopening the file that is already open asks no
        // question.
        ui.openFileNames << m_file;
        m_program->frame->Action(CommandId::FileOpen)->trigger();
        return m_file;
    }
    // Reached only for a value outside the enum; the empty name then makes the name check fail.
    return {};
}

RightHandView* DocumentRebuildTest::VisibleView() const
{
    // Tries every ViewKind in order and returns the first view that exists and is visible, or null
    // when none is.
    for (int kind = 0; kind < kViewKindCount; ++kind) {
        RightHandView* view = m_program->frame->View(static_cast<ViewKind>(kind));
        if (view && view->isVisible()) {
            return view;
        }
    }
    return nullptr;
}

void DocumentRebuildTest::rebuildLeavesNoViewBoundToTheOldDocument_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<ViewKind>("view");
    QTest::addColumn<Rebuild>("how");

    const struct {
        const char* name;
        int item;
        ViewKind view;
    } shown[] = {
        {"USA channel", NavItem::FirstUsaChannel + kUsaChannel20, ViewKind::ChannelIndividual},
        {"EXP channel", NavItem::FirstExpChannel, ViewKind::ChannelIndividual},
        {"USA grid", NavItem::Usa, ViewKind::Channels},
        {"EXP grid", NavItem::ExpChannel, ViewKind::Channels},
        {"weather", NavItem::Weather, ViewKind::WXChannel},
    };
    const struct {
        const char* name;
        Rebuild how;
    } rebuilds[] = {
        {"new answered No", Rebuild::NewAnsweredNo},
        {"recent file", Rebuild::RecentFile},
        {"reopen", Rebuild::ReopenOfCommandLineFile},
    };
    // Crosses the five items with the three rebuilds, giving fifteen rows with names such as "USA
    // grid, reopen".
    for (const auto& s : shown) {
        for (const auto& r : rebuilds) {
            QTest::addRow("%s, %s", s.name, r.name) << s.item << s.view << r.how;
        }
    }
}

void DocumentRebuildTest::rebuildLeavesNoViewBoundToTheOldDocument()
{
    QFETCH(int, item);
    QFETCH(ViewKind, view);
    QFETCH(Rebuild, how);

    // Opening the item first puts on screen a view bound to the current document's data.
    m_program->ClickItem(item);
    QCOMPARE(VisibleView(), m_program->frame->View(view));

    const QString name = RebuildDocument(how);
    // The document really changed hands: its name is the one the chosen rebuild loads.
    QCOMPARE(m_program->state.currentFileName, name);
    QCOMPARE(VisibleView(), m_program->frame->View(ViewKind::General));
    QVERIFY(!m_program->frame->View(view)->isVisible());
    // The tree selection is cleared to 0 as well, so no item stays highlighted for the old
    // document.
    QCOMPARE(m_program->frame->TreeView()->SelectedItemId(), 0);

    // The item opens again on the new document's data.
    m_program->ClickItem(item);
    // The same kind of view comes back, so the rebuild left it usable.
    QCOMPARE(VisibleView(), m_program->frame->View(view));
}

// QTEST_MAIN runs init before and cleanup after each data row of the test slot.
QTEST_MAIN(DocumentRebuildTest)
#include "DocumentRebuildTest.moc"
