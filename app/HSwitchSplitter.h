#pragma once

#include <QSplitter>

#include <functional>
#include <map>

class QStackedWidget;
class RightHandView;

// A splitter of one row and several columns whose panes each keep any number of views, of which
// one is shown. A hidden view stays alive with its state.
class HSwitchSplitter : public QSplitter {
    Q_OBJECT

public:
    using ViewFactory = std::function<QWidget*(QWidget* parent)>;

    explicit HSwitchSplitter(int columnCount, QWidget* parent = nullptr);

    // Creates a view in the pane and shows it, or with `show` false keeps it hidden until ShowView
    // unless the pane shows no view yet. Returns its view number (from 1 upwards), or -1 when the
    // factory made no view; the pane then keeps the view it showed.
    int AddView(int row, int column, const ViewFactory& factory, bool show = true);

    // Shows the numbered view in its pane, hiding the one there; an unknown number does nothing.
    void ShowView(int viewNumber);

    // The numbered view, or null.
    QWidget* GetView(int viewNumber) const;

    // Calls the handler with the view that currently occupies the pane of the numbered view, when
    // that view is a right-hand view; nothing happens when the pane is empty.
    void SendToPaneView(int viewNumber, const std::function<void(RightHandView&)>& handler) const;

    // The view number shown in the pane of the numbered view; -1 when none.
    int ShownViewInPaneOf(int viewNumber) const;

    // Moves the keyboard focus to the next (or previous) pane.
    void ActivateNextPane(bool forward);

    // The column of the pane the user last worked in: the one that last took the keyboard focus
    // or a mouse click. The first pane is the active one until then.
    int ActiveColumn() const { return m_activeColumn; }

signals:
    void ActivePaneChanged(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A pane position: the row in the low 16 bits, the column in the high 16 bits.
    static int PanePosition(int row, int column) { return (column << 16) | (row & 0xFFFF); }
    void ShowInPane(int viewNumber);

    int m_nextViewNumber = 1;
    std::map<int, int> m_viewToPane;
    std::map<int, int> m_paneToShownView;
    std::map<int, QWidget*> m_viewToWindow;
    std::map<int, QStackedWidget*> m_panes;
    int m_activeColumn = 0;
};
