// Radio > Download to Several Radios... on the offscreen platform, against the simulator's radios
// held in memory behind the ports of a fake device tree.

#include "CommTexts.h"
#include "FakePortTree.h"
#include "ImageModel.h"
#include "InMemoryRadios.h"
#include "PortType.h"
#include "TestImages.h"
#include "comm/HFleetDownloadDialog.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

class FleetDialogTest : public QObject {
    Q_OBJECT

private:
    // Three cables; a radio in clone mode behind each port unless the test names its options.
    void AddRadios(const std::vector<std::vector<std::string>>& options)
    {
        for (std::size_t radio = 0; radio < options.size(); ++radio) {
            const std::string name = "radio-" + std::to_string(radio) + ".vlm";
            const std::string image = m_folder.filePath(QString::fromStdString(name)).toStdString();
            WriteTestImage(image, RadioWithMmsi("36600000" + std::to_string(radio + 1)));
            std::vector<std::string> words{"--image", image};
            words.insert(words.end(), options[radio].begin(), options[radio].end());
            m_radios.Add("/dev/ttyUSB" + std::to_string(radio), words);
        }
    }

    std::unique_ptr<HFleetDownloadDialog> Dialog()
    {
        FleetSettings backups;
        backups.backupFolder = BackupFolder().toStdString();
        return std::make_unique<HFleetDownloadDialog>(
            m_model, [this] { return m_link; }, m_tree, backups);
    }

    static void TickAll(HFleetDownloadDialog& dialog)
    {
        for (int item = 0; item < dialog.PortList()->count(); ++item)
            dialog.PortList()->item(item)->setCheckState(Qt::Checked);
    }

    QString BackupFolder() const { return m_folder.filePath(QStringLiteral("backups")); }
    QStringList FilesInBackups() const { return QDir(BackupFolder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_folder;
    FakePortTree m_tree;
    InMemoryRadios m_radios;
    CommSessionSettings m_link{1, 9600, {}, &m_radios};
    HImageModel m_model;

private slots:
    void initTestCase()
    {
        for (const char* adapter : {"ttyUSB0", "ttyUSB1", "ttyUSB2"})
            m_tree.AddUsbAdapter(adapter, "", "KTU-42 USB Serial");
        m_radios.UsePorts(m_tree);
        m_model.Image() = RadioWithMmsi("366123456");
        m_model.DecodeAllParams();
    }
    void init() { ForgetRememberedPortType(); }
    void cleanup() { QDir(BackupFolder()).removeRecursively(); }

    // The ports of the Configuration dialog, with check boxes the keyboard ticks; Start waits
    // for a tick.
    void offersTheUsablePortsToTick()
    {
        const auto dialog = Dialog();
        QListWidget* list = dialog->PortList();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("COM33 (KTU-42)    /dev/ttyUSB0 \u00B7 KTU-42 USB Serial"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("COM35 (KTU-42)    /dev/ttyUSB2 \u00B7 KTU-42 USB Serial"));
        QVERIFY(!dialog->StartButton()->isEnabled());

        dialog->show();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QVERIFY(dialog->StartButton()->isEnabled());

        dialog->RefreshPorts();  // the ticks of the ports still offered stay
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
    }

    // Every radio ends with its own result in its row, the one not switched on too; the window
    // stays open until all have ended, and the document is not touched.
    void writesEveryTickedRadioWithItsOwnResult()
    {
        AddRadios({{"--in-clone-mode"}, {"--power-cycle-ms", "600000"}, {"--in-clone-mode"}});
        const RadioImage document = m_model.Image();
        const auto dialog = Dialog();
        dialog->show();
        TickAll(*dialog);

        dialog->Start();
        QVERIFY(dialog->Running());
        QVERIFY(!dialog->close());
        dialog->reject();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->StartButton()->isEnabled());
        QVERIFY(!dialog->PortList()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Running(), 30000);

        QCOMPARE(dialog->RadioCount(), 3);
        for (int radio = 0; radio < 3; ++radio) {  // the window grew to show every row whole
            QLabel* status = dialog->RadioStatus(radio);
            QCOMPARE(status->visibleRegion().boundingRect(), status->rect());
        }
        const QStringList backups = FilesInBackups();
        QCOMPARE(backups.size(), 3);  // two radios' and the log
        QCOMPARE(backups.last(), QStringLiteral("fleet-log.csv"));
        QStringList backupPaths;
        for (int radio : {0, 2}) {
            const QStringList lines = dialog->RadioStatus(radio)->text().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QString::fromLatin1(CommText::kDownloadComplete));
            QVERIFY2(lines[1].startsWith(QStringLiteral("Backup: ") + BackupFolder()), qPrintable(lines[1]));
            backupPaths.append(lines[1].mid(8));
            QCOMPARE(dialog->RadioProgress(radio)->value(), dialog->RadioProgress(radio)->maximum());
        }
        QCOMPARE(ReadTestImage(backupPaths[0].toStdString()), RadioWithMmsi("366000001"));
        QCOMPARE(ReadTestImage(backupPaths[1].toStdString()), RadioWithMmsi("366000003"));
        QCOMPARE(dialog->RadioStatus(1)->text(), QString::fromLatin1(CommText::kTimeOut));
        QCOMPARE(dialog->SummaryLabel()->text(),
                 QStringLiteral("2 of 3 radios written.\nLog: %1/fleet-log.csv").arg(BackupFolder()));
        QCOMPARE(m_model.Image(), document);
        QVERIFY(dialog->StartButton()->isEnabled());
        QVERIFY(dialog->close());
    }
};

QTEST_MAIN(FleetDialogTest)
#include "FleetDialogTest.moc"
