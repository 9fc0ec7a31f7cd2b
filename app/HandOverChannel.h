#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

// The local socket by which a later copy of the program reaches the running one: the later copy
// writes request lines into it, the running one listens and takes them. Plain POSIX sockets under
// the event loop's notifiers, so that the first window waits for no network library to load.

// Writes the request line into the socket at path: true once it is written whole, false when no
// copy listens there or none takes it within the time.
bool SendHandOverRequest(const QString& path, const QByteArray& line, int timeoutMs);

// The running copy's end: it listens on the socket and hands on each line it receives.
class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens on a socket at path that only this user may reach, in place of one that a copy that
    // died left there. False when it cannot.
    bool Listen(const QString& path);
    // Stops listening and takes the socket away; no request is handed on after it.
    void Close();

signals:
    // One request, without its line end.
    void RequestReceived(const QByteArray& line);

private:
    // A later copy that is writing to this one.
    struct Peer {
        Peer() = default;
        Peer(const Peer&) = delete;
        Peer& operator=(const Peer&) = delete;
        ~Peer();

        int fd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray pending;  // what came after the last line end
    };

    void AcceptPeers();
    void ReadFrom(int fd);

    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    QString m_path;
    std::map<int, Peer> m_peers;
};
