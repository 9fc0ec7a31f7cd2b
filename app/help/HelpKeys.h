#pragma once

#include <QObject>

class QWidget;

// The dynamic property by which a widget carries its help context id.
inline constexpr const char* kHelpContextProperty = "helpContextId";

void SetHelpContext(QWidget* widget, int contextId);

// What F1 asks for: the help context of the widget, or else of the nearest widget around it that
// has one, out through the windows that hold it up to the main window; 0 when none has. A
// widget's context is the one set for it, or for an editable control of a view the context of its
// dialog control id.
int HelpContextOf(const QWidget* widget);

// The help key of the whole program, installed on the application: F1 asks for the help of the
// widget that has the keyboard focus, in whichever window; Shift+F1 is discarded and does
// nothing. No shortcut and no widget sees either.
class HelpKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
