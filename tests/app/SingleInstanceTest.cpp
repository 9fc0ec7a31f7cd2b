// Two real copies of a program: the second brings the first forward and ends. The test program
// starts itself as those copies (the role is passed in the environment). And what the first copy
// takes, and where the two find each other.
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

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
    if (instance.Claim() != SingleInstance::Outcome::First) {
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
        switch (instance.Claim(qEnvironmentVariable(kFileVariable))) {
        case SingleInstance::Outcome::First:
            Say("first");
            break;
        case SingleInstance::Outcome::HandedOver:
            Say("handed over");
            break;
        case SingleInstance::Outcome::NotHandedOver:
            Say("not handed over");
            break;
        }
        return 0;
    }
    return RunFirstCopy(instance, role == "first");
}

// Sets an environment variable (or unsets it, for a null value) while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : m_name(name), m_before(qgetenv(name)) { Set(value); }
    ~ScopedVariable() { Set(m_before); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const QByteArray& value)
    {
        if (value.isNull()) {
            qunsetenv(m_name);
        } else {
            qputenv(m_name, value);
        }
    }

    const char* m_name;
    QByteArray m_before;
};

constexpr QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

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

        QCOMPARE(RunSecondCopy(), QByteArray("handed over"));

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

        QCOMPARE(RunSecondCopy(file), QByteArray("handed over"));

        QCOMPARE(NextLine(first), QByteArray("forward minimized=0"));
        QCOMPARE(NextLine(first), "open " + file.toUtf8().toHex());
        Quit(first);
        QCOMPARE(NextLine(first), QByteArray("forwards=1"));
    }

    // A first copy that does not listen within the wait is not reached; one that starts
    // listening within it takes the request.
    void secondCopyWaitsAMomentForAFirstCopyThatIsStarting()
    {
        QProcess first;
        Start(first, "starting");
        QCOMPARE(NextLine(first), QByteArray("ready"));

        QCOMPARE(RunSecondCopy(QStringLiteral("/tmp/a.vlm")), QByteArray("not handed over"));

        QProcess second;
        Start(second, "second", QStringLiteral("/tmp/b.vlm"));
        QTest::qWait(500);
        first.write("listen\n");
        QCOMPARE(NextLine(first), QByteArray("listening"));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("handed over"));
        QCOMPARE(NextLine(first), QByteArray("forward minimized=0"));
        QCOMPARE(NextLine(first), "open " + QByteArray("/tmp/b.vlm").toHex());
        Quit(first);
        QCOMPARE(NextLine(first), QByteArray("forwards=1"));
    }

    // Without XDG_RUNTIME_DIR the folder runtime-USER in the temporary folder is used only while
    // it is the user's and closed to others; else every copy runs, and says why.
    void anOpenFallbackFolderLeavesTheProgramUnguarded()
    {
        QTemporaryDir temporary;
        const ScopedVariable runtime("XDG_RUNTIME_DIR", QByteArray());
        const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
        const QString fallback = temporary.filePath(QStringLiteral("runtime-") +
                                                    QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        QVERIFY(QDir().mkpath(fallback));

        QFile::setPermissions(fallback,
                              kPrivateFolder | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        SingleInstance unguarded(key);
        SingleInstance another(key);
        QCOMPARE(unguarded.Claim(), SingleInstance::Outcome::First);
        QCOMPARE(another.Claim(), SingleInstance::Outcome::First);
        QVERIFY2(unguarded.UnguardedReason().contains(fallback), qPrintable(unguarded.UnguardedReason()));
        QVERIFY(QDir(fallback).isEmpty());

        QFile::setPermissions(fallback, kPrivateFolder);
        SingleInstance guarded(key);
        QCOMPARE(guarded.Claim(), SingleInstance::Outcome::First);
        QVERIFY(guarded.UnguardedReason().isEmpty());
        QVERIFY(QFileInfo::exists(QDir(fallback).filePath(key + ".lock")));
    }

    // A socket's path has room for 107 bytes: in a runtime folder with a longer path no copy could
    // ever reach another, so every copy runs, and says why.
    void aRuntimeFolderTooLongForASocketLeavesTheProgramUnguarded()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.filePath(QString(109 - temporary.path().size() - 1, QLatin1Char('r')));
        QCOMPARE(folder.size(), 109);
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, kPrivateFolder);
        const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(folder));

        SingleInstance first(key);
        SingleInstance second(key);
        QCOMPARE(first.Claim(), SingleInstance::Outcome::First);
        QCOMPARE(second.Claim(QStringLiteral("/tmp/d.vlm")), SingleInstance::Outcome::First);
        QVERIFY2(second.UnguardedReason().contains(QStringLiteral("too long")), qPrintable(second.UnguardedReason()));
    }

    // A lock another user planted in the shared temporary folder, held by a live process, used to
    // end every start. The lock and the socket now live in the user's own runtime folder.
    void aLockPlantedInTheSharedTemporaryFolderStopsNothing()
    {
        QTemporaryDir runtime;
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QLockFile planted(QDir(QDir::tempPath()).filePath(key + ".lock"));
        QVERIFY(planted.tryLock(0));
        QWidget window;

        SingleInstance instance(key);
        const SingleInstance::Outcome claimed = instance.Claim();
        const bool listening = instance.Listen(&window);

        QCOMPARE(claimed, SingleInstance::Outcome::First);
        QVERIFY(listening);
        QVERIFY(QFileInfo::exists(runtime.filePath(key + ".lock")));
        QVERIFY(QFileInfo::exists(runtime.filePath(key)));
        instance.StopListening();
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
