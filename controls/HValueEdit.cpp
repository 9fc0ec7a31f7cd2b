/*
 * A line edit that keeps its stored value apart from the typed text. Typed characters pass through
 * the virtual FilterCharacter. Commit sends the text to CommitText or, via ReadNumber, to
 * CommitNumber; both end in SetText or SetValue. Those go through Show, which records
 * m_displayText. HasPendingInput compares the current text with m_displayText, and that comparison
 * drives Esc, the undo and redo routing, and CommitPending. Subclasses replace the filter, reading
 * and commit steps.
 */
#include "HValueEdit.h"

#include "CharacterFilter.h"
#include "EditAdjustment.h"
#include "ValueText.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// QLineEdit's own default limit; a format's maximum length of 0 means no limit of its own.
constexpr int kUnlimitedLength = 32767;

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsUndoOrRedo(QKeyEvent* event)
{
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

}  // namespace

HValueEdit::HValueEdit(QWidget* parent) : QLineEdit(parent) {}

void HValueEdit::SetFormat(const HEditFormat& format)
{
    m_format = format;
    // A length of 0 falls back to QLineEdit's own default limit.
    setMaxLength(format.maxLength > 0 ? format.maxLength : kUnlimitedLength);
}

void HValueEdit::SetValue(double value)
{
    // Both bounds 0 mean no clamp. Taking the larger of the two keeps the clamp's bounds ordered:
    // with a minimum of 10 and a maximum of 5, every value becomes 10.
    if (m_format.minimum != 0 || m_format.maximum != 0)
        value = std::clamp(value, m_format.minimum, std::max(m_format.minimum, m_format.maximum));
    m_value = value;
    const double shown = EditAdjustment::ToDisplay(value, m_format);
    // Kinds other than Real show only the integer part: an Integer with Divide by 1000 shows 1500
    // as 1.
    const double formatted = m_format.kind == HEditFormat::Real ? shown : std::trunc(shown);
    Show(ValueText::FormatNumber(m_format.displayFormat, formatted) + m_format.unitSuffix);
}

void HValueEdit::SetText(const QString& text)
{
    // m_rawText keeps the text as given, before formatting and suffix.
    m_rawText = text;
    QString display = ValueText::FormatText(m_format.displayFormat, text);
    if (m_format.kind != HEditFormat::Text)
        display += m_format.unitSuffix;
    // Trailing spaces, for example from a padded display format, are chopped from what is shown.
    while (!display.isEmpty() && display.back().isSpace())
        display.chop(1);
    Show(display);
}

void HValueEdit::Commit()
{
    if (m_format.kind == HEditFormat::Text)
        CommitText(text());
    else
        CommitNumber(ReadNumber(text()));
    // Emitted after every commit, even when the stored value did not change.
    emit Committed();
}

void HValueEdit::CommitPending()
{
    if (HasPendingInput())
        Commit();
}

std::optional<QChar> HValueEdit::FilterCharacter(QChar typed) const
{
    if (CharFilter::AcceptsBasic(m_format.filter, m_format.kind, typed))
        return typed;
    return std::nullopt;
}

double HValueEdit::ReadNumber(const QString& shown) const
{
    // Unreadable text gives 0, as LeadingNumber reads only the number at its start.
    return ValueText::LeadingNumber(NumberPart(shown));
}

void HValueEdit::CommitNumber(double shown)
{
    SetValue(EditAdjustment::ToStoredTruncated(shown, m_format));
}

void HValueEdit::CommitText(const QString& shown)
{
    SetText(CutToMaxLength(shown));
}

QString HValueEdit::CutToMaxLength(const QString& text) const
{
    return m_format.maxLength > 0 ? text.left(m_format.maxLength) : text;
}

bool HValueEdit::event(QEvent* event)
{
    // Enter and Esc belong to the box even where a window defines them as shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (IsEnter(key) || key == Qt::Key_Escape) {
            // Accepting ShortcutOverride makes Qt deliver the key to keyPressEvent instead of
            // firing a window's shortcut.
            event->accept();
            return true;
        }
        // Ignoring the override with nothing pending lets the window's undo or redo shortcut fire;
        // with pending typing, QLineEdit takes the key itself.
        if (IsUndoOrRedo(keyEvent) && !HasPendingInput()) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HValueEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsEnter(key)) {
        Commit();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Consumed here so that a dialog around the box does not take Esc as "close".
        setText(m_displayText);
        event->accept();
        return;
    }
    // Editing keys, Ctrl combinations such as paste, and keys without printable text go straight
    // to QLineEdit, unfiltered.
    const bool bypassesFilter = key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        event->modifiers().testFlag(Qt::ControlModifier) || event->text().isEmpty() || !event->text().front().isPrint();
    if (bypassesFilter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    InsertFiltered(event->text());
    event->accept();
}

void HValueEdit::InsertFiltered(const QString& typed)
{
    QString accepted;
    for (const QChar c : typed) {
        if (const std::optional<QChar> kept = FilterCharacter(c))
            accepted += m_upperCase ? kept->toUpper() : *kept;
    }
    if (!accepted.isEmpty())
        insert(accepted);
}

QString HValueEdit::NumberPart(const QString& shown) const
{
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The number ends at the first character that occurs anywhere in unitSuffix: with " MHz",
        // "145.500 MHz" gives "145.500". An empty suffix keeps the whole text.
        if (m_format.unitSuffix.contains(shown[i]))
            return shown.left(i);
    }
    return shown;
}

void HValueEdit::Show(const QString& display)
{
    m_displayText = display;
    setText(display);
}
