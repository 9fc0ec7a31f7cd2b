// Every rebuild of the document leaves the right pane on the General view: no view stays on screen
// bound to a channel entry or table of the document that was thrown away.
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DocumentFixture.h"
#include "HAvailableChannelParams.h"
#include "HLeftTreeView.h"
#include "NavItems.h"
#include "TarnSettings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

namespace {

constexpr int kUsaChannel20 = 26;  // CH20 in the USA table

// How the document is rebuilt while a view shows.
enum class Rebuild { NewAnsweredNo, RecentFile, ReopenOfCommandLineFile };

// The built-in SV62A image with the EXP group on, so that every kind of tree item is there.
QByteArray ImageWithAllGroups()
{
    HImageModel model;
    model.CopyDefaultImage(kProductType62A);
    model.DecodeAllParams();
    model.AvailableChannel().SetValue(HAvailableChannelParams::kExpEnable, 1);
    model.EncodeAllParams();
    return QByteArray(reinterpret_cast<const char*>(model.Image().data()), kRadioImageSize);
}

}  // namespace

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
    void ClickItem(int navItemId);
    // Returns the document's name afterwards.
    QString RebuildDocument(Rebuild how);
    void OpenRecentFile(const QString& path);
    RightHandView* VisibleView() const;

    std::unique_ptr<DocumentFixture> m_document;
    TarnSettings m_settings;
    std::unique_ptr<CMainFrame> m_frame;
    QString m_file;
};

void DocumentRebuildTest::init()
{
    m_document = std::make_unique<DocumentFixture>();
    DocumentFixture& d = *m_document;
    m_file = d.WriteFile(QStringLiteral("harbour.vlm"), ImageWithAllGroups());
    d.WriteFile(QStringLiteral("default62A.vlm"), ImageWithAllGroups());
    m_frame = std::make_unique<CMainFrame>(
        FrameContext{d.document, d.model, d.state, m_settings, d.ini, d.ui, d.recentFiles, nullptr});
    d.document.SetHost(m_frame.get());
    // Started with the file on the command line, which also puts it into the recent-file list.
    QVERIFY(d.document.OnOpenDocument(m_file));
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    d.ui.messages.clear();
}

void DocumentRebuildTest::cleanup()
{
    m_document->state.printInProgress = true;  // no save question when the frame goes
    m_frame.reset();
    m_document.reset();
}

void DocumentRebuildTest::ClickItem(int navItemId)
{
    HLeftTreeView* tree = m_frame->TreeView();
    QTreeWidgetItem* item = tree->FindItem(navItemId);
    QVERIFY2(item, qPrintable(QString::number(navItemId)));
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QCOMPARE(tree->SelectedItemId(), navItemId);
}

void DocumentRebuildTest::OpenRecentFile(const QString& path)
{
    QMenu* fileMenu = m_frame->menuBar()->actions().value(0)->menu();
    emit fileMenu->aboutToShow();
    for (QAction* action : fileMenu->actions()) {
        if (action->text().startsWith(u'&') && action->text().endsWith(u' ' + path)) {
            action->trigger();
            return;
        }
    }
    QFAIL("the file is not in the recent-file list");
}

QString DocumentRebuildTest::RebuildDocument(Rebuild how)
{
    RecordingUiServices& ui = m_document->ui;
    switch (how) {
    case Rebuild::NewAnsweredNo:
        ui.answers << MessageAnswer::No;
        m_frame->Action(CommandId::FileNew)->trigger();
        return m_document->PathOf(QStringLiteral("default62A.vlm"));
    case Rebuild::RecentFile: {
        const QString other = m_document->WriteFile(QStringLiteral("other.vlm"), ImageWithAllGroups());
        m_document->recentFiles.Add(other);
        ui.answers << MessageAnswer::No;
        OpenRecentFile(other);
        return other;
    }
    case Rebuild::ReopenOfCommandLineFile:
        ui.openFileNames << m_file;
        m_frame->Action(CommandId::FileOpen)->trigger();
        return m_file;
    }
    return {};
}

RightHandView* DocumentRebuildTest::VisibleView() const
{
    for (int kind = 0; kind < kViewKindCount; ++kind) {
        RightHandView* view = m_frame->View(static_cast<ViewKind>(kind));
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

    ClickItem(item);
    QCOMPARE(VisibleView(), m_frame->View(view));

    const QString name = RebuildDocument(how);
    QCOMPARE(m_document->state.currentFileName, name);
    QCOMPARE(VisibleView(), m_frame->View(ViewKind::General));
    QVERIFY(!m_frame->View(view)->isVisible());
    QCOMPARE(m_frame->TreeView()->SelectedItemId(), 0);

    // The item opens again on the new document's data.
    ClickItem(item);
    QCOMPARE(VisibleView(), m_frame->View(view));
}

QTEST_MAIN(DocumentRebuildTest)
#include "DocumentRebuildTest.moc"
