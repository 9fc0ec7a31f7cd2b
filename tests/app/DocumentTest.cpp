// New, Open, Save, Save As and the product type switch of the document, with their messages.
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "CommandIds.h"
#include "DocumentFixture.h"
#include "NavItems.h"
#include "RadioBackups.h"

namespace {

// Message texts are compared exactly, with the double space and the \r\n line breaks, so they must
// match character for character what the document shows.
const QString kProductBegins62A = QStringLiteral("The Product begins with 62A");
const QString kProductBegins62B = QStringLiteral("The Product begins with 62B");
const QString kMismatch = QStringLiteral("Product Number is Mismatch\n Change Internal Product Number?");
const QString kWriteDefault = QStringLiteral("Do  you want to write default file?");
const QString kInvalidFormat = QStringLiteral(
    "The File cannot be Opened.\r\nThe File's format is invalid or not Supported");

QString SaveQuestion(const QString& name)
{
    return QStringLiteral("Save changes to %1?").arg(name);
}

// Reads the product number from bytes 4 and 5, high byte first, the same way ImageBytes writes it;
// for example, bytes 0x00 and 0x0A give 0x000A. A file that is missing or shorter than six bytes
// gives -1.
int ProductNumberOnDisk(const QString& path)
{
    const QByteArray bytes = DocumentFixture::ReadFile(path);
    // The casts to unsigned char stop a byte of 0x80 or more from sign-extending into the upper
    // bits of the int.
    return bytes.size() < 6 ? -1 : (static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]);
}

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private:
    // Built anew by init before each test function and each data row, so every test starts with an
    // empty temporary program directory.
    std::unique_ptr<DocumentFixture> f;

    // A document that has opened a settings file (the save question answered No).
    QString OpenFile(const QString& name, const QByteArray& bytes)
    {
        // Queues the path for the open dialog and a No for the save question, then runs Open the
        // way the menu command does.
        const QString path = f->WriteFile(name, bytes);
        f->ui.openFileNames.append(path);
        f->ui.answers.append(MessageAnswer::No);
        f->document.OnFileOpen();
        return path;
    }

private slots:
    void init() { f = std::make_unique<DocumentFixture>(); }

    void firstStartWritesTheDefaultFile()
    {
        // With no default file in the directory, New writes one from the built-in SV62A image and
        // leaves the document unnamed.
        QVERIFY(f->document.OnNewDocument());

        QCOMPARE(f->ui.MessageTexts(), QStringList{kProductBegins62A});
        const QString defaultFile = f->PathOf("default62A.vlm");
        // The file holds exactly one whole image, with product number 0x0009. The freshly written
        // default file neither names the document nor enters the recent files.
        QCOMPARE(QFileInfo(defaultFile).size(), qint64(kRadioImageSize));
        QCOMPARE(ProductNumberOnDisk(defaultFile), 0x0009);
        QCOMPARE(f->state.currentFileName, QStringLiteral("<none>"));
        QCOMPARE(f->host.title, QStringLiteral("<none>"));
        QCOMPARE(f->model.ProductType, kProductType62A);
        QVERIFY(f->recentFiles.Paths().isEmpty());
    }

    void startLoadsAnExistingDefaultFile()
    {
        QByteArray bytes = DocumentFixture::ImageBytes(kProductType62A, 0x0009);
        // A byte changed away from the built-in image shows that the file's content, and not the
        // built-in image, ended up in memory.
        bytes[0x3000] = '\x42';
        const QString path = f->WriteFile("default62A.vlm", bytes);

        f->document.OnNewDocument();

        // An existing default file loads without any message, and unlike a freshly written one it
        // names the document and enters the recent-file list.
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->state.currentFileName, path);
        QCOMPARE(f->host.title, path);
        QCOMPARE(f->ImageInMemory(), bytes);
        QCOMPARE(f->recentFiles.Paths(), QStringList{path});
    }

    void startTakesTheOnlyDefaultFileThereIs()
    {
        // Only a 62B default file exists, and New takes its product type from that file without
        // asking.
        f->WriteFile("default62B.vlm", DocumentFixture::ImageBytes(kProductType62B, 0x000A));

        f->document.OnNewDocument();

        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->model.ProductType, kProductType62B);
    }

    void switchingTo62BWithoutDefaultFileWritesItAndAsksAboutTheNumber()
    {
        f->document.OnNewDocument();
        f->ui.messages.clear();
        f->host.shownItems.clear();
        // The answers are given in order: No to the save question for the unnamed document, then
        // Yes to the mismatch question.
        f->ui.answers = {MessageAnswer::No, MessageAnswer::Yes};

        f->document.OnProductType(CommandId::ProductType62B);

        // The switch moves the right pane to General before anything else.
        QCOMPARE(f->host.shownItems.value(0), NavItem::General);
        QCOMPARE(f->ui.MessageTexts(), (QStringList{SaveQuestion("<none>"), kProductBegins62B, kMismatch}));
        // The newly written 62B default file keeps 0x0007 on disk while the Yes corrects the
        // number in memory to 0x0A, so the switch does not save the correction.
        QCOMPARE(ProductNumberOnDisk(f->PathOf("default62B.vlm")), 0x0007);
        QCOMPARE(int(f->model.Image()[5]), 0x0A);
        QCOMPARE(f->model.ProductType, kProductType62B);
        QVERIFY(f->document.IsProductTypeChecked(CommandId::ProductType62B));
        QVERIFY(!f->document.IsProductTypeChecked(CommandId::ProductType62A));
        // The product type is read from a command id by its offset from ProductType62A; one step
        // up gives SV62B.
        QCOMPARE(CTarnDoc::ProductTypeOfCommand(CommandId::ProductType62A + 1), kProductType62B);
    }

    void openRefusesUnusableFiles_data()
    {
        QTest::addColumn<qsizetype>("size");  // -1: no file at all
        QTest::addColumn<QString>("message");
        // A file exactly one byte shorter or longer than kRadioImageSize is refused as an invalid
        // format, while an empty file and a missing file each get their own wording, with the path
        // put in for %1.
        QTest::newRow("one byte short") << qsizetype(kRadioImageSize - 1) << kInvalidFormat;
        QTest::newRow("one byte long") << qsizetype(kRadioImageSize + 1) << kInvalidFormat;
        QTest::newRow("empty") << qsizetype(0) << QStringLiteral("Problem reading from file\r\nFile Name = %1");
        QTest::newRow("missing") << qsizetype(-1) << QStringLiteral("Problem opening file\r\nFile Name = %1");
    }

    void openRefusesUnusableFiles()
    {
        QFETCH(qsizetype, size);
        QFETCH(QString, message);
        f->document.OnNewDocument();
        const QByteArray imageBefore = f->ImageInMemory();
        const QString titleBefore = f->host.title;
        f->ui.messages.clear();
        // A negative size writes no file, so Open is handed a path that does not exist.
        const QString path = size < 0 ? f->PathOf("gone.vlm")
                                      : f->WriteFile("candidate.vlm", DocumentFixture::ImageBytes(4, 9, size));
        f->ui.openFileNames.append(path);

        f->document.OnFileOpen();

        // QString::replace changes message in place before it is compared.
        QCOMPARE(f->ui.MessageTexts(), QStringList{message.replace("%1", path)});
        QCOMPARE(f->ui.messages.front().style.icon, MessageIcon::Stop);
        // A refused file leaves the title and the image in memory as they were before the open.
        QCOMPARE(f->host.title, titleBefore);
        QCOMPARE(f->ImageInMemory(), imageBefore);
    }

    void openTakesTheProductFromTheFile_data()
    {
        QTest::addColumn<int>("productNumber");
        QTest::addColumn<QList<MessageAnswer>>("answers");  // after the save question
        QTest::addColumn<int>("selection");
        QTest::addColumn<QStringList>("messagesAfterSaveQuestion");
        QTest::addColumn<int>("productType");
        QTest::addColumn<int>("lowByte");
        // The first two rows carry a known number and open without a question; the last two carry
        // 0x0007, which raises the mismatch question. The selection is queued for the product
        // choice, and only after Yes does choice 1 lead to SV62B.
        QTest::newRow("SV62A number") << 0x0009 << QList<MessageAnswer>{} << 0 << QStringList{} << 4 << 0x09;
        QTest::newRow("SV62B number") << 0x000A << QList<MessageAnswer>{} << 0 << QStringList{} << 5 << 0x0A;
        QTest::newRow("unknown, corrected to SV62B")
            << 0x0007 << QList<MessageAnswer>{MessageAnswer::Yes} << 1 << QStringList{kMismatch} << 5 << 0x0A;
        QTest::newRow("unknown, left alone") << 0x0007 << QList<MessageAnswer>{MessageAnswer::No} << 0
                                             << QStringList{kMismatch, kProductBegins62A} << 4 << 0x07;
    }

    void openTakesTheProductFromTheFile()
    {
        QFETCH(int, productNumber);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(int, selection);
        QFETCH(QStringList, messagesAfterSaveQuestion);
        QFETCH(int, productType);
        QFETCH(int, lowByte);
        f->document.OnNewDocument();
        f->ui.messages.clear();
        const QString path = f->WriteFile("radio.vlm", DocumentFixture::ImageBytes(4, productNumber));
        f->ui.openFileNames.append(path);
        // The save question for the unnamed document comes first, so its No goes ahead of the
        // row's own answers.
        f->ui.answers = QList<MessageAnswer>{MessageAnswer::No} + answers;
        f->ui.productSelections.append(selection);

        f->document.OnFileOpen();

        QCOMPARE(f->ui.MessageTexts(), QStringList{SaveQuestion("<none>")} + messagesAfterSaveQuestion);
        QCOMPARE(f->model.ProductType, productType);
        QCOMPARE(int(f->model.Image()[5]), lowByte);
        QCOMPARE(f->host.title, path);
        QCOMPARE(f->recentFiles.Paths().value(0), path);
        // Whatever is answered, the file on disk keeps its product number; only the copy in memory
        // changes.
        QCOMPARE(ProductNumberOnDisk(path), productNumber);
    }

    void reopeningTheOpenFileReloadsWithoutAQuestion()
    {
        f->document.OnNewDocument();
        const QByteArray bytes = DocumentFixture::ImageBytes(4, 9);
        const QString path = OpenFile("radio.vlm", bytes);
        // A byte flipped in memory lets the reload be seen bringing back the file's bytes.
        f->model.Image()[0x3000] ^= 0xFF;
        f->ui.messages.clear();
        const int updatesBefore = f->host.viewUpdates;
        const int replacementsBefore = f->host.replacements;
        // No save answer is queued, so messages stay empty only if the reopen asks nothing.
        f->ui.openFileNames.append(path);

        f->document.OnFileOpen();

        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->ImageInMemory(), bytes);
        QCOMPARE(f->host.title, path);
        // A reload counts as exactly one view update and one document replacement.
        QCOMPARE(f->host.viewUpdates, updatesBefore + 1);
        QCOMPARE(f->host.replacements, replacementsBefore + 1);
    }

    void recentFilesMayBeLongerButNotShorter()
    {
        f->document.OnNewDocument();
        f->ui.messages.clear();
        const QString longer = f->WriteFile("long.vlm", DocumentFixture::ImageBytes(4, 9, kRadioImageSize + 7));
        const QString shorter = f->WriteFile("short.vlm", DocumentFixture::ImageBytes(4, 9, kRadioImageSize - 1));

        // Through OnOpenDocument, a file longer than an image loads its first kRadioImageSize
        // bytes without complaint, and the 7 extra bytes are ignored; Open from the menu, by
        // contrast, refuses a file one byte long.
        QVERIFY(f->document.OnOpenDocument(longer));
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->ImageInMemory(), DocumentFixture::ImageBytes(4, 9));

        // A file one byte short still returns true, but the read problem is reported and the
        // document is left without a name.
        QVERIFY(f->document.OnOpenDocument(shorter));
        QCOMPARE(f->ui.MessageTexts(), QStringList{"Problem reading from file\r\nFile Name = " + shorter});
        QCOMPARE(f->host.title, QStringLiteral("<none>"));
    }

    // However the file came to be read (named on the command line or handed over by a later copy,
    // both as the framework opens a file; a recent file; the default file of a New), a file that
    // cannot give a whole image leaves the document under no name with the built-in image, so Save
    // asks for a name and never writes over it.
    void aFileThatFailedToLoadIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<qsizetype>("size");
        // Gives two rows for each of the two named flows, plus one row for the default-file flow.
        for (const char* flow : {"framework open", "recent file"}) {
            QTest::addRow("%s, 100 bytes", flow) << QString::fromLatin1(flow) << qsizetype(100);
            QTest::addRow("%s, empty", flow) << QString::fromLatin1(flow) << qsizetype(0);
        }
        // An empty default file counts as none, and is written afresh.
        QTest::addRow("default file, 100 bytes") << QStringLiteral("default file") << qsizetype(100);
    }

    void aFileThatFailedToLoadIsNeverWrittenOver()
    {
        QFETCH(QString, flow);
        QFETCH(qsizetype, size);
        f->document.OnNewDocument();
        // The default-file flow has to write under default62A.vlm, the name that New looks for.
        const QString name = flow == "default file" ? QStringLiteral("default62A.vlm") : QStringLiteral("broken.vlm");
        // The file is written as 62B data, so finding the built-in 62A image in memory afterwards
        // shows that none of its bytes were used.
        const QByteArray broken = DocumentFixture::ImageBytes(kProductType62B, 0x000A, size);
        const QString path = f->WriteFile(name, broken);
        // Memory is changed as well, so the built-in image found afterwards shows it was put back
        // rather than just left in place.
        f->model.Image()[0x3000] ^= 0xFF;
        f->ui.messages.clear();
        f->ui.answers = {MessageAnswer::No};  // the save question

        if (flow == "framework open") {
            QVERIFY(f->document.OnOpenDocument(path));
        } else if (flow == "recent file") {
            f->document.OnOpenRecentFile(path);
        } else {
            f->document.OnFileNew();
        }

        QCOMPARE(f->ui.MessageTexts().last(), "Problem reading from file\r\nFile Name = " + path);
        QCOMPARE(f->state.currentFileName, QStringLiteral("<none>"));
        QCOMPARE(f->host.title, QStringLiteral("<none>"));
        QCOMPARE(f->ImageInMemory(), DocumentFixture::ImageBytes(kProductType62A, 0x0009));
        QVERIFY(!f->recentFiles.Paths().contains(path));
        QVERIFY(f->document.PathName().isEmpty());

        QVERIFY(!f->document.OnFileSave());  // the save dialog is cancelled
        QCOMPARE(f->ui.fileRequests.last().title, QStringLiteral("Save As"));
        // After the cancelled save, the broken file is still byte for byte what was written.
        QCOMPARE(DocumentFixture::ReadFile(path), broken);
    }

    // However a backup was opened (Open Backup, Open, a recent file, the command line), Save saves
    // it only under a new name: the Save As dialog opens in the program folder, never in the
    // backups folder, and refuses the backup itself as it refuses a read-only file; a backup that
    // was made writable since is refused all the same.
    void aBackupIsSavedOnlyUnderANewName_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("madeWritable");
        for (const char* flow : {"Open Backup", "Open", "recent file", "command line"})
            QTest::addRow("%s", flow) << QString::fromLatin1(flow) << false;
        QTest::addRow("Open Backup, made writable") << QStringLiteral("Open Backup") << true;
    }

    void aBackupIsSavedOnlyUnderANewName()
    {
        QFETCH(QString, flow);
        QFETCH(bool, madeWritable);
        f->document.OnNewDocument();
        const QByteArray bytes = DocumentFixture::ImageBytes(kProductType62A, 0x0009);
        // The 62A image is copied into a RadioImage so that RadioBackups can keep it as an upload
        // backup; the path it returns is the backup file every flow opens.
        RadioImage image{};
        std::copy(bytes.begin(), bytes.end(), image.begin());
        const QString backup = QString::fromStdString(RadioBackups(f->document.BackupDirectory().toStdString())
                                                          .Keep(image, kProductType62A, BackupKind::Upload)
                                                          .path);
        // Only this row adds owner write permission; the other rows open the backup as Keep left
        // it.
        if (madeWritable)
            QFile::setPermissions(backup, QFileInfo(backup).permissions() | QFile::WriteOwner);
        f->ui.answers = {MessageAnswer::No};  // the save question
        if (flow == "Open Backup" || flow == "Open") {
            f->ui.openFileNames.append(backup);
            flow == "Open" ? f->document.OnFileOpen() : f->document.OnFileOpenBackup();
        } else if (flow == "recent file") {
            f->document.OnOpenRecentFile(backup);
        } else {
            QVERIFY(f->document.OnOpenDocument(backup));
        }
        QCOMPARE(f->host.title, backup);
        // Changing the product number in memory gives the save a difference that shows on disk.
        f->model.Image()[5] = 0x0A;
        f->ui.messages.clear();
        f->ui.fileRequests.clear();

        // The Save As dialog is answered with the backup's own path, which has to be refused.
        f->ui.saveFileNames = {backup};
        QVERIFY(!f->document.OnFileSave());
        // Exactly one dialog is opened, titled Save As and starting in the program directory, and
        // the read-only message names the backup.
        QCOMPARE(f->ui.fileRequests.size(), 1);
        QCOMPARE(f->ui.fileRequests.front().title, QStringLiteral("Save As"));
        QCOMPARE(f->ui.fileRequests.front().directory, f->home.path());
        QCOMPARE(f->ui.MessageTexts(), QStringList{"The File's attribute is Read_Only.\r\nFile Name = " + backup});
        // A refused save leaves the backup as the document's name.
        QCOMPARE(f->state.currentFileName, backup);

        // A second Save given a fresh name succeeds and writes the changed number there, while the
        // backup keeps its original bytes.
        const QString copy = f->PathOf("from-backup.vlm");
        f->ui.saveFileNames = {copy};
        QVERIFY(f->document.OnFileSave());
        QCOMPARE(f->host.title, copy);
        QCOMPARE(ProductNumberOnDisk(copy), 0x000A);
        QCOMPARE(DocumentFixture::ReadFile(backup), bytes);
    }

    void savingToAReadOnlyFileIsRefused()
    {
        f->document.OnNewDocument();
        const QByteArray bytes = DocumentFixture::ImageBytes(4, 9);
        const QString path = OpenFile("locked.vlm", bytes);
        // Every write permission is removed, so the save has to be refused.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        f->model.Image()[5] = 0x0A;
        f->ui.messages.clear();

        QVERIFY(!f->document.OnFileSave());

        QCOMPARE(f->ui.MessageTexts(), QStringList{"The File's attribute is Read_Only.\r\nFile Name = " + path});
        QCOMPARE(DocumentFixture::ReadFile(path), bytes);
    }

    // The product number is no field of the parameter objects, so a change of it in memory shows
    // whether the file was written.
    void savingOverADefaultFileAsksFirst()
    {
        const QString path = f->WriteFile("default62A.vlm", DocumentFixture::ImageBytes(4, 9));
        f->document.OnNewDocument();
        f->model.Image()[5] = 0x0B;

        // No to the question leaves 0x0009 in the default file; the following Yes lets the same
        // Save write 0x000B.
        f->ui.answers = {MessageAnswer::No};
        QVERIFY(!f->document.OnFileSave());
        QCOMPARE(f->ui.MessageTexts(), QStringList{kWriteDefault});
        QCOMPARE(f->ui.messages.front().style.icon, MessageIcon::Question);
        QCOMPARE(ProductNumberOnDisk(path), 0x0009);

        f->ui.answers = {MessageAnswer::Yes};
        QVERIFY(f->document.OnFileSave());
        QCOMPARE(ProductNumberOnDisk(path), 0x000B);
    }

    void defaultFileNameMatchesInAnyFolderAndCase()
    {
        f->document.OnNewDocument();
        // The folder and the letter case are ignored, but default62B.vlm is not taken as a default
        // name here, right after a New that chose 62A.
        QVERIFY(f->document.IsDefaultFileName("/some/where/DEFAULT62a.VLM"));
        QVERIFY(!f->document.IsDefaultFileName("/some/where/default62B.vlm"));
    }

    void savingWithoutARealNameAsksForOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("new document") << QStringLiteral("<none>");
        // Both the name a new document carries and the name an upload leaves count as no real
        // name.
        QTest::newRow("after an upload") << QStringLiteral("<Upload-62A>");
    }

    void savingWithoutARealNameAsksForOne()
    {
        QFETCH(QString, name);
        f->document.OnNewDocument();
        f->state.currentFileName = name;
        const QString target = f->PathOf("saved.vlm");
        f->ui.saveFileNames.append(target);

        QVERIFY(f->document.OnFileSave());

        QCOMPARE(f->ui.fileRequests.size(), 1);
        const FileDialogRequest& request = f->ui.fileRequests.front();
        // The dialog offers the extension in both cases with VLM as the default suffix, and the
        // file written is exactly one image long.
        QVERIFY(request.filter.contains("*.VLM") && request.filter.contains("*.vlm"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("VLM"));
        QCOMPARE(QFileInfo(target).size(), qint64(kRadioImageSize));
        QCOMPARE(f->state.currentFileName, target);
        QCOMPARE(f->host.title, target);
    }

    void cancelledSaveAsChangesNothing()
    {
        f->document.OnNewDocument();
        f->host.shownItems.clear();

        QVERIFY(!f->document.OnFileSaveAs());

        // Even a cancelled Save As moves the right pane to General before the dialog.
        QCOMPARE(f->host.shownItems, QList<int>{NavItem::General});
        QCOMPARE(f->state.currentFileName, QStringLiteral("<none>"));
    }

    void aFailedCreateNamesTheFile()
    {
        f->document.OnNewDocument();
        f->ui.messages.clear();
        // A target in a folder that does not exist cannot be created.
        const QString target = f->PathOf("no-such-folder/saved.vlm");
        f->ui.saveFileNames.append(target);

        QVERIFY(!f->document.OnFileSaveAs());

        // This message has no "File Name = " prefix, unlike the open errors.
        QCOMPARE(f->ui.MessageTexts(), QStringList{"Problem opening file\r\n" + target});
    }

    // A save writes a new file and renames it over the old one: the old file's bytes are never
    // overwritten in place, so an interrupted write cannot leave a half-written settings file.
    void savingReplacesTheFileInsteadOfOverwritingIt()
    {
        f->document.OnNewDocument();
        const QByteArray original = DocumentFixture::ImageBytes(4, 9);
        const QString path = OpenFile("radio.vlm", original);
        const QString keptLink = f->PathOf("old-radio.vlm");
        // A second hard link to the same file keeps the old bytes reachable; had the save written
        // into the file in place, the link would show the new bytes as well.
        QCOMPARE(::link(path.toLocal8Bit().constData(), keptLink.toLocal8Bit().constData()), 0);
        f->model.Image()[5] = 0x0B;
        const int replacementsBefore = f->host.replacements;

        QVERIFY(f->document.OnFileSave());
        QCOMPARE(f->host.replacements, replacementsBefore);  // a save keeps the edit history

        QCOMPARE(ProductNumberOnDisk(path), 0x000B);
        QCOMPARE(DocumentFixture::ReadFile(keptLink), original);
    }

    void theSaveQuestionDecidesWhetherNewGoesOn()
    {
        f->document.OnNewDocument();
        f->document.OnFileSaveAs();  // cancelled: the name stays "<none>"
        const int updatesBefore = f->host.viewUpdates;

        // Cancel stops New at once, which shows as no view update.
        f->ui.answers = {MessageAnswer::Cancel};
        f->document.OnFileNew();
        QCOMPARE(f->host.viewUpdates, updatesBefore);

        // Yes, then a cancelled Save As: the edits are not thrown away.
        f->ui.answers = {MessageAnswer::Yes};
        f->document.OnFileNew();
        QCOMPARE(f->host.viewUpdates, updatesBefore);

        const QString target = f->PathOf("kept.vlm");
        // Yes with a save name queued writes kept.vlm, then New goes on and loads the
        // default62A.vlm written by the first New.
        f->ui.answers = {MessageAnswer::Yes};
        f->ui.saveFileNames.append(target);
        f->document.OnFileNew();
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(f->state.currentFileName, f->PathOf("default62A.vlm"));
        QVERIFY(f->host.viewUpdates > updatesBefore);
    }
};

// QTEST_MAIN runs init before each test function and each data row, so every case gets a fresh
// fixture.
QTEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
