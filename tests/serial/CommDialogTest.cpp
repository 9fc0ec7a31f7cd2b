// The communication dialog on the offscreen platform, against the radio simulator.

#include "CommTexts.h"
#include "CommandIds.h"
#include "FixedLocalTime.h"
#include "HUsaChannelParams.h"
#include "ImageModel.h"
#include "InMemoryRadio.h"
#include "PortType.h"
#include "RadioBackups.h"
#include "RadioSimProcess.h"
#include "RecordingUiServices.h"
#include "SimImage.h"
#include "TestImages.h"
#include "comm/CommDialogLayout.h"
#include "comm/CommunicationSession.h"
#include "comm/HTarnCommunicationDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

RadioImage RadioImageOf(std::uint16_t productNumber)
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 128);
    OverrideIdentity(image, productNumber, std::nullopt);
    return image;
}

void WriteImage(const QString& path, const RadioImage& image)
{
    WriteTestImage(path.toStdString(), image);
}

RadioImage ReadImage(const QString& path)
{
    return ReadTestImage(path.toStdString());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace

class CommDialogTest : public QObject {
    Q_OBJECT

private:
    // A simulated radio in clone mode holding the image, paced so that a transfer takes a while.
    std::unique_ptr<RadioSimProcess> StartRadio(const RadioImage& image)
    {
        const QString path = m_folder.filePath(QStringLiteral("radio.vlm"));
        WriteImage(path, image);
        return std::make_unique<RadioSimProcess>(std::vector<std::string>{
            "--image", path.toStdString(), "--in-clone-mode", "--baud", "115200", "--time-limit-s", "60"});
    }

    HCommRequest* NewRequest(int event, RadioImage& workImage, HImageModel& model, const std::string& device)
    {
        auto* request = new HCommRequest;
        HPortMap portMap;
        portMap.Assign(1, device);
        PrepareCommRequest(*request, event, 1, portMap, 9600, workImage, model.Image());
        return request;
    }

    // A radio of the simulator held in memory, in clone mode, holding the image.
    std::unique_ptr<InMemoryRadio> RadioInMemory(const RadioImage& image, std::vector<std::string> options = {})
    {
        const QString path = m_folder.filePath(QStringLiteral("radio.vlm"));
        WriteImage(path, image);
        options.insert(options.end(), {"--image", path.toStdString(), "--in-clone-mode"});
        return std::make_unique<InMemoryRadio>(options);
    }

    // The frame's session for the command against the radio, its backups in the folder (none when
    // null, as with Keep backups off).
    void RunSession(int commandId, InMemoryRadio& radio, HImageModel& model, RadioBackups* backups,
                    const std::string& documentFile, RecordingUiServices& ui)
    {
        CommSessionSettings settings{1, 9600, {{"COM1", InMemoryLine::kDevicePath}}, &radio.Line()};
        RunCommunicationSession(commandId, model, settings, {backups, documentFile}, ui, nullptr, nullptr);
    }

    QString BackupFolder() const { return m_folder.filePath(QStringLiteral("backups")); }
    // A backup folder that its permission bits keep from being written, or that may be written again.
    void SetBackupFolderWritable(bool writable) const
    {
        QDir().mkpath(BackupFolder());
        using std::filesystem::perms;
        std::filesystem::permissions(BackupFolder().toStdString(),
                                     writable ? perms::owner_all : perms::owner_read | perms::owner_exec);
    }
    QStringList Backups() const { return QDir(BackupFolder()).entryList(QDir::Files, QDir::Name); }

    // The built-in SV62A image with an edit of the user's, as the document holds it.
    static void EditedDocument(HImageModel& model)
    {
        model.ProductType = kProductType62A;
        model.CopyDefaultImage(kProductType62A);
        model.DecodeAllParams();
        model.Usa().SetField(20, ChannelField::TxPower, kPowerLow);
        model.EncodeAllParams();
    }

    QTemporaryDir m_folder;

private slots:
    void init() { ForgetRememberedPortType(); }

    void layoutFollowsTheWindowSize()
    {
        const CommDialogLayout upload = LayoutCommDialog(QSize(450, 180), HTarnCommunicationDialog::kDirectionUpload);
        // 240 x 20 pixels: x from 105 up to 345, y from 98 up to 118, the far edges outside.
        QCOMPARE(upload.progressBar, QRect(QPoint(105, 98), QSize(240, 20)));
        QCOMPARE(upload.radioPicture, QPoint(5, 73));
        QCOMPARE(upload.pcPicture, QPoint(350, 98));
        const CommDialogLayout download = LayoutCommDialog(QSize(450, 180),
                                                           HTarnCommunicationDialog::kDirectionDownload);
        QCOMPARE(download.progressBar, upload.progressBar);
        QCOMPARE(download.radioPicture, QPoint(350, 73));
        QCOMPARE(download.pcPicture, QPoint(5, 98));
    }

    void theDialogHoldsBothPicturesBesideTheBar()
    {
        RecordingUiServices ui;
        HImageModel model;
        HTarnCommunicationDialog dialog(HTarnCommunicationDialog::kDirectionUpload, model, ui, nullptr);
        dialog.OnInitDialog();
        const CommDialogLayout layout = LayoutCommDialog(dialog.size(), HTarnCommunicationDialog::kDirectionUpload);
        const QRect area(QPoint(0, 0), dialog.size());
        QVERIFY(area.contains(QRect(layout.radioPicture, CommDialogLayout::kRadioPictureSize)));
        QVERIFY(area.contains(QRect(layout.pcPicture, CommDialogLayout::kPcPictureSize)));
        QCOMPARE(dialog.ProgressBar()->geometry(), layout.progressBar);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Upload"));
        QVERIFY(!dialog.StatusLine()->geometry().intersects(
            QRect(layout.radioPicture, CommDialogLayout::kRadioPictureSize)));
    }

    // The window repaints its bar while the transfer runs, and shows the result afterwards.
    void anUploadShowsItsProgressLiveAndItsResult()
    {
        const RadioImage radioImage = RadioImageOf(kProductNumber62B);
        const auto radio = StartRadio(radioImage);
        QVERIFY(radio->Started());
        RecordingUiServices ui;
        HImageModel model;
        RadioImage workImage{};
        int uploadedProduct = 0;
        const QThread* handlerThread = nullptr;
        HTarnCommunicationDialog dialog(HTarnCommunicationDialog::kDirectionUpload, model, ui, nullptr);
        dialog.SetUploadedHandler([&](const RadioImage& image, int type) {
            handlerThread = QThread::currentThread();
            model.Image() = image;
            uploadedProduct = type;
        });
        dialog.OnInitDialog();
        dialog.show();
        PaintCounter paintCounter;
        dialog.ProgressBar()->installEventFilter(&paintCounter);
        QList<int> seenWhileRunning;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&] { seenWhileRunning.append(dialog.ProgressBar()->value()); });
        sampler.start(20);

        dialog.OnEventMessage(NewRequest(kCommEventUpload, workImage, model, radio->TerminalPath()));
        sampler.stop();

        QCOMPARE(model.Image(), radioImage);
        QCOMPARE(uploadedProduct, kProductType62B);
        QCOMPARE(handlerThread, QThread::currentThread());  // the document's thread, not the transfer's
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.front().text, QString(CommText::kUploadComplete));
        QCOMPARE(ui.messages.front().style.icon, MessageIcon::None);
        QCOMPARE(dialog.StatusLine()->text(), QString(CommText::kNowUploading));
        QCOMPARE(dialog.ProgressBar()->maximum(), 104);
        QCOMPARE(dialog.ProgressBar()->value(), 103);
        QVERIFY2(std::any_of(seenWhileRunning.begin(), seenWhileRunning.end(),
                             [](int value) { return value > 1 && value < 103; }),
                 "the bar did not move while the transfer ran");
        QVERIFY(paintCounter.paints > 1);

        dialog.DestroyWindow();
        QVERIFY(!dialog.HasWorkerThread());
        QVERIFY(!dialog.isVisible());
    }

    void aFailureShowsItsMessageWithTheStopIcon()
    {
        RecordingUiServices ui;
        HImageModel model;
        const RadioImage document = model.Image();
        RadioImage workImage{};
        HTarnCommunicationDialog dialog(HTarnCommunicationDialog::kDirectionDownload, model, ui, nullptr);
        dialog.OnInitDialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Download"));

        const QString device = m_folder.filePath("no-tty");
        dialog.OnEventMessage(NewRequest(kCommEventDownload, workImage, model, device.toStdString()));

        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.front().text, QString(CommText::kPortOpenError) + "\n" + device + ": no such device");
        QCOMPARE(ui.messages.front().style.icon, MessageIcon::Stop);
        QCOMPARE(model.Image(), document);
        QVERIFY(!dialog.IsOpen());
    }

    void anEventOutsideTheMatrixShowsNothing()
    {
        RecordingUiServices ui;
        HImageModel model;
        RadioImage workImage{};
        HTarnCommunicationDialog dialog(HTarnCommunicationDialog::kDirectionUpload, model, ui, nullptr);
        dialog.OnInitDialog();
        HCommRequest* request = NewRequest(4, workImage, model, "/dev/null");
        QCOMPARE(dialog.OnEvent(request), 1);
        delete request;
        QVERIFY(ui.messages.isEmpty());
    }

    // What the frame runs for Upload: the request from the settings, the dialog, the result.
    void theSessionRunsAnUploadFromTheSettings()
    {
        const RadioImage radioImage = RadioImageOf(kProductNumber62A);
        const auto radio = StartRadio(radioImage);
        QVERIFY(radio->Started());
        RecordingUiServices ui;
        HImageModel model;
        QList<int> uploadedProducts;
        const CommSessionSettings settings{7, 9600, {{"COM7", radio->TerminalPath()}}};

        RunCommunicationSession(CommandId::RadioUpload, model, settings, {}, ui, nullptr,
                                [&](int type) { uploadedProducts.append(type); });

        QCOMPARE(model.Image(), radioImage);
        QCOMPARE(uploadedProducts, QList<int>{kProductType62A});
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.front().text, QString(CommText::kUploadComplete));
        QCOMPARE(radio->Wait(), 0);
    }

    // Before an upload replaces the document, the document's own settings go to a backup (no file
    // holds them), and the radio's image after it; a second upload in the same second keeps both.
    void anUploadKeepsTheDocumentAndTheRadiosImage()
    {
        const RadioImage radioImage = RadioImageOf(kProductNumber62B);
        HImageModel model;
        EditedDocument(model);
        const RadioImage document = model.Image();
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;

        for (int run = 0; run < 2; ++run) {
            const auto radio = RadioInMemory(radioImage);
            RunSession(CommandId::RadioUpload, *radio, model, &backups, "", ui);
            QCOMPARE(radio->Wait(), 0);
        }

        QCOMPARE(model.Image(), radioImage);
        QCOMPARE(ui.MessageTexts(), QStringList({CommText::kUploadComplete, CommText::kUploadComplete}));
        QCOMPARE(Backups(),
                 QStringList({"2026-12-15_142233_SV62A_document-before-upload-2.vlm",
                              "2026-12-15_142233_SV62A_document-before-upload.vlm",
                              "2026-12-15_142233_SV62B_upload-2.vlm", "2026-12-15_142233_SV62B_upload.vlm"}));
        QCOMPARE(ReadImage(BackupFolder() + "/2026-12-15_142233_SV62A_document-before-upload.vlm"), document);
        QCOMPARE(ReadImage(BackupFolder() + "/2026-12-15_142233_SV62B_upload.vlm"), radioImage);
        QCOMPARE(ReadImage(BackupFolder() + "/2026-12-15_142233_SV62B_upload-2.vlm"), radioImage);
    }

    // A document that its file still holds loses nothing: only the radio's image is kept.
    void anUploadOverASavedDocumentKeepsOnlyTheRadiosImage()
    {
        HImageModel model;
        EditedDocument(model);
        const QString file = m_folder.filePath(QStringLiteral("saved.vlm"));
        WriteImage(file, model.Image());
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        const auto radio = RadioInMemory(RadioImageOf(kProductNumber62A));

        RunSession(CommandId::RadioUpload, *radio, model, &backups, file.toStdString(), ui);

        QCOMPARE(Backups(), QStringList({"2026-12-15_142233_SV62A_upload.vlm"}));
    }

    // The radio's settings are on disk before its first block is written; the radio ends up with
    // the document's settings, and the backup still holds its own. The radio keeps its own MMSI;
    // when the document holds another one, the result names the MMSI the radio kept.
    void aDownloadKeepsTheRadiosImageFromBeforeItAndItsMmsi()
    {
        const struct {
            std::string documentMmsi;
            std::string radioMmsi;
            QString extraLine;
        } cases[] = {
            {"000000000", "366999999", ""},
            {"366123456", "366999999",
             "\nThe radio kept its own MMSI 366999999; the document's MMSI 366123456 was not written."},
            {"366999999", "366999999", ""},
        };
        for (const auto& c : cases) {
            RadioImage radioImage = RadioImageOf(kProductNumber62A);
            ApplyIdentityChange(radioImage, {.mmsi = c.radioMmsi});
            HImageModel model;
            EditedDocument(model);
            ApplyIdentityChange(model.Image(), {.mmsi = c.documentMmsi});
            model.DecodeAllParams();
            RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
            RecordingUiServices ui;
            const QString written = m_folder.filePath(QStringLiteral("written.vlm"));
            const auto radio = RadioInMemory(radioImage, {"--save", written.toStdString()});

            RunSession(CommandId::RadioDownload, *radio, model, &backups, "", ui);

            QCOMPARE(radio->Wait(), 0);
            QCOMPARE(ui.MessageTexts(), QStringList({QString(CommText::kDownloadComplete) + c.extraLine}));
            QCOMPARE(Backups(), QStringList({"2026-12-15_142233_SV62A_before-download.vlm"}));
            QCOMPARE(ReadImage(BackupFolder() + "/2026-12-15_142233_SV62A_before-download.vlm"), radioImage);
            QVERIFY(ReadImage(written) != radioImage);
            QCOMPARE(RadioIdentityOf(ReadImage(written)).mmsi, c.radioMmsi);
            cleanup();
        }
    }

    // A download that fails once the radio has taken its first block keeps its message and says
    // where the radio's settings from before are.
    void aDownloadThatFailsPartWaySaysWhereTheSettingsFromBeforeAre()
    {
        HImageModel model;
        EditedDocument(model);
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        const auto radio = RadioInMemory(RadioImageOf(kProductNumber62A), {"--nak-at", "1"});

        RunSession(CommandId::RadioDownload, *radio, model, &backups, "", ui);

        const QString backup = BackupFolder() + "/2026-12-15_142233_SV62A_before-download.vlm";
        QCOMPARE(ui.MessageTexts(),
                 QStringList({QString(CommText::kCommunicationError) +
                              "\nThe radio may now hold a partly written image: run Download "
                              "again. Its settings from before are in " +
                              backup}));
        QCOMPARE(ui.messages.front().style.icon, MessageIcon::Stop);
        QCOMPARE(ReadImage(backup), RadioImageOf(kProductNumber62A));
    }

    // A backup that cannot be written stops nothing: the upload completes and says so in one line.
    void aReadOnlyBackupFolderStillCompletesTheTransfer()
    {
        const RadioImage radioImage = RadioImageOf(kProductNumber62A);
        HImageModel model;
        EditedDocument(model);
        SetBackupFolderWritable(false);
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        const auto radio = RadioInMemory(radioImage);

        RunSession(CommandId::RadioUpload, *radio, model, &backups, "", ui);
        SetBackupFolderWritable(true);

        QCOMPARE(model.Image(), radioImage);
        QCOMPARE(ui.MessageTexts(),
                 QStringList({QString(CommText::kUploadComplete) + "\nNo backup could be written in " + BackupFolder() +
                              ": Permission denied"}));
        QCOMPARE(ui.messages.front().style.icon, MessageIcon::None);
        QVERIFY(Backups().isEmpty());
    }

    // The radio's settings are never written over without their backup: the download stops before
    // its first block and says how to download without one.
    void aDownloadWhoseBackupCannotBeWrittenWritesNothing()
    {
        HImageModel model;
        EditedDocument(model);
        SetBackupFolderWritable(false);
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        const QString written = m_folder.filePath(QStringLiteral("never-written.vlm"));
        const auto radio = RadioInMemory(RadioImageOf(kProductNumber62A), {"--save", written.toStdString()});

        RunSession(CommandId::RadioDownload, *radio, model, &backups, "", ui);
        SetBackupFolderWritable(true);

        radio->Wait();
        QVERIFY(!QFile::exists(written));
        QCOMPARE(
            ui.MessageTexts(),
            QStringList({QString(CommText::kDownloadStopped) + "\nNo backup could be written in " + BackupFolder() +
                         ": Permission denied\nTo download without a backup, switch off \"Keep backups\" in "
                         "File > Configure."}));
        QCOMPARE(ui.messages.front().style.icon, MessageIcon::Stop);
    }

    // With Keep backups off a download goes on without one; a block sent and never answered may
    // still have been stored, and the message says so.
    void withoutBackupsAnUnansweredBlockStillWarnsOfAPartlyWrittenRadio()
    {
        HImageModel model;
        EditedDocument(model);
        RecordingUiServices ui;
        const auto radio = RadioInMemory(RadioImageOf(kProductNumber62A), {"--silent-at", "0"});

        RunSession(CommandId::RadioDownload, *radio, model, nullptr, "", ui);

        QCOMPARE(ui.MessageTexts(),
                 QStringList({QString(CommText::kCommunicationError) +
                              "\nThe radio may now hold a partly written image: run Download "
                              "again."}));
        QVERIFY(!QDir(BackupFolder()).exists());
    }

    void cleanup() { QDir(BackupFolder()).removeRecursively(); }
};

QTEST_MAIN(CommDialogTest)
#include "CommDialogTest.moc"
