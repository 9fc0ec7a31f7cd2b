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
// minimised and bring it forward, and hands it the file it was started with; then it ends. A first
// copy that is still starting (not yet listening) is waited for a moment.
//
// Both live in the user's runtime folder (XDG_RUNTIME_DIR, or the folder runtime-USER that the
// toolkit makes under the temporary folder when that is unset), which must belong to the user and be
// closed to everyone else (mode 0700): in a shared folder another user could plant a lock that ends
// the program at every start, or hand it files. Without such a folder, or when the socket's path
// there is longer than a local socket's may be, the program runs unguarded: every copy runs.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,          // this copy runs (the first one, or one that runs unguarded)
        HandedOver,     // the first copy was asked to come forward, and to open the file
        NotHandedOver,  // a first copy holds the lock but took no request within the wait
    };

    // The key names the lock and the socket; see KeyFor.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The key for an executable name and a program directory.
    static QString KeyFor(const QString& executableName, const QString& programDirectory);

    // Whether this copy runs, or a first copy was asked to come forward and to open `file` (an
    // absolute path) when one is named.
    Outcome Claim(const QString& file = {});

    // Why the program runs unguarded, for the user; empty when it is guarded.
    const QString& UnguardedReason() const { return m_unguardedReason; }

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

    QString m_socketPath;  // empty when unguarded
    QString m_unguardedReason;
    std::optional<InstanceLock> m_lock;
    HandOverServer* m_server = nullptr;
    QPointer<QWidget> m_window;
};
