// The local socket between two copies of the program: lines arrive whole whatever pieces they
// come in, the socket is the user's alone, a socket left over is replaced but nothing else is, a
// peer that never ends its line is cut off, and a later copy that finds no running one gives up.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "HandOverChannel.h"

namespace {

constexpr int kTimeoutMs = 2000;

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

// A later copy's end, written by hand: connected to path, or -1.
int ConnectTo(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Write(int fd, const QByteArray& bytes)
{
    return ::send(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

QList<QByteArray> Lines(const QSignalSpy& spy)
{
    QList<QByteArray> lines;
    for (const QList<QVariant>& arguments : spy) {
        lines.append(arguments.value(0).toByteArray());
    }
    return lines;
}

}  // namespace

class HandOverChannelTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;  // made for this user alone, as the runtime folder is
    QString path;

private slots:
    void init() { path = folder.filePath(QStringLiteral("velmor-%1").arg(QTest::currentTestFunction())); }

    void linesArriveWholeWhateverPiecesTheyComeIn()
    {
        HandOverServer server;
        QVERIFY(server.Listen(path));
        QSignalSpy received(&server, &HandOverServer::RequestReceived);
        const int peer = ConnectTo(path);
        QVERIFY(peer >= 0);
        QVERIFY(Write(peer, "open %2Fboat"));
        QTest::qWait(50);
        QVERIFY(Write(peer, ".vlm\nsh"));
        QVERIFY(Write(peer, "ow\nshow\n"));
        QTRY_COMPARE(Lines(received), (QList<QByteArray>{"open %2Fboat.vlm", "show", "show"}));
        ::close(peer);

        QVERIFY(SendHandOverRequest(path, "show\n", kTimeoutMs));
        QTRY_COMPARE(received.size(), 4);
    }

    void theSocketIsTheUsersAlone()
    {
        HandOverServer server;
        QVERIFY(server.Listen(path));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, static_cast<mode_t>(0600));
    }

    // A copy that died leaves its socket; a file of any other kind is left alone and no copy listens.
    void aLeftOverSocketIsReplacedButNothingElse()
    {
        {
            const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = AddressOf(path);
            QCOMPARE(::bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(dead);
        }
        HandOverServer server;
        QVERIFY(server.Listen(path));
        QVERIFY(SendHandOverRequest(path, "show\n", kTimeoutMs));

        const QString file = path + QStringLiteral(".file");
        QFile planted(file);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("keep");
        planted.close();
        HandOverServer other;
        QVERIFY(!other.Listen(file));
        QVERIFY(planted.open(QIODevice::ReadOnly));
        QCOMPARE(planted.readAll(), QByteArray("keep"));
    }

    // A peer that sends more than any request without ending its line is cut off; the others
    // are still heard.
    void aLineLongerThanAnyRequestEndsItsConnection()
    {
        HandOverServer server;
        QVERIFY(server.Listen(path));
        QSignalSpy received(&server, &HandOverServer::RequestReceived);
        const int peer = ConnectTo(path);
        QVERIFY(peer >= 0);
        const QByteArray endless(16 * 1024, 'x');
        bool cutOff = false;
        for (int i = 0; i < 64 && !cutOff; ++i) {
            cutOff = !Write(peer, endless);
            QTest::qWait(5);
        }
        QVERIFY(cutOff);
        ::close(peer);
        QVERIFY(SendHandOverRequest(path, "show\n", kTimeoutMs));
        QTRY_COMPARE(Lines(received), QList<QByteArray>{"show"});
    }

    void aLaterCopyFindingNoRunningOneGivesUp()
    {
        QVERIFY(!SendHandOverRequest(path, "show\n", kTimeoutMs));
        QVERIFY(!SendHandOverRequest(QString(200, QLatin1Char('x')), "show\n", kTimeoutMs));  // too long a path
        HandOverServer server;
        QVERIFY(server.Listen(path));
        server.Close();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!SendHandOverRequest(path, "show\n", kTimeoutMs));
    }
};

QTEST_MAIN(HandOverChannelTest)
#include "HandOverChannelTest.moc"
