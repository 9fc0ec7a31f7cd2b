// The communication dialog on the offscreen platform, against the radio simulator.

#include "CommTexts.h"
#include "CommandIds.h"
#include "ImageModel.h"
#include "PortType.h"
#include "RadioSimProcess.h"
#include "RecordingUiServices.h"
#include "comm/CommDialogLayout.h"
#include "comm/CommunicationSession.h"
#include "comm/HTarnCommunicationDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <fstream>

namespace {

RadioImage RadioImageOf(std::uint16_t productNumber)
{
    RadioImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 128);
    image[ImageMap::kProductNumber] = static_cast<std::uint8_t>(productNumber >> 8);
    image[ImageMap::kProductNumber + 1] = static_cast<std::uint8_t>(productNumber & 0xFF);
    return image;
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
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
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

    QTemporaryDir m_folder;

private slots:
    void init() { RememberedPortType() = kPortTypeRs232; }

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
        HCommRequest* request = NewRequest(3, workImage, model, "/dev/null");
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

        RunCommunicationSession(CommandId::RadioUpload, model, settings, ui, nullptr,
                                [&](int type) { uploadedProducts.append(type); });

        QCOMPARE(model.Image(), radioImage);
        QCOMPARE(uploadedProducts, QList<int>{kProductType62A});
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.front().text, QString(CommText::kUploadComplete));
        QCOMPARE(radio->Wait(), 0);
    }
};

QTEST_MAIN(CommDialogTest)
#include "CommDialogTest.moc"
