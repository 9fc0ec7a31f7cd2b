/*
 * Cuts a committed text to the maximum length and then fills it with trailing "0" up to that
 * length.
 */
#include "HPadEdit.h"

HPadEdit::HPadEdit(QWidget* parent) : HCommitEdit(parent) {}

void HPadEdit::CommitText(const QString& shown)
{
    QString padded = CutToMaxLength(shown);
    const int length = GetFormat().maxLength;
    if (padded.size() < length)
        padded += QString(length - padded.size(), u'0');
    SetText(padded);
}
