#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Opens the files that later copies of the program hand over, one at a time, and only while the
// program waits for the user at its main window. A hand-over also arrives during a transfer, a
// message box, a dialog or another open, whose event loops run inside the main one; opening a
// file then would pull the document away from under them, so the file waits until they are done.
class HandedFileOpener : public QObject {
    Q_OBJECT

public:
    using OpenFunction = std::function<void(const QString& path)>;

    explicit HandedFileOpener(OpenFunction open, QObject* parent = nullptr);

    void Add(const QString& path);

private:
    void OpenNext();

    OpenFunction m_open;
    QStringList m_waiting;
    QTimer m_timer;
};
