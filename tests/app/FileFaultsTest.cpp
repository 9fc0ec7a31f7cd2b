// Files that fight back: a fifo wherever the program reads a settings file (each must answer at
// once instead of blocking), things that are no file where it saves, and a disk that fills up
// during a save. The test program has a short time limit, so a blocking open fails it.
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

#include <memory>

#include "CMainFrame.h"
#include "CTarnApp.h"
#include "CTarnDoc.h"
#include "DocumentFixture.h"
#include "FileSizeLimit.h"

namespace {

QString ProblemOpening(const QString& path)
{
    return QStringLiteral("Problem opening file\r\nFile Name = %1").arg(path);
}

}  // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DocumentFixture> f;

    QString MakeFifo(const QString& name) const
    {
        const QString path = f->PathOf(name);
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }

private slots:
    void init()
    {
        f = std::make_unique<DocumentFixture>();
        f->document.OnNewDocument();
        f->ui.messages.clear();
    }

    void aFifoChosenWithOpenCannotBeOpened()
    {
        const QString fifo = MakeFifo("radio.vlm");
        const QByteArray imageBefore = f->ImageInMemory();
        f->ui.openFileNames.append(fifo);

        f->document.OnFileOpen();

        QCOMPARE(f->ui.MessageTexts(), QStringList{ProblemOpening(fifo)});
        QCOMPARE(f->ImageInMemory(), imageBefore);
    }

    void aFifoInTheRecentFilesCannotBeOpenedAndLeavesTheList()
    {
        const QString fifo = MakeFifo("radio.vlm");
        f->recentFiles.SetPermission(true);
        f->recentFiles.Add(fifo);
        f->ui.answers = {MessageAnswer::No};  // the save question

        f->document.OnOpenRecentFile(fifo);

        QCOMPARE(f->ui.MessageTexts().last(), ProblemOpening(fifo));
        QVERIFY(!f->recentFiles.Paths().contains(fifo));
    }

    void aFifoOnTheCommandLineEndsTheStartWithItsMessage()
    {
        const QString fifo = MakeFifo("radio.vlm");
        qputenv("VELMOR_HOME", f->home.filePath("program").toLocal8Bit());
        HImageModel model;
        RecordingUiServices ui;
        CTarnApp app(model, &ui);

        QVERIFY(!app.InitInstance({fifo}));

        QCOMPARE(ui.MessageTexts(), QStringList{ProblemOpening(fifo)});
        app.ExitInstance(0);
        qunsetenv("VELMOR_HOME");
    }

    // Started with a file that ends before a whole image: the message, then a new document that
    // no Save can write over the file with.
    void aShortFileOnTheCommandLineStartsANewDocument()
    {
        const QString path = f->WriteFile("short.vlm", QByteArray(100, '\x42'));
        qputenv("VELMOR_HOME", f->home.filePath("program").toLocal8Bit());
        HImageModel model;
        RecordingUiServices ui;
        CTarnApp app(model, &ui);

        QVERIFY(app.InitInstance({path}));

        QCOMPARE(ui.MessageTexts(), QStringList{"Problem reading from file\r\nFile Name = " + path});
        QCOMPARE(app.Document()->SettingsFileName(), QString());
        QVERIFY(app.MainFrame()->windowTitle().startsWith(QStringLiteral("<none>")));
        QVERIFY(!app.Document()->OnFileSave());  // asks for a name, and the dialog is cancelled
        QCOMPARE(DocumentFixture::ReadFile(path), QByteArray(100, '\x42'));
        app.ExitInstance(0);
        qunsetenv("VELMOR_HOME");
    }

    void savingOverAFifoIsRefusedAndLeavesIt()
    {
        const QString fifo = MakeFifo("radio.vlm");
        f->ui.saveFileNames.append(fifo);

        QVERIFY(!f->document.OnFileSaveAs());

        QCOMPARE(f->ui.MessageTexts(), QStringList{"Problem opening file\r\n" + fifo});
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // The disk takes the first 4096 bytes and then no more.
    void aSaveOnAFullDiskSaysSoAndKeepsTheOldFile()
    {
        const QByteArray original = DocumentFixture::ImageBytes(4, 9);
        const QString path = f->WriteFile("radio.vlm", original);
        QVERIFY(f->document.OnOpenDocument(path));
        f->model.Image()[5] = 0x0A;
        f->ui.messages.clear();

        bool saved = true;
        {
            const FileSizeLimit diskFull(4096);
            saved = f->document.OnFileSave();
        }

        QVERIFY(!saved);
        QCOMPARE(f->ui.MessageTexts(), QStringList{"Problem writing to file\nFile too large"});
        QCOMPARE(DocumentFixture::ReadFile(path), original);
        QStringList files = QDir(f->home.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeOne(QStringLiteral("Velmor.ini"));
        QCOMPARE(files, (QStringList{"default62A.vlm", "radio.vlm"}));  // no temporary file left
    }
};

QTEST_MAIN(FileFaultsTest)
#include "FileFaultsTest.moc"
