// Two real copies of a program: the second brings the first forward and ends. The test program
// starts itself as those copies (the role is passed in the environment).
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>

#include "CopyOutput.h"
#include "SingleInstance.h"

namespace {

constexpr const char* kRoleVariable = "SINGLE_INSTANCE_ROLE";
constexpr const char* kKeyVariable = "SINGLE_INSTANCE_KEY";
constexpr const char* kFileVariable = "SINGLE_INSTANCE_FILE";

void Say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// A first copy: a minimised window that listens (role "first") or is still starting ("starting").
// It reports each time it is brought forward, starts listening on "listen", and ends on "quit".
int RunFirstCopy(SingleInstance& instance, bool listening)
{
    if (!instance.Claim()) {
        Say("not first");
        return 1;
    }
    QWidget window;
    window.showMinimized();
    int forwards = 0;
    QObject::connect(&instance, &SingleInstance::BroughtForward, [&] {
        ++forwards;
        Say("forward minimized=" + QByteArray::number(window.isMinimized()));
    });
    QObject::connect(&instance, &SingleInstance::FileHandedOver,
                     [](const QString& path) { Say("open " + path.toUtf8().toHex()); });
    if (listening) {
        instance.Listen(&window);
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin) || QByteArray(line).startsWith("quit")) {
            Say("forwards=" + QByteArray::number(forwards));
            QApplication::quit();
        } else {
            instance.Listen(&window);
            Say("listening");
        }
    });
    Say("ready");
    return QApplication::exec();
}

int RunCopy(const QByteArray& role)
{
    SingleInstance instance(qEnvironmentVariable(kKeyVariable));
    if (role == "second") {
        Say(instance.Claim(qEnvironmentVariable(kFileVariable)) ? "first" : "second");
        return 0;
    }
    return RunFirstCopy(instance, role == "first");
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    QString key;

    QProcessEnvironment Environment(const char* role, const QString& file) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRoleVariable, role);
        environment.insert(kKeyVariable, key);
        environment.insert(kFileVariable, file);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    void Start(QProcess& process, const char* role, const QString& file = {}) const
    {
        process.setProcessEnvironment(Environment(role, file));
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForStarted());
    }

    QByteArray RunSecondCopy(const QString& file = {}) const
    {
        QProcess second;
        Start(second, "second", file);
        second.waitForFinished(30000);
        return second.readAllStandardOutput().trimmed();
    }

    static void Quit(QProcess& first)
    {
        first.write("quit\n");
        first.waitForFinished(30000);
    }

private slots:
    void init() { key = SingleInstance::KeyFor("velmor-test", home.path() + "/" + QTest::currentTestFunction()); }

    void secondCopyRestoresTheFirstAndEnds()
    {
        QProcess first;
        Start(first, "first");
        QCOMPARE(NextLine(first), QByteArray("ready"));

        QCOMPARE(RunSecondCopy(), QByteArray("second"));

        QCOMPARE(NextLine(first), QByteArray("forward minimized=0"));
        Quit(first);
        QCOMPARE(NextLine(first), QByteArray("forwards=1"));
    }

    // The name has blanks, a percent sign, a letter beyond ASCII and a line break: none of them may
    // end or change the request on its way.
    void secondCopyHandsItsFileToTheFirst()
    {
        QProcess first;
        Start(first, "first");
        QCOMPARE(NextLine(first), QByteArray("ready"));
        const QString file = QStringLiteral("/media/card/from the desktop 100% Kühn\nA.vlm");

        QCOMPARE(RunSecondCopy(file), QByteArray("second"));

        QCOMPARE(NextLine(first), QByteArray("forward minimized=0"));
        QCOMPARE(NextLine(first), "open " + file.toUtf8().toHex());
        Quit(first);
        QCOMPARE(NextLine(first), QByteArray("forwards=1"));
    }

    void secondCopyEndsQuietlyWhileTheFirstIsStarting()
    {
        QProcess first;
        Start(first, "starting");
        QCOMPARE(NextLine(first), QByteArray("ready"));

        QCOMPARE(RunSecondCopy(), QByteArray("second"));

        first.write("listen\n");
        QCOMPARE(NextLine(first), QByteArray("listening"));
        Quit(first);
        QCOMPARE(NextLine(first), QByteArray("forwards=0"));
    }

    // A lock another user planted in the shared temporary folder, held by a live process, used to
    // end every start. The lock and the socket now live in the user's own runtime folder.
    void aLockPlantedInTheSharedTemporaryFolderStopsNothing()
    {
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QLockFile planted(QDir(QDir::tempPath()).filePath(key + ".lock"));
        QVERIFY(planted.tryLock(0));
        QWidget window;

        SingleInstance instance(key);
        const bool first = instance.Claim();
        const bool listening = instance.Listen(&window);

        QVERIFY(first);
        QVERIFY(listening);
        QVERIFY(QFileInfo::exists(runtime.filePath(key + ".lock")));
        QVERIFY(QFileInfo::exists(runtime.filePath(key)));
        instance.StopListening();
        if (runtimeBefore.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        }
    }

    // However the first copy ends, even killed, the place is free at once: no lock is left behind.
    void aKilledFirstCopyLeavesThePlaceFree()
    {
        QProcess first;
        Start(first, "first");
        QCOMPARE(NextLine(first), QByteArray("ready"));
        first.kill();
        QVERIFY(first.waitForFinished(30000));

        QCOMPARE(RunSecondCopy(), QByteArray("first"));
    }

    void theFirstCopysEndFreesThePlace()
    {
        QProcess first;
        Start(first, "first");
        QCOMPARE(NextLine(first), QByteArray("ready"));
        Quit(first);

        QCOMPARE(RunSecondCopy(), QByteArray("first"));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QByteArray role = qgetenv(kRoleVariable);
    if (!role.isEmpty()) {
        return RunCopy(role);
    }
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
