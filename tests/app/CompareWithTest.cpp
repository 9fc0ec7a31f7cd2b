// File > Compare With and File > Open Backup: the document beside another settings file, and the
// folder where the radio's images are kept.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "CommandIds.h"
#include "HUsaChannelParams.h"
#include "ImageMap.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "RadioBackups.h"
#include "dialogs/HCompareDialog.h"

namespace {

const QString kInvalidFormat = QStringLiteral(
    "The File cannot be Opened.\r\nThe File's format is invalid or not Supported");
const QString kMismatch = QStringLiteral("Product Number is Mismatch\n Change Internal Product Number?");

// What the Compare dialog showed: its rows, the words below the table and what it copied.
struct Shown {
    QList<QStringList> rows;
    bool tableVisible = false;
    QString summary;
    QString copied;
};

}  // namespace

class CompareWithTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> f;
    Shown shown;
    int dialogs = 0;

    // Compare With against the file, the dialog looked at and its copy button pressed.
    void CompareWith(const QString& path)
    {
        f->ui.openFileNames.append(path);
        f->ui.dialogAnswer = [this](QDialog& dialog) {
            ++dialogs;
            auto* compare = qobject_cast<HCompareDialog*>(&dialog);
            if (!compare)
                return false;
            shown = {};
            QTableWidget* table = compare->Table();
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << table->item(row, column)->text();
                shown.rows << cells;
            }
            shown.tableVisible = !table->isHidden();
            shown.summary = compare->Summary()->text();
            QTest::mouseClick(compare->CopyButton(), Qt::LeftButton);
            shown.copied = QGuiApplication::clipboard()->text();
            return false;
        };
        f->frame->Action(CommandId::FileCompareWith)->trigger();
    }

    QString SavedDocument(const QString& name)
    {
        f->model.EncodeAllParams();
        return f->WriteFile(name, f->ImageInMemory());
    }

private slots:
    void init()
    {
        f = std::make_unique<ProgramFixture>();
        f->document.OnNewDocument();
        f->frame->UpdateAllViews();
        f->ui.messages.clear();
        dialogs = 0;
    }

    // The file holds the document as it was; the document has one edit since.
    void showsEachDifferenceInATableAndCopiesIt()
    {
        const QString file = SavedDocument("before.vlm");
        f->model.Usa().SetField(20, ChannelField::TxPower, kPowerLow);

        CompareWith(file);

        QCOMPARE(dialogs, 1);
        QCOMPARE(shown.rows, (QList<QStringList>{{"USA 16 · TX Power", "Low", "Normal"}}));
        QVERIFY(shown.tableVisible);
        QCOMPARE(shown.summary, QStringLiteral("1 setting differs."));
        QCOMPARE(shown.copied,
                 "This document: " + f->state.currentFileName + "\nOther file: " + file +
                     "\nUSA 16 · TX Power: Low → Normal\n");
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->ui.fileRequests.last().title, QStringLiteral("Compare With"));
        QCOMPARE(f->ui.fileRequests.last().directory, QDir(f->home.path()).filePath("backups"));
    }

    // An edit the shown view has not stored yet is compared, and the view stays where it was.
    void anEditStillInTheViewIsComparedWhereTheUserStands()
    {
        const QString file = SavedDocument("before.vlm");
        QVERIFY(f->Show());
        f->ClickItem(NavItem::CommonSetup);
        QWidget* view = f->frame->View(ViewKind::Common);
        auto* resumeTime = view->findChild<QComboBox*>();
        QVERIFY(resumeTime);
        resumeTime->setCurrentIndex(resumeTime->findText(QStringLiteral("OFF")));

        CompareWith(file);

        QCOMPARE(shown.rows, (QList<QStringList>{{"SCAN Resume Time", "OFF", "1  secs"}}));
        QCOMPARE(f->frame->TreeView()->SelectedItemId(), NavItem::CommonSetup);
        QVERIFY(view->isVisible());
        QCOMPARE(resumeTime->currentText(), QStringLiteral("OFF"));
    }

    void anEmptyListSaysBothHoldTheSameSettings()
    {
        const QString file = SavedDocument("same.vlm");
        QByteArray bytes = DocumentFixture::ReadFile(file);
        bytes[0x2000] = static_cast<char>(bytes[0x2000] ^ 0x01);  // a byte of the radio's own
        const QString other = f->WriteFile("other.vlm", bytes);

        CompareWith(file);
        QVERIFY(shown.rows.isEmpty());
        QVERIFY(!shown.tableVisible);
        QCOMPARE(shown.summary, QStringLiteral("The two hold the same settings."));

        CompareWith(other);
        QCOMPARE(shown.summary,
                 QStringLiteral("The two hold the same settings.\n1 byte that no setting covers differs."));
    }

    // A file Open would refuse gets Open's message and no comparison.
    void aFileOfAnotherSizeGetsOpensMessage()
    {
        const QString file = f->WriteFile("short.vlm", DocumentFixture::ImageBytes(4, 9, kRadioImageSize - 1));
        CompareWith(file);
        QCOMPARE(dialogs, 0);
        QCOMPARE(f->ui.MessageTexts(), QStringList{kInvalidFormat});
    }

    // An unknown product number asks as Open does; Yes and the product chosen put the number right
    // in memory, so only the settings are compared.
    void anUnknownProductNumberAsksAsOpenDoes()
    {
        QByteArray bytes = DocumentFixture::ReadFile(SavedDocument("known.vlm"));
        bytes[ImageMap::kProductNumber + 1] = 0x07;
        const QString file = f->WriteFile("unknown.vlm", bytes);
        const QByteArray onDisk = DocumentFixture::ReadFile(file);

        f->ui.answers.append(MessageAnswer::Yes);
        f->ui.productSelections.append(0);
        CompareWith(file);
        QCOMPARE(f->ui.MessageTexts(), QStringList{kMismatch});
        QCOMPARE(shown.summary, QStringLiteral("The two hold the same settings."));

        f->ui.answers.append(MessageAnswer::No);
        CompareWith(file);
        QCOMPARE(shown.summary,
                 QStringLiteral("The two hold the same settings.\n1 byte that no setting covers differs."));
        QCOMPARE(DocumentFixture::ReadFile(file), onDisk);
    }

    void openBackupOpensTheDialogInTheBackupsFolder()
    {
        f->frame->Action(CommandId::FileOpenBackup)->trigger();
        QCOMPARE(f->ui.fileRequests.size(), 1);
        QCOMPARE(f->ui.fileRequests.front().title, QStringLiteral("Open Backup"));
        QCOMPARE(f->ui.fileRequests.front().directory, QDir(f->home.path()).filePath("backups"));
        QVERIFY(QDir(f->home.filePath("backups")).exists());
    }

    // A backup is read-only; Compare With and Open Backup read it all the same.
    void backupsAreReadAlthoughReadOnly()
    {
        f->model.EncodeAllParams();
        const RadioImage radio = f->model.Image();
        const std::string backup = RadioBackups(f->document.BackupDirectory().toStdString())
                                       .Keep(radio, kProductType62A, BackupKind::BeforeDownload)
                                       .path;
        const QString path = QString::fromStdString(backup);
        QVERIFY(!(QFileInfo(path).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
        f->model.Usa().SetField(20, ChannelField::TxPower, kPowerLow);

        CompareWith(path);
        QCOMPARE(shown.rows, (QList<QStringList>{{"USA 16 · TX Power", "Low", "Normal"}}));

        f->ui.openFileNames.append(path);
        f->ui.answers.append(MessageAnswer::No);
        f->frame->Action(CommandId::FileOpenBackup)->trigger();
        QCOMPARE(f->state.currentFileName, path);
        QVERIFY(f->model.Image() == radio);
        QVERIFY(f->ui.messages.size() == 1);  // the save question
    }

    // Only a real file counts as the document's file: not a new document's or an upload's name.
    void theDocumentsFileIsARealFileOnly()
    {
        const QString file = SavedDocument("real.vlm");
        for (const auto& [name, expected] :
             {std::pair{QStringLiteral("<none>"), QString()}, std::pair{QStringLiteral("<Upload-62A>"), QString()},
              std::pair{QStringLiteral("<Upload-62B>"), QString()}, std::pair{file, file}}) {
            f->state.currentFileName = name;
            QCOMPARE(f->document.SettingsFileName(), expected);
        }
    }

    void cleanup() { f.reset(); }
};

QTEST_MAIN(CompareWithTest)
#include "CompareWithTest.moc"
