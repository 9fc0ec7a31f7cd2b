// A second copy of the program started with a settings file hands the file to the running copy,
// which opens it as a recent file opens: after its save question. Two real copies of the program
// run here; the test program starts itself as them (the role is passed in the environment).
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

int RunSecondCopy()
{
    HImageModel model;
    RecordingUiServices ui;
    CTarnApp app(model, &ui);
    Say(app.InitInstance({qEnvironmentVariable(kFileVariable)}) ? "first" : "second");
    return app.ExitInstance(0);
}

}  // namespace

class FileHandOverTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;

    void Start(QProcess& process, const char* role, const QString& file = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRoleVariable, role);
        environment.insert(kFileVariable, file);
        environment.insert("VELMOR_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForStarted());
    }

private slots:
    void theRunningCopyOpensTheFileAfterItsSaveQuestion()
    {
        QProcess first;
        Start(first, "first");
        QCOMPARE(NextLine(first), QByteArray("ready"));
        const QString file = QDir(home.path()).filePath("from the desktop 100% Kühn.vlm");
        QVERIFY(QFile::copy(QDir(home.path()).filePath("default62A.vlm"), file));

        QProcess second;
        Start(second, "second", file);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()), QString("second\n"));

        QCOMPARE(NextLine(first), ("title " + file + " - Velmor for SV62A").toUtf8());
        QCOMPARE(NextLine(first), QByteArray("messages The Product begins with 62A | Save changes to <none>?"));
        first.write("quit\n");
        QVERIFY(first.waitForFinished(30000));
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
