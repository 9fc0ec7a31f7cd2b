// A second copy of the program started with a settings file hands the file to the running copy,
// which opens it as a recent file opens: after its save question; and it never ends without the
// file opened unless it says so. Two real copies of the program run here; the test program starts
// itself as them (the role is passed in the environment).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "CMainFrame.h"
#include "CTarnApp.h"
#include "CopyOutput.h"
#include "ImageModel.h"
#include "RecordingUiServices.h"
#include "SingleInstance.h"

namespace {

constexpr const char* kRoleVariable = "FILE_HAND_OVER_ROLE";
constexpr const char* kFileVariable = "FILE_HAND_OVER_FILE";

void Say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The running copy: answers No to the save question, reports every new window title with the
// messages shown so far, and ends on a line on its standard input.
int RunFirstCopy()
{
    HImageModel model;
    RecordingUiServices ui;
    ui.answers = {MessageAnswer::No};
    CTarnApp app(model, &ui);
    if (!app.InitInstance({})) {
        Say("not first");
        return 1;
    }
    QObject::connect(app.MainFrame(), &QWidget::windowTitleChanged, [&](const QString& title) {
        Say("title " + title);
        Say("messages " + ui.MessageTexts().join(" | "));
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    // exit(), not quit(): quit() would close the main window, which asks the save question.
    QObject::connect(&input, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    Say("ready");
    return app.ExitInstance(QApplication::exec());
}

// A later copy: whether it runs (with its window's title) or ended (with its exit code), then the
// messages it showed, each on one line.
int RunSecondCopy()
{
    HImageModel model;
    RecordingUiServices ui;
    CTarnApp app(model, &ui);
    if (app.InitInstance({qEnvironmentVariable(kFileVariable)})) {
        Say("runs " + app.MainFrame()->windowTitle());
    } else {
        Say("ended " + QString::number(app.FailedStartExitCode()));
    }
    Say("messages " + ui.MessageTexts().join(" | ").replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return app.ExitInstance(0);
}

}  // namespace

class FileHandOverTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;

    void Start(QProcess& process, const char* role, const QString& file = {}, const QString& runtimeFolder = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRoleVariable, role);
        environment.insert(kFileVariable, file);
        environment.insert("VELMOR_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!runtimeFolder.isEmpty()) {
            environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        }
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForStarted());
    }

    QString SettingsFile(const QString& name) const
    {
        const QString file = QDir(home.path()).filePath(name);
        QFile::remove(file);
        QFile::copy(QDir(home.path()).filePath("default62A.vlm"), file);
        return file;
    }

    // The first copy runs and has written its default file.
    void StartFirstCopy(QProcess& first, const QString& runtimeFolder = {})
    {
        Start(first, "first", {}, runtimeFolder);
        QCOMPARE(NextLine(first), QByteArray("ready"));
    }

    static void EndFirstCopy(QProcess& first)
    {
        first.write("quit\n");
        QVERIFY(first.waitForFinished(30000));
    }

private slots:
    void theRunningCopyOpensTheFileAfterItsSaveQuestion()
    {
        QProcess first;
        StartFirstCopy(first);
        const QString file = SettingsFile("from the desktop 100% Kühn.vlm");

        QProcess second;
        Start(second, "second", file);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()), QString("ended 0\nmessages \n"));

        QCOMPARE(NextLine(first), ("title " + file + " - Velmor for SV62A").toUtf8());
        QCOMPARE(NextLine(first), QByteArray("messages The Product begins with 62A | Save changes to <none>?"));
        EndFirstCopy(first);
    }

    // A running copy that takes no request (it is still starting, or hangs): the later copy says
    // that it did not open the file, and ends with exit code 1.
    void aFileThatCannotBeHandedOverIsNotDroppedWithoutAWord()
    {
        QProcess first;
        StartFirstCopy(first);
        EndFirstCopy(first);
        const QString file = SettingsFile("radio.vlm");
        SingleInstance notListening(SingleInstance::KeyFor(QStringLiteral("FileHandOverTest"), home.path()));
        QCOMPARE(notListening.Claim(), SingleInstance::Outcome::First);

        QProcess second;
        Start(second, "second", file);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(NextLine(second), QByteArray("ended 1"));
        const QByteArray messages = NextLine(second);
        QVERIFY2(messages.contains("did not open " + file.toUtf8()), messages.constData());
    }

    // With a runtime folder whose path is too long for a local socket the copies cannot find each
    // other: the later copy opens its file itself, and both say that they run unguarded.
    void aCopyThatCannotFindTheRunningOneOpensTheFileItself()
    {
        QTemporaryDir temporary;
        const QString runtimeFolder = temporary.filePath(QString(109 - temporary.path().size() - 1, QLatin1Char('r')));
        QVERIFY(QDir().mkpath(runtimeFolder));
        QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess first;
        StartFirstCopy(first, runtimeFolder);
        const QString file = SettingsFile("radio.vlm");

        QProcess second;
        Start(second, "second", file, runtimeFolder);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(NextLine(second), ("runs " + file + " - Velmor for SV62A").toUtf8());
        const QByteArray messages = NextLine(second);
        QVERIFY2(messages.startsWith("messages Velmor runs unguarded") && messages.contains("too long"),
                 messages.constData());
        EndFirstCopy(first);
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QByteArray role = qgetenv(kRoleVariable);
    if (role == "first") {
        return RunFirstCopy();
    }
    if (role == "second") {
        return RunSecondCopy();
    }
    FileHandOverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileHandOverTest.moc"
