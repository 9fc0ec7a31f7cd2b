#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "HLogPrint.h"

namespace {

constexpr int kConnectTimeoutMs = 2000;
// How long a later copy waits for a first copy that is still starting to listen.
constexpr int kHandOverWaitMs = 3000;
constexpr int kHandOverRetryMs = 100;

// One request a line: "show", or "open " and the file's path percent-encoded, so that no byte of
// a path can end the line early.
constexpr QByteArrayView kBringForwardRequest = "show";
constexpr QByteArrayView kOpenRequest = "open ";
// Longer than any request of a later copy can be (a path, percent-encoded): a peer that sends more
// without ending its line is cut off rather than buffered without end.
constexpr qint64 kLongestRequest = 64 * 1024;

QByteArray RequestFor(const QString& file)
{
    const QByteArray request = file.isEmpty() ? kBringForwardRequest.toByteArray()
                                              : kOpenRequest.toByteArray() + QUrl::toPercentEncoding(file);
    return request + '\n';
}

// A folder that is the user's and nobody else's: owned by the user, mode 0700, and no link.
bool IsPrivateFolder(const QString& folder)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & 07777) == S_IRWXU;
}

// Where the toolkit looks when XDG_RUNTIME_DIR is unset or unusable.
QString FallbackRuntimeFolder()
{
    const passwd* user = ::getpwuid(::geteuid());
    const QString name = user ? QFile::decodeName(user->pw_name) : QString::number(::geteuid());
    return QDir(QDir::tempPath()).filePath(QStringLiteral("runtime-") + name);
}

bool FitsLocalSocket(const QString& path)
{
    return QFile::encodeName(path).size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    // The toolkit gives no folder when it finds none that is private; the check here holds whatever
    // the toolkit's version does.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(key);
    if (folder.isEmpty() || !IsPrivateFolder(folder)) {
        m_unguardedReason = tr("No private runtime folder: XDG_RUNTIME_DIR, or else %1, must be a folder of yours "
                               "that no one else may enter (mode 0700).")
                                .arg(FallbackRuntimeFolder());
    } else if (!FitsLocalSocket(path)) {
        m_unguardedReason = tr("The runtime folder's path is too long for a local socket: %1").arg(folder);
    } else {
        m_socketPath = path;
        m_lock.emplace(m_socketPath + QStringLiteral(".lock"));
    }
}

SingleInstance::~SingleInstance()
{
    StopListening();
}

QString SingleInstance::KeyFor(const QString& executableName, const QString& programDirectory)
{
    const QByteArray digest =
        QCryptographicHash::hash(programDirectory.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return executableName + QLatin1Char('-') + QString::fromLatin1(digest);
}

SingleInstance::Outcome SingleInstance::Claim(const QString& file)
{
    // A lock left by a copy that died is taken over, since its process no longer exists.
    if (!m_lock || m_lock->tryLock(0)) {
        return Outcome::First;
    }
    // The first copy listens once its window shows: one that is about to is waited for.
    const QDeadlineTimer deadline(kHandOverWaitMs);
    while (!HandOver(file)) {
        if (deadline.hasExpired()) {
            HLOG(1, "The running copy took no request on %s", qPrintable(m_socketPath));
            return Outcome::NotHandedOver;
        }
        QThread::msleep(kHandOverRetryMs);
    }
    return Outcome::HandedOver;
}

bool SingleInstance::HandOver(const QString& file) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return false;
    }
    socket.write(RequestFor(file));
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

bool SingleInstance::Listen(QWidget* window)
{
    m_window = window;
    if (m_server) {
        return true;
    }
    if (m_socketPath.isEmpty()) {
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of the same name can only be left over from a copy that died.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath)) {
        HLOG(1, "Later copies cannot reach this one: %s", qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->setReadBufferSize(kLongestRequest);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { TakeRequests(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

void SingleInstance::TakeRequests(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        TakeRequest(socket->readLine().chopped(1));
    }
    if (socket->bytesAvailable() >= kLongestRequest) {
        HLOG(2, "A request longer than %lld bytes ended its connection", static_cast<long long>(kLongestRequest));
        socket->abort();
    }
}

void SingleInstance::StopListening()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

void SingleInstance::TakeRequest(const QByteArray& line)
{
    if (line == kBringForwardRequest) {
        BringForward();
    } else if (line.startsWith(kOpenRequest)) {
        BringForward();
        emit FileHandedOver(QUrl::fromPercentEncoding(line.mid(kOpenRequest.size())));
    }
}

void SingleInstance::BringForward()
{
    if (!m_window) {
        return;
    }
    if (m_window->isMinimized()) {
        m_window->showNormal();
    }
    m_window->raise();
    m_window->activateWindow();
    if (QWidget* popup = QApplication::activeModalWidget()) {
        popup->raise();
        popup->activateWindow();
    }
    emit BroughtForward();
}
