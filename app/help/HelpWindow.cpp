/*
 * Shows the manual in a top-level window: the contents list and a search tab on the left, and a
 * QTextBrowser on the right with Back, Forward and Contents actions. Pages open through OpenPage
 * or through links, and each change of the browser's source runs OnSourceChanged, which renews the
 * title and the contents selection. Contents items and search hits both carry their file under
 * kFileRole, so both lists open pages the same way. ShowHelpPage is the way in from outside: it
 * sets the page, matches the window's modality to any open modal dialog, places the window the
 * first time and brings it forward.
 */
#include "help/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "help/HelpPages.h"

#include <algorithm>

namespace {

constexpr QSize kWindowSize{940, 680};
constexpr int kListWidth = 230;
// The item data role under which contents and search items keep the page file name.
constexpr int kFileRole = Qt::UserRole;

QString WindowTitle()
{
    return QCoreApplication::translate("HelpWindow", "Velmor Help");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_browser(new QTextBrowser),
      m_tabs(new QTabWidget),
      m_contents(new QListWidget),
      m_back(new QAction(tr("&Back"), this)),
      m_forward(new QAction(tr("&Forward"), this))
{
    // The resources must be registered before the style sheet and the pages are read below.
    InitHelpResources();
    setWindowTitle(WindowTitle());
    // The main window's closing ends the program even while the manual is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* toolBar = new QToolBar;
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    auto* home = new QAction(tr("&Contents"), this);
    toolBar->addAction(m_back);
    toolBar->addAction(m_forward);
    toolBar->addSeparator();
    toolBar->addAction(home);
    // The actions are added to the window as well as to the tool bar, so their shortcuts belong to
    // the window.
    for (QAction* action : {m_back, m_forward, home})
        addAction(action);

    // The pages link their style sheet for web browsers; the browser here takes it as the
    // document's own.
    QFile styleSheet(QStringLiteral(":/help/style.css"));
    // If the file cannot be opened, the pages are shown without the style sheet.
    if (styleSheet.open(QIODevice::ReadOnly))
        m_browser->document()->setDefaultStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    // Links are followed inside this browser, and none is handed to the desktop.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    FillContents();
    m_tabs->addTab(m_contents, tr("C&ontents"));
    // CreateSearchPane also sets m_searchField, which the focus lambdas below use, so it must run
    // before those connections are made.
    m_tabs->addTab(CreateSearchPane(), tr("&Search"));

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The left pane gets 230 of the 940 pixels and the browser the other 710; the stretch factor
    // gives any later growth to the browser.
    splitter->setSizes({kListWidth, kWindowSize.width() - kListWidth});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);
    resize(kWindowSize);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, [this] { OpenPage(QLatin1String(ManualPages().front().file)); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::OnSourceChanged);
    const auto openContentsItem = [this](const QListWidgetItem* item) { OpenPage(item->data(kFileRole).toString()); };
    connect(m_contents, &QListWidget::itemActivated, this, openContentsItem);
    // Activation covers Enter and double-click, and itemClicked adds a single click.
    connect(m_contents, &QListWidget::itemClicked, this, openContentsItem);
    // The search tab is for typing: however it is opened, the words go into the search box.
    const auto focusSearchField = [this] {
        m_searchField->setFocus(Qt::OtherFocusReason);
        m_searchField->selectAll();
    };
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, focusSearchField](int index) {
        // The search tab is recognised through the field's parent, which is the pane that
        // CreateSearchPane built.
        if (index == m_tabs->indexOf(m_searchField->parentWidget()))
            focusSearchField();
    });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this, focusSearchField] {
        m_tabs->setCurrentWidget(m_searchField->parentWidget());
        focusSearchField();
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

QWidget* HelpWindow::CreateSearchPane()
{
    auto* pane = new QWidget;
    m_searchField = new QLineEdit;
    m_searchField->setPlaceholderText(tr("Words to look for"));
    m_searchField->setClearButtonEnabled(true);
    auto* find = new QPushButton(tr("&Find"));
    m_searchSummary = new QLabel;
    m_searchSummary->setWordWrap(true);
    m_searchResults = new QListWidget;
    auto* row = new QHBoxLayout;
    row->addWidget(m_searchField, 1);
    row->addWidget(find);
    auto* layout = new QVBoxLayout(pane);
    layout->addLayout(row);
    layout->addWidget(m_searchSummary);
    layout->addWidget(m_searchResults, 1);

    connect(m_searchField, &QLineEdit::returnPressed, this, &HelpWindow::RunSearch);
    connect(find, &QPushButton::clicked, this, &HelpWindow::RunSearch);
    connect(m_searchResults, &QListWidget::itemActivated, this, &HelpWindow::OpenSearchHit);
    connect(m_searchResults, &QListWidget::itemClicked, this, &HelpWindow::OpenSearchHit);
    return pane;
}

void HelpWindow::FillContents()
{
    for (const ManualPage& page : ManualPages()) {
        auto* item = new QListWidgetItem(QLatin1String(page.title), m_contents);
        item->setData(kFileRole, QLatin1String(page.file));
    }
}

bool HelpWindow::ShowHelpPage(const QUrl& page)
{
    // Only the file name is checked, so an anchor does not matter. A page missing from the
    // resources leaves the window as it is and returns false.
    if (!QFile::exists(QStringLiteral(":/help/") + page.fileName()))
        return false;
    m_browser->setSource(page);
    QWidget* modal = QApplication::activeModalWidget();
    // While another window holds the program modally, the help window becomes application-modal
    // too, so that it can still take input; with no modal window, it is non-modal.
    const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (modality != windowModality()) {
        // A change of modality does not take effect on a visible window, so the window is hidden
        // first and shown again below.
        hide();
        setWindowModality(modality);
    }
    PlaceOnFirstShow();
    show();
    raise();
    activateWindow();
    // The keys scroll the page at once.
    m_browser->setFocus(Qt::OtherFocusReason);
    return true;
}

// The first time, over the middle of the window that asked, within the screen.
void HelpWindow::PlaceOnFirstShow()
{
    // WA_Moved is set once the window has been moved, including by the move below, so the window
    // is placed only once.
    if (testAttribute(Qt::WA_Moved))
        return;
    const QWidget* asking = QApplication::activeWindow();
    const QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(asking ? asking->frameGeometry().center() : area.center());
    // The window is clamped inside the available area. std::max keeps the upper bound no lower
    // than the lower bound, so a window wider than the area goes to its left edge. For example,
    // with an area from 0 to 1919 and a width of 940, a left of 1330 is clamped to 1919 − 940 =
    // 979.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height())));
    move(placed.topLeft());
}

// A page that is already shown stays where it is, so Back does not meet it twice.
void HelpWindow::OpenPage(const QString& file)
{
    const QUrl page = ManualPageUrl(file);
    // The whole URL, anchor included, is compared, so the same page with another anchor is still
    // set.
    if (m_browser->source() != page)
        m_browser->setSource(page);
}

void HelpWindow::OnSourceChanged(const QUrl& source)
{
    const QString title = m_browser->documentTitle();
    // A page without a title, or with the window's own title, shows the window title alone; any
    // other page shows the window title, " - " and the page title.
    setWindowTitle(title.isEmpty() || title == WindowTitle() ? WindowTitle()
                                                             : WindowTitle() + QStringLiteral(" - ") + title);
    const QString file = source.fileName();
    // Rows are matched by file name alone, so an anchored page still selects its contents row, and
    // a page not in the list clears the selection.
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(kFileRole).toString() == file) {
            // The blocker keeps the list's signals quiet while the row is set to follow the
            // browser.
            const QSignalBlocker blocker(m_contents);
            m_contents->setCurrentRow(row);
            return;
        }
    }
    m_contents->clearSelection();
}

void HelpWindow::RunSearch()
{
    m_searchResults->clear();
    // Find runs over the page texts that m_search read when the window was built.
    const QList<ManualSearch::Hit> hits = m_search.Find(m_searchField->text());
    for (const ManualSearch::Hit& hit : hits) {
        auto* item = new QListWidgetItem(hit.title, m_searchResults);
        item->setData(kFileRole, hit.file);
    }
    // This selects the first hit; on an empty list there is nothing to select.
    m_searchResults->setCurrentRow(0);
    // The summary is decided on the words, not the raw text, so a query of only spaces clears it
    // just as an empty one does.
    if (ManualSearch::Words(m_searchField->text()).isEmpty())
        m_searchSummary->clear();
    else if (hits.isEmpty())
        m_searchSummary->setText(tr("No page holds all of these words."));
    else
        m_searchSummary->setText(hits.size() == 1 ? tr("1 page found:") : tr("%1 pages found:").arg(hits.size()));
}

// Opens the page at the first place where the first word of the search stands.
void HelpWindow::OpenSearchHit(const QListWidgetItem* item)
{
    if (!item)
        return;
    OpenPage(item->data(kFileRole).toString());
    const QStringList words = ManualSearch::Words(m_searchField->text());
    if (!words.isEmpty()) {
        // find searches forward from the cursor, so the cursor goes to the start first. With no
        // flags given, the match ignores letter case.
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->find(words.front());
    }
}
