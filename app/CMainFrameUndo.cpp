// Undo and Redo: the frame records every edit a view reports as one step of the edit history, and
// takes steps back and does them again.
//
// A step is taken where every store of the shown view passes (StoreShownView): the image as a save
// would write it is compared with the image as it last stood, whether the view keeps its edits in
// the document's parameter objects or encodes them into the image at once. A store that changes
// nothing, or that the view refused, leaves the image as it stood and records nothing.
#include "CMainFrame.h"

#include <QAction>
#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include "AppState.h"
#include "CommandIds.h"
#include "HLeftTreeView.h"
#include "HSwitchSplitter.h"
#include "ImageModel.h"
#include "views/HChannelsView.h"
#include "views/RightHandView.h"

namespace {

// The events by which the user makes an edit.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace

void CMainFrame::OnDocumentReplaced()
{
    m_pendingEdit.reset();
    m_editContinues = false;
    m_history.Reset(m_context.model.EncodedImage());
    UpdateEditActions();
}

// The view's own handling of the edit has run; the store follows once the event that made the
// edit is done, so that a commit reported from inside a store never stores again.
void CMainFrame::OnSettingEdited(const RightHandView& view, const QWidget* control)
{
    // The views reload while a picture is restored; a box that loses the focus then commits what
    // it was just given, which is no edit of the user's.
    if (m_restoring) {
        return;
    }
    if (!m_pendingEdit) {
        UndoPlace place{m_currentItem, 0, RightHandView::ControlIdOf(control)};
        for (const ViewRegistration& registration : m_context.views) {
            if (MadeView(registration.kind) == &view) {
                place.view = static_cast<int>(registration.kind);
            }
        }
        m_pendingEdit = UndoStepInfo{view.SettingName(control).toStdString(), place};
    }
    UpdateEditActions();
    QTimer::singleShot(0, this, [this] {
        if (m_pendingEdit && !IsEditingBlocked()) {
            StoreShownView(false);
        }
    });
}

// The store of an edit may wait for the event that made it to end, but no longer than the next
// input: events can come in one go without the store's turn in between, and the next may make the
// next edit (the press of a click commits the edit box it takes the focus from, its release ticks
// the box it lands on). Each edit is then a step of its own.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pendingEdit && IsUserInput(event->type())) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && widget->window() == this && !IsEditingBlocked()) {
            StoreShownView(false);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::StoreShownView(bool leaving)
{
    m_splitter->SendToPaneView(m_viewNumbers[static_cast<std::size_t>(ViewKind::General)],
                               [](RightHandView& shown) { shown.OnViewStore(); });
    RecordPendingEdit();
    if (leaving) {
        m_editContinues = false;
    }
}

void CMainFrame::RecordPendingEdit()
{
    if (!m_pendingEdit || IsEditingBlocked()) {
        return;
    }
    UndoStepInfo edit = std::move(*m_pendingEdit);
    m_pendingEdit.reset();
    const RadioImage picture = m_context.model.EncodedImage();
    if (m_editContinues) {
        m_history.RecordContinuation(picture, std::move(edit));
    } else {
        m_history.Record(picture, std::move(edit));
    }
    m_editContinues = true;
    UpdateEditActions();
}

void CMainFrame::OnEditUndo()
{
    MoveThroughHistory(false);
}

void CMainFrame::OnEditRedo()
{
    MoveThroughHistory(true);
}

// What the shown view holds is stored first, so that an edit not yet stored is the one taken back.
void CMainFrame::MoveThroughHistory(bool forward)
{
    if (IsEditingBlocked()) {
        return;
    }
    StoreShownView(true);
    if (forward ? !m_history.CanRedo() : !m_history.CanUndo()) {
        return;
    }
    const UndoPlace place = (forward ? m_history.NextRedo() : m_history.NextUndo()).place;
    const RadioImage current = m_context.model.EncodedImage();
    const RadioImage picture = forward ? m_history.Redo(current) : m_history.Undo(current);
    RestorePicture(picture, place);
}

// The image changes as a whole, as after a load: the parameter objects are decoded, the tree is
// rebuilt and every view reloads; then the place of the change is shown with its control focused.
void CMainFrame::RestorePicture(const RadioImage& picture, const UndoPlace& place)
{
    const QScopedValueRollback restoring(m_restoring, true);
    m_context.model.Image() = picture;
    m_context.model.DecodeAllParams();
    UpdateAllViews();
    if (m_treeView && m_treeView->FindItem(place.navItemId)) {
        m_treeView->SelectItem(place.navItemId);
    } else {
        ShowItem(place.navItemId);
    }
    if (place.view >= 0 && place.view < kViewKindCount) {
        if (RightHandView* view = View(static_cast<ViewKind>(place.view))) {
            if (QWidget* control = view->EditableControl(place.controlId)) {
                control->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    UpdateEditActions();
}

// No edit is taken back or done again while a transfer runs or the report prints.
bool CMainFrame::IsEditingBlocked() const
{
    return m_transferRunning || m_context.state.printInProgress;
}

void CMainFrame::UpdateEditActions()
{
    QAction* undo = Action(CommandId::EditUndo);
    QAction* redo = Action(CommandId::EditRedo);
    if (!undo || !redo) {
        return;
    }
    const bool blocked = IsEditingBlocked();
    QString undoName;
    if (m_pendingEdit) {
        undoName = QString::fromStdString(m_pendingEdit->label);
    } else if (m_history.CanUndo()) {
        undoName = QString::fromStdString(m_history.NextUndo().label);
    }
    const bool canUndo = m_pendingEdit || m_history.CanUndo();
    const bool canRedo = !m_pendingEdit && m_history.CanRedo();
    const QString redoName = canRedo ? QString::fromStdString(m_history.NextRedo().label) : QString();

    const auto describe = [](QAction* action, const QString& shown, bool enabled) {
        action->setText(u'&' + QString(shown).replace(u'&', QStringLiteral("&&")));
        action->setToolTip(shown);
        action->setEnabled(enabled);
    };
    describe(undo, undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName), canUndo && !blocked);
    describe(redo, redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName), canRedo && !blocked);
    if (QAction* change = Action(CommandId::EditChangeChannels)) {
        const HChannelsView* grid = ShownChannelsGrid();
        change->setEnabled(!blocked && grid && !grid->SelectedEntries().empty());
    }
}

// A modal window (a message box, the communication dialog, a print dialog) blocks the frame; what
// it started may have begun or ended a transfer or a print, so the actions are renewed once it has
// returned.
bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        QTimer::singleShot(0, this, [this] { UpdateEditActions(); });
    }
    return QMainWindow::event(event);
}
