#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "HLogPrint.h"
#include "HandOverChannel.h"

namespace {

constexpr int kConnectTimeoutMs = 2000;
// How long a later copy waits for a first copy that is still starting to listen.
constexpr int kHandOverWaitMs = 3000;
constexpr int kHandOverRetryMs = 100;

// One request a line: "show", or "open " and the file's path percent-encoded, so that no byte of
// a path can end the line early.
constexpr QByteArrayView kBringForwardRequest = "show";
constexpr QByteArrayView kOpenRequest = "open ";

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
    if (!m_lock || m_lock->TryLock()) {
        return Outcome::First;
    }
    // The first copy listens once its window shows: one that is about to is waited for.
    const QDeadlineTimer deadline(kHandOverWaitMs);
    while (!SendHandOverRequest(m_socketPath, RequestFor(file), kConnectTimeoutMs)) {
        if (deadline.hasExpired()) {
            HLOG(1, "The running copy took no request on %s", qPrintable(m_socketPath));
            return Outcome::NotHandedOver;
        }
        QThread::msleep(kHandOverRetryMs);
    }
    return Outcome::HandedOver;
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
    // We hold the lock, so a socket of the same name can only be left over from a copy that died.
    m_server = new HandOverServer(this);
    if (!m_server->Listen(m_socketPath)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &HandOverServer::RequestReceived, this, &SingleInstance::TakeRequest);
    return true;
}

void SingleInstance::StopListening()
{
    // A request being handled may be what closes the window: the server goes once it is done.
    if (m_server) {
        m_server->Close();
        m_server->deleteLater();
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
