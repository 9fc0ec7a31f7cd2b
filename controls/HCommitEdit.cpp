#include "HCommitEdit.h"

#include "CharacterFilter.h"

#include <QFocusEvent>

HCommitEdit::HCommitEdit(QWidget* parent) : HValueEdit(parent) {}

std::optional<QChar> HCommitEdit::FilterCharacter(QChar typed) const
{
    if (GetFormat().filter == CharFilter::DigitsPoint)
        return CharFilter::AcceptsDigitsPoint(typed) ? std::optional<QChar>(typed) : std::nullopt;
    return HValueEdit::FilterCharacter(typed);
}

void HCommitEdit::focusOutEvent(QFocusEvent* event)
{
    // A popup (the box's context menu, an opened menu) holds the focus only while it is open and
    // then gives it back: the box has not been left, and what is being typed stays as it is.
    if (event->reason() != Qt::PopupFocusReason)
        Commit();
    HValueEdit::focusOutEvent(event);
}
