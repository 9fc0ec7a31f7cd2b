#include "HCommitEdit.h"

#include "CharacterFilter.h"

HCommitEdit::HCommitEdit(QWidget* parent) : HValueEdit(parent) {}

std::optional<QChar> HCommitEdit::FilterCharacter(QChar typed) const
{
    if (GetFormat().filter == CharFilter::DigitsPoint)
        return CharFilter::AcceptsDigitsPoint(typed) ? std::optional<QChar>(typed) : std::nullopt;
    return HValueEdit::FilterCharacter(typed);
}

void HCommitEdit::focusOutEvent(QFocusEvent* event)
{
    Commit();
    HValueEdit::focusOutEvent(event);
}
