#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "InstanceLock.h"

class HandOverServer;
class QWidget;

// Makes sure only one copy of the program runs per program directory. The first copy holds a lock
// file; once its main window is shown it also listens on a local socket, which is the mark a later
// copy looks for. A later copy asks the first one, through that socket, to restore its window if
// minimised and bring it forward, and hands it the file it was started with; then it ends. If the
// first copy is still starting (not yet listening), the later copy just ends.
//
// Both live in the user's runtime folder (XDG_RUNTIME_DIR, or the private folder the toolkit makes
// under the temporary folder when that is unset), which no other user may enter: in a shared
// folder another user could plant a lock that ends the program at every start.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The key names the lock and the socket; see KeyFor.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The key for an executable name and a program directory.
    static QString KeyFor(const QString& executableName, const QString& programDirectory);

    // True for the first copy. A later copy asks the first one to come forward, and to open `file`
    // (an absolute path) when one is named, and gets false. Without a private folder the program
    // runs unguarded rather than not at all: true.
    bool Claim(const QString& file = {});

    // Sets the mark: from now on later copies bring this window forward.
    bool Listen(QWidget* window);

    // Removes the mark (the frame does this when it is destroyed).
    void StopListening();

signals:
    void BroughtForward();
    // A later copy was started with this file; it comes after BroughtForward.
    void FileHandedOver(const QString& path);

private:
    void TakeRequest(const QByteArray& line);
    void BringForward();

    QString m_socketPath;  // empty without a private folder
    std::optional<InstanceLock> m_lock;
    HandOverServer* m_server = nullptr;
    QPointer<QWidget> m_window;
};
