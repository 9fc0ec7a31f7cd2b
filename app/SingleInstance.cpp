#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "HandOverChannel.h"

namespace {

constexpr int kConnectTimeoutMs = 2000;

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

// The key's place in the user's runtime folder; empty when there is no such folder (the toolkit
// refuses one that another user owns or may enter).
QString PrivatePath(const QString& key)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(key);
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_socketPath(PrivatePath(key))
{
    if (!m_socketPath.isEmpty()) {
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

bool SingleInstance::Claim(const QString& file)
{
    if (!m_lock || m_lock->TryLock()) {
        return true;
    }
    SendHandOverRequest(m_socketPath, RequestFor(file), kConnectTimeoutMs);
    return false;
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
