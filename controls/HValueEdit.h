#pragma once

#include "HEditFormat.h"

#include <QLineEdit>

#include <optional>

// A single-line edit box that filters keystrokes, keeps the typed text apart from its stored value
// and takes the input over only when committed (Enter). A number is shown in its display unit and
// format and clamped to the format's range; a text is cut to the maximum length. Nothing typed is
// ever refused with a message: refused characters are dropped, unreadable numbers become 0.
// Esc puts the last stored display back. The box's own undo and redo keys take back typing only
// while there is typing to take back; otherwise they reach the window.
class HValueEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HValueEdit(QWidget* parent = nullptr);

    void SetFormat(const HEditFormat& format);
    const HEditFormat& GetFormat() const { return m_format; }

    // Stores a value in the stored unit (clamped to the range) and shows it formatted.
    void SetValue(double value);
    double GetValue() const { return m_value; }

    // Stores a text and shows it formatted.
    void SetText(const QString& text);
    const QString& GetRawText() const { return m_rawText; }

    // What the box showed after the last SetValue or SetText.
    const QString& GetDisplayText() const { return m_displayText; }

    // Shows accepted letters in upper case, as the channel number box does.
    void SetUpperCase(bool upperCase) { m_upperCase = upperCase; }

    // Takes over what the user typed, according to the format's kind.
    void Commit();
    // Commits only when the box shows something other than its last stored display, so that a
    // view storing its controls does not lose what was typed but not yet committed.
    void CommitPending();
    // True while the box shows something other than its last stored display.
    bool HasPendingInput() const { return text() != m_displayText; }

signals:
    // The box took over its input (Enter, or a commit asked for); the value may be unchanged.
    void Committed();

protected:
    // The character to insert for a typed one, or nothing when the box's filter refuses it.
    virtual std::optional<QChar> FilterCharacter(QChar typed) const;
    // The number a numeric commit reads from the shown text, in the display unit.
    virtual double ReadNumber(const QString& shown) const;
    // Numeric commit: the number read from the shown text, in the display unit.
    virtual void CommitNumber(double shown);
    // Text commit: the shown text.
    virtual void CommitText(const QString& shown);
    // The shown text cut to the maximum length (the whole text when the length is unlimited).
    QString CutToMaxLength(const QString& text) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InsertFiltered(const QString& typed);
    QString NumberPart(const QString& shown) const;
    void Show(const QString& display);

    HEditFormat m_format;
    double m_value = 0;
    QString m_rawText;
    QString m_displayText;
    bool m_upperCase = false;
};
