#include "CMainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <algorithm>

#include "AppState.h"
#include "CTarnDoc.h"
#include "HLeftTreeView.h"
#include "HSwitchSplitter.h"
#include "SingleInstance.h"
#include "Strings.h"
#include "TarnSettingsIni.h"
#include "TarnStatusBar.h"
#include "views/HChannelsView.h"
#include "views/RightHandView.h"

namespace {

constexpr int kClockIntervalMs = 1000;

// The frame's own title: string 135, or in maintenance mode the first field of the document
// template, which ends in " (M)".
QString FrameTitle(bool maintenanceMode)
{
    return maintenanceMode ? LoadTarnString(StringId::DocumentTemplate).section(QLatin1Char('\n'), 0, 0)
                           : LoadTarnString(StringId::NormalTitle);
}

}  // namespace

CMainFrame::CMainFrame(const FrameContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_viewContext{context.model, context.state, *this, context.ui}
{
    m_viewNumbers.fill(-1);
    CreatePanes();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    PlaceWindow();
    UpdateCaption();
    OnDocumentReplaced();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    WriteSettingsBack();
    // The panes outlive this frame's members: a box that loses the focus while they go must not
    // reach the frame's handlers.
    qApp->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new TarnStatusBar(this);
    setStatusBar(m_statusBar);
    m_clockTimer = new QTimer(this);
    // The clock's tick also renews what depends on flags that nothing announces (a print running).
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        m_statusBar->Refresh(QTime::currentTime());
        UpdateEditActions();
    });
    m_clockTimer->start(kClockIntervalMs);
}

void CMainFrame::CreatePanes()
{
    m_splitter = new HSwitchSplitter(2, this);
    m_treeViewNumber = m_splitter->AddView(
        0, kTreeColumn, [this](QWidget* pane) { return new HLeftTreeView(m_context.model, *this, pane); });
    View(ViewKind::General);
    m_splitter->setSizes({kTreeWidth, kMinimumWidth - kTreeWidth});
    m_splitter->setStretchFactor(kTreeColumn, 0);
    m_splitter->setStretchFactor(kViewColumn, 1);
    setCentralWidget(m_splitter);
}

// The stored size is never taken beyond the screen's free area: a window far larger than any
// screen costs its full size in memory, and would be written back to come again at every start.
// The minimum size wins on a screen smaller than it; the window is centred and starts on the screen.
void CMainFrame::PlaceWindow()
{
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QSize size(m_context.settings.windowWidth, m_context.settings.windowHeight);
    if (screen) {
        size = size.boundedTo(available.size());
    }
    size = size.expandedTo(QSize(kMinimumWidth, kMinimumHeight));
    resize(size);
    if (screen) {
        QRect placed(QPoint(), size);
        placed.moveCenter(available.center());
        move(std::max(placed.left(), available.left()), std::max(placed.top(), available.top()));
    }
}

// The tree registers itself once it holds its items, which is when its pane can be made wide
// enough for their labels.
void CMainFrame::SetTreeView(HLeftTreeView* tree)
{
    m_treeView = tree;
    const int treeWidth = std::max(kTreeWidth, tree->WidthForLabels());
    m_splitter->setSizes({treeWidth, std::max(kMinimumWidth - treeWidth, 0)});
}

RightHandView* CMainFrame::View(ViewKind kind)
{
    int& number = m_viewNumbers[static_cast<std::size_t>(kind)];
    if (number < 0) {
        number = MakeView(kind);
    }
    return MadeView(kind);
}

RightHandView* CMainFrame::MadeView(ViewKind kind) const
{
    return qobject_cast<RightHandView*>(m_splitter->GetView(m_viewNumbers[static_cast<std::size_t>(kind)]));
}

int CMainFrame::MakeView(ViewKind kind)
{
    const auto registration = std::find_if(m_context.views.begin(), m_context.views.end(),
                                           [kind](const ViewRegistration& entry) { return entry.kind == kind; });
    if (registration == m_context.views.end() || !registration->create) {
        return -1;
    }
    const ViewCreator create = registration->create;
    const int number = m_splitter->AddView(
        0, kViewColumn, [this, create](QWidget* pane) { return create(m_viewContext, pane); }, false);
    auto* view = qobject_cast<RightHandView*>(m_splitter->GetView(number));
    if (view) {
        connect(view, &RightHandView::SettingEdited, this,
                [this, view](QWidget* control) { OnSettingEdited(*view, control); });
        if (auto* grid = qobject_cast<HChannelsView*>(view)) {
            connect(grid, &HChannelsView::RowsChangeRequested, this, &CMainFrame::OnChannelRowsChange);
        }
        SetViewHelpContext(*view, kind);
        if (m_documentShown) {
            view->OnDocumentUpdate();
        }
    }
    return number;
}

void CMainFrame::SetDocumentTitle(const QString& title)
{
    m_documentTitle = title;
    UpdateCaption();
}

void CMainFrame::UpdateCaption()
{
    const QString frameTitle = FrameTitle(m_context.state.maintenanceMode);
    setWindowTitle(m_documentTitle.isEmpty() ? frameTitle : m_documentTitle + QStringLiteral(" - ") + frameTitle);
}

void CMainFrame::UpdateAllViews()
{
    auto* tree = qobject_cast<HLeftTreeView*>(m_splitter->GetView(m_treeViewNumber));
    if (tree) {
        tree->OnDocumentUpdate();
    }
    m_documentShown = true;
    for (const ViewRegistration& registration : m_context.views) {
        if (RightHandView* view = MadeView(registration.kind)) {
            view->OnDocumentUpdate();
        }
    }
    UpdateProductTypeChecks();
}

// No save question while a report prints or previews.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    // No save question while the report prints or previews; the window stays open instead of
    // closing without one, so no edit is lost. Afterwards it asks as always.
    if (m_context.state.printInProgress || !m_context.document.AskSaveChanges()) {
        event->ignore();
        return;
    }
    WriteSettingsBack();
    event->accept();
}

void CMainFrame::WriteSettingsBack()
{
    if (m_settingsWritten) {
        return;
    }
    m_settingsWritten = true;
    m_clockTimer->stop();
    m_context.settings.windowWidth = width();
    m_context.settings.windowHeight = height();
    WriteTarnSettings(m_context.ini, m_context.settings);
    if (m_context.instance) {
        m_context.instance->StopListening();
    }
}
