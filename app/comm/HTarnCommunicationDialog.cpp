#include "HTarnCommunicationDialog.h"

#include "CommDialogLayout.h"
#include "TranslatedText.h"
#include "UiServices.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QThread>

#include <algorithm>
#include <thread>

// Q_INIT_RESOURCE must stand outside any namespace; the pictures sit in a static library.
static void RegisterCommResources()
{
    Q_INIT_RESOURCE(comm);
}

namespace {

constexpr int kProgressBarId = 100;
constexpr int kMatrixSize = 4;

QPixmap PictureWithWhiteTransparent(const QString& path)
{
    QPixmap picture(path);
    picture.setMask(picture.createMaskFromColor(Qt::white));
    return picture;
}

}  // namespace

HTarnCommunicationDialog::HTarnCommunicationDialog(int direction, const HModelSettings& settings, UiServices& ui,
                                                   QWidget* owner)
    : HDlgBase(owner),
      HTarnCommunication(static_cast<HCommObserver&>(*this), settings),
      m_direction(direction),
      m_ui(ui),
      m_statusLine(new QLabel(this))
{
    static const bool registered = (RegisterCommResources(), true);
    Q_UNUSED(registered);

    setFont(QFont(QStringLiteral("Century"), 9));
    const DialogUnits units(fontMetrics());
    setFixedSize(CommDialogSize(units));
    // A long status goes on to a second line rather than being cut.
    QRect statusLine = units.ToPixels(kStatusLineUnits);
    statusLine.setHeight(std::max(statusLine.height(), 2 * fontMetrics().lineSpacing()));
    m_statusLine->setGeometry(statusLine);
    m_statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_statusLine->setWordWrap(true);
    // Not a name: a reader then says each new status, which the label announces as its name.
    m_statusLine->setAccessibleDescription(tr("Transfer status"));
    m_radioPicture = PictureWithWhiteTransparent(QStringLiteral(":/comm/radio.png"));
    m_pcPicture = PictureWithWhiteTransparent(QStringLiteral(":/comm/pc.png"));

    DLGLOG(3, "*****スレッド生成*****");
    CreateWorkerThread();
}

HTarnCommunicationDialog::~HTarnCommunicationDialog()
{
    DestroyWorkerThread();  // while this class's hooks can still run
}

bool HTarnCommunicationDialog::OnInitDialog()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    HDlgBase::OnInitDialog();
    SetLogIdentity(GetLogId(), GetLogName());
    m_windowSize = size();
    const CommDialogLayout layout = LayoutCommDialog(m_windowSize, m_direction);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progress%1").arg(kProgressBarId));
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(tr("Transfer progress"));
    m_progressBar->setGeometry(layout.progressBar);
    m_progressBar->setValue(0);
    m_progressBar->show();
    setWindowTitle(m_direction == kDirectionUpload ? tr("Upload") : tr("Download"));
    return true;
}

void HTarnCommunicationDialog::OnInitEvents()
{
    m_matrix = {&HTarnCommunication::OnUploadEvent, &HTarnCommunication::OnDownloadEvent,
                &HTarnCommunication::OnSpareEvent, &HTarnCommunication::OnIdentityEvent};
}

int HTarnCommunicationDialog::OnEvent(HEventData* event)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    if (event->m_nClassTag != HEventData::kClassTagCommRequest) {
        DLGLOG(1, "Not a communication request [EVENT:%d]", event->m_nEvent);
        return 1;
    }
    auto& request = static_cast<HCommRequest&>(*event);
    DLGLOG(3, "Tarn通信制御マトリクス [EVENT:%d : STATUS:%d]", request.m_nEvent, GetStatus());
    const int entry = request.m_nEvent + GetStatus();
    if (entry < 0 || entry >= kMatrixSize || !m_matrix[static_cast<std::size_t>(entry)]) {
        DLGLOG(1, "No handler in the communication control matrix [ENTRY:%d]", entry);
        return 1;
    }
    const int result = RunWhileRepainting(m_matrix[static_cast<std::size_t>(entry)], request);
    for (const FinishedHandler& finished : m_finished)
        finished(request, result);
    m_ui.ShowMessage(TranslatedText(request.m_message),
                     {MessageButtons::Ok, result == 0 ? MessageIcon::None : MessageIcon::Stop});
    return result;
}

// Runs the handler on a thread of its own while this thread goes on processing all events but
// the user's: paint requests and the flows' reports are handled, clicks and keys wait.
int HTarnCommunicationDialog::RunWhileRepainting(Handler handler, HCommRequest& request)
{
    m_transferRunning = true;
    QEventLoop loop;
    int result = 1;
    std::thread transfer([&] {
        result = (this->*handler)(request);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    transfer.join();
    m_transferRunning = false;
    return result;
}

void HTarnCommunicationDialog::DestroyWindow()
{
    hide();
    DLGLOG(3, "*****スレッド破棄*****");
    DestroyWorkerThread();
}

void HTarnCommunicationDialog::paintEvent(QPaintEvent* event)
{
    HDlgBase::paintEvent(event);
    const CommDialogLayout layout = LayoutCommDialog(m_windowSize, m_direction);
    QPainter painter(this);
    painter.drawPixmap(layout.radioPicture, m_radioPicture);
    painter.drawPixmap(layout.pcPicture, m_pcPicture);
}

void HTarnCommunicationDialog::closeEvent(QCloseEvent* event)
{
    if (m_transferRunning)
        event->ignore();  // a transfer cannot be cancelled
    else
        HDlgBase::closeEvent(event);
}

void HTarnCommunicationDialog::ShowStatus(const std::string& text)
{
    QMetaObject::invokeMethod(this,
                              [this, shown = TranslatedText("Communication", text)] { m_statusLine->setText(shown); });
}

void HTarnCommunicationDialog::SetProgressRange(int low, int high)
{
    QMetaObject::invokeMethod(this, [this, low, high] {
        if (m_progressBar)
            m_progressBar->setRange(low, high);
    });
}

void HTarnCommunicationDialog::SetProgressPos(int position)
{
    QMetaObject::invokeMethod(this, [this, position] {
        if (m_progressBar)
            m_progressBar->setValue(position);
    });
}

// The image reaches the document, and the frame switches its product type, on this dialog's thread
// before the flow goes on, as a sent message would.
void HTarnCommunicationDialog::Uploaded(const RadioImage& image, int productType)
{
    if (!m_uploaded)
        return;
    const auto connection = QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        this, [this, &image, productType] { m_uploaded(image, productType); }, connection);
}

// Called on the transfer's thread, which waits: the radio is written only after the handler has
// returned, and only when it lets the download go on.
bool HTarnCommunicationDialog::RadioImageRead(const RadioImage& image, int productType)
{
    return !m_radioRead || m_radioRead(image, productType);
}
