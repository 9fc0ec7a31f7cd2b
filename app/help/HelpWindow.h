#pragma once

#include <QWidget>

#include "HelpRequests.h"
#include "help/ManualSearch.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

// The program's help window: the manual's contents and a search over its pages on the left, the
// page on the right, Back and Forward over the pages seen. It reads the pages built into the
// program and never goes to the network.
class HelpWindow : public QWidget, public HelpDisplay {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page and brings the window forward. Over a dialog that holds the program (the
    // Configuration dialog, About), the window holds the program in its turn until it is closed,
    // or the dialog would leave it unusable.
    bool ShowHelpPage(const QUrl& page) override;

    QTextBrowser* Browser() const { return m_browser; }
    QListWidget* ContentsList() const { return m_contents; }
    QLineEdit* SearchField() const { return m_searchField; }
    QListWidget* SearchResults() const { return m_searchResults; }
    QAction* BackAction() const { return m_back; }
    QAction* ForwardAction() const { return m_forward; }

private:
    QWidget* CreateSearchPane();
    void FillContents();
    void PlaceOnFirstShow();
    void OpenPage(const QString& file);
    void OnSourceChanged(const QUrl& source);
    void RunSearch();
    void OpenSearchHit(const QListWidgetItem* item);

    ManualSearch m_search;
    QTextBrowser* m_browser;
    QTabWidget* m_tabs;
    QListWidget* m_contents;
    QLineEdit* m_searchField = nullptr;
    QListWidget* m_searchResults = nullptr;
    QLabel* m_searchSummary = nullptr;
    QAction* m_back;
    QAction* m_forward;
};
