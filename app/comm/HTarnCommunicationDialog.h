#pragma once

#include "HCommObserver.h"
#include "HDlgBase.h"
#include "HTarnCommunication.h"

#include <QPixmap>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class UiServices;

// The window of one upload or download: its direction as title, a status line, a progress bar
// with a picture of the radio and of the PC at either end, and at the end a message box with the
// result. It is a worker-thread dialog and, through the flows, the serial port of the transfer.
//
// The transfer itself runs off the user-interface thread while that thread keeps processing
// everything but user input: the window repaints its status line and progress bar as they
// change, and neither it nor the main window reacts to the user until the result is shown.
class HTarnCommunicationDialog : public HDlgBase, private HCommObserver, public HTarnCommunication {
    Q_OBJECT

public:
    static constexpr int kDirectionUpload = 0;
    static constexpr int kDirectionDownload = 1;

    // The document's product type and the settings the download consults.
    HTarnCommunicationDialog(int direction, const HModelSettings& settings, UiServices& ui, QWidget* owner);
    ~HTarnCommunicationDialog() override;

    using HDlgBase::LogPrint;

    // Window creation: the progress bar at 0, the title of the direction.
    bool OnInitDialog() override;
    // Fills the communication control matrix.
    void OnInitEvents() override;
    // The matrix dispatch: runs the handler of the request's event, shows the result message
    // (no icon for success, the stop icon for a failure) and gives the handler's result.
    int OnEvent(HEventData* event) override;
    // The window's end: hides it and ends the worker thread.
    void DestroyWindow();

    // Receives the radio's image and its product type after a successful upload (the frame's
    // UM_UPLOADED_PRODUCT), on this dialog's thread.
    using UploadedHandler = std::function<void(const RadioImage& image, int productType)>;
    void SetUploadedHandler(UploadedHandler handler) { m_uploaded = std::move(handler); }
    // Receives the radio's image that a download read, before anything is written to the radio, on
    // the transfer's thread: the handler must not touch the document. False stops the download.
    using RadioReadHandler = std::function<bool(const RadioImage& image, int productType)>;
    void SetRadioReadHandler(RadioReadHandler handler) { m_radioRead = std::move(handler); }
    // Runs when the flow has ended, before its result is shown, on this dialog's thread: it may add
    // lines to the request's message. Gets the flow's result (0 success). Handlers run in the order
    // they were added.
    using FinishedHandler = std::function<void(HCommRequest& request, int result)>;
    void AddFinishedHandler(FinishedHandler handler) { m_finished.push_back(std::move(handler)); }

    QLabel* StatusLine() const { return m_statusLine; }
    QProgressBar* ProgressBar() const { return m_progressBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = int (HTarnCommunication::*)(HCommRequest&);

    int RunWhileRepainting(Handler handler, HCommRequest& request);

    // What the flows report, possibly from the transfer's thread.
    void ShowStatus(const std::string& text) override;
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    void Uploaded(const RadioImage& image, int productType) override;
    bool RadioImageRead(const RadioImage& image, int productType) override;

    std::array<Handler, 4> m_matrix{};
    int m_direction;
    UiServices& m_ui;
    QLabel* m_statusLine;
    QProgressBar* m_progressBar = nullptr;
    QSize m_windowSize;
    QPixmap m_radioPicture;
    QPixmap m_pcPicture;
    bool m_transferRunning = false;
    UploadedHandler m_uploaded;
    RadioReadHandler m_radioRead;
    std::vector<FinishedHandler> m_finished;
};
