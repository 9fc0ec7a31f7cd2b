/*
 * Lays out one row of side-by-side panes, each a stack showing one view at a time, and tracks
 * views by number: each view's pane, its widget, and the view each pane shows. An application-wide
 * event filter watches clicks and focus changes to tell which pane the user moved into, and it
 * signals a change. Keys can move the focus to the next or previous pane.
 */
#include "HSwitchSplitter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStackedWidget>

#include "views/RightHandView.h"

namespace {

// The focus coming back after a menu, the menu bar or a dialog had it is no move of the user's.
bool IsUserActivation(const QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        return true;
    }
    if (event->type() != QEvent::FocusIn) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

HSwitchSplitter::HSwitchSplitter(int columnCount, QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    for (int column = 0; column < columnCount; ++column) {
        auto* pane = new QStackedWidget(this);
        addWidget(pane);
        m_panes[PanePosition(0, column)] = pane;
    }
    setChildrenCollapsible(true);
    // Focus and clicks go to the widget under them, so the pane they fall in is told apart here.
    qApp->installEventFilter(this);
}

bool HSwitchSplitter::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserActivation(event)) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    for (int column = 0; widget && column < count(); ++column) {
        if (widget == this->widget(column) || this->widget(column)->isAncestorOf(widget)) {
            // The signal fires only when the column changes, not on every click inside the same
            // pane.
            if (column != m_activeColumn) {
                m_activeColumn = column;
                emit ActivePaneChanged(column);
            }
            break;
        }
    }
    // The filter only observes: returning false lets every event reach its target.
    return false;
}

int HSwitchSplitter::AddView(int row, int column, const ViewFactory& factory, bool show)
{
    const auto pane = m_panes.find(PanePosition(row, column));
    if (pane == m_panes.end()) {
        // A missing pane, a missing factory or a factory returning null all give -1 and store
        // nothing.
        return -1;
    }
    QWidget* view = factory ? factory(pane->second) : nullptr;
    if (!view) {
        return -1;
    }
    const int viewNumber = m_nextViewNumber++;
    m_viewToPane[viewNumber] = pane->first;
    m_viewToWindow[viewNumber] = view;
    pane->second->addWidget(view);
    // The first view added to a pane is shown even when show is false, so a pane with views always
    // shows one.
    if (show || m_paneToShownView.count(pane->first) == 0) {
        ShowInPane(viewNumber);
    }
    return viewNumber;
}

void HSwitchSplitter::ShowView(int viewNumber)
{
    if (m_viewToWindow.count(viewNumber) == 0) {
        return;
    }
    ShowInPane(viewNumber);
}

void HSwitchSplitter::ShowInPane(int viewNumber)
{
    const int pane = m_viewToPane.at(viewNumber);
    m_paneToShownView[pane] = viewNumber;
    m_panes.at(pane)->setCurrentWidget(m_viewToWindow.at(viewNumber));
}

QWidget* HSwitchSplitter::GetView(int viewNumber) const
{
    const auto found = m_viewToWindow.find(viewNumber);
    return found == m_viewToWindow.end() ? nullptr : found->second;
}

int HSwitchSplitter::ShownViewInPaneOf(int viewNumber) const
{
    const auto pane = m_viewToPane.find(viewNumber);
    if (pane == m_viewToPane.end()) {
        return -1;
    }
    const auto shown = m_paneToShownView.find(pane->second);
    return shown == m_paneToShownView.end() ? -1 : shown->second;
}

void HSwitchSplitter::SendToPaneView(int viewNumber, const std::function<void(RightHandView&)>& handler) const
{
    // The handler gets the view shown in the same pane as viewNumber, which may be a different
    // view. An unknown number yields -1, no widget and no call.
    if (auto* view = qobject_cast<RightHandView*>(GetView(ShownViewInPaneOf(viewNumber)))) {
        handler(*view);
    }
}

void HSwitchSplitter::ActivateNextPane(bool forward)
{
    const int paneCount = count();
    int current = 0;
    while (current < paneCount && !widget(current)->isAncestorOf(QApplication::focusWidget())) {
        ++current;
    }
    // With the focus in no pane, pane 0 is chosen. Backward adds count minus one, so with 3 panes,
    // pane 0 goes back to pane 2.
    const int next = current >= paneCount ? 0 : (current + (forward ? 1 : paneCount - 1)) % paneCount;
    if (auto* pane = qobject_cast<QStackedWidget*>(widget(next)); pane && pane->currentWidget()) {
        QWidget* target = pane->currentWidget();
        // A view that takes no focus hands it to the next widget in the focus chain, but only to
        // one inside the view.
        QWidget* focusable = target->focusPolicy() != Qt::NoFocus ? target : target->nextInFocusChain();
        // A focus moved by a key shows its focus frame at once, as after Tab.
        if (focusable && target->isAncestorOf(focusable)) {
            focusable->setFocus(Qt::ShortcutFocusReason);
        } else {
            target->setFocus(Qt::ShortcutFocusReason);
        }
    }
}
