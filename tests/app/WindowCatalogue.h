#pragma once

// Every window a user can meet: the main window with each kind of right-hand view, the dialogs,
// the communication dialog and a few message boxes. Each is shown, laid out, handed to the visitor
// and closed again, so that checks of all windows need not know how each one is made.

#include <QString>

#include <functional>

class QWidget;

// windowName says which window it is and, for the main window, which tree item it shows.
using WindowVisitor = std::function<void(const QString& windowName, QWidget& window)>;

void VisitEveryWindow(const WindowVisitor& visit);
