#include "HandOverChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "FileDescriptor.h"
#include "HLogPrint.h"

namespace {

// Longer than any request of a later copy can be (a path, percent-encoded): a peer that sends
// more without ending its line is cut off rather than buffered without end.
constexpr qsizetype kLongestRequest = 64 * 1024;
constexpr int kWaitingPeers = 8;
constexpr int kRetryMs = 10;

// The socket address of path; false when the path does not fit one.
bool AddressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

const sockaddr* AsAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// True once fd is ready for the events, false when the deadline passes first.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// A running copy whose queue of waiting copies is full takes this one as soon as it gets to it.
bool Connect(int fd, const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    while (::connect(fd, AsAddress(address), sizeof address) != 0) {
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            return WaitFor(fd, POLLOUT, deadline) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                error == 0;
        }
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
            return false;
        }
        ::poll(nullptr, 0, kRetryMs);
    }
    return true;
}

// A peer that closed its end makes the write fail, never end the program by a signal.
bool SendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t count = ::send(fd, data.constData() + sent, static_cast<std::size_t>(data.size() - sent),
                                     MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (errno != EINTR && !(errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))) {
            return false;
        }
    }
    return true;
}

// Only a socket is taken away: anything else at the path makes the listening fail.
void RemoveLeftOverSocket(const char* path)
{
    struct stat status {};
    if (::lstat(path, &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::unlink(path);
    }
}

}  // namespace

bool SendHandOverRequest(const QString& path, const QByteArray& line, int timeoutMs)
{
    sockaddr_un address;
    if (!AddressOf(path, address)) {
        return false;
    }
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const QDeadlineTimer deadline(timeoutMs);
    return socket.IsOpen() && Connect(socket.Get(), address, deadline) && SendAll(socket.Get(), line, deadline);
}

HandOverServer::Peer::~Peer()
{
    notifier.reset();
    if (fd >= 0) {
        ::close(fd);
    }
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent) {}

HandOverServer::~HandOverServer()
{
    Close();
}

void HandOverServer::Close()
{
    m_peers.clear();
    if (m_listener >= 0) {
        m_listening.reset();
        ::close(m_listener);
        m_listener = -1;
        // Later copies find no running copy here any more.
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool HandOverServer::Listen(const QString& path)
{
    sockaddr_un address;
    if (m_listener >= 0 || !AddressOf(path, address)) {
        return false;
    }
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    RemoveLeftOverSocket(address.sun_path);
    if (!listener.IsOpen() || ::bind(listener.Get(), AsAddress(address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener.Get(), kWaitingPeers) != 0) {
        HLOG(1, "Later copies cannot reach this one at %s: %s", address.sun_path, std::strerror(errno));
        return false;
    }
    m_path = path;
    m_listener = listener.Release();
    m_listening = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, [this] { AcceptPeers(); });
    return true;
}

void HandOverServer::AcceptPeers()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        Peer& peer = m_peers[fd];
        peer.fd = fd;
        peer.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(peer.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { ReadFrom(fd); });
    }
}

// Takes what the peer sent so far; the peer goes when it closes its end, fails, or sends a line
// longer than any request. The lines are handed on last, as their handling may run an event loop.
void HandOverServer::ReadFrom(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end()) {
        return;
    }
    Peer& peer = found->second;
    QList<QByteArray> lines;
    bool ended = false;
    char buffer[4096];
    while (!ended) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        peer.pending.append(buffer, count);
        for (qsizetype end = peer.pending.indexOf('\n'); end >= 0; end = peer.pending.indexOf('\n')) {
            lines.append(peer.pending.left(end));
            peer.pending.remove(0, end + 1);
        }
        if (peer.pending.size() > kLongestRequest) {
            HLOG(2, "A request longer than %lld bytes ended its connection", static_cast<long long>(kLongestRequest));
            ended = true;
        }
    }
    if (ended) {
        m_peers.erase(found);
    }
    const QPointer<HandOverServer> alive(this);
    for (const QByteArray& line : lines) {
        if (!alive || m_listener < 0) {
            return;
        }
        emit RequestReceived(line);
    }
}
