/*
 * Runs a dialog's background work on a QThread whose Qt event loop serves as a thread message
 * queue. The posting calls wrap an HThreadMessage in an event addressed to a receiver living on
 * the worker. The receiver hands it to DispatchThreadMessage, which calls the subclass hooks.
 * CreateWorkerThread must precede any posting. DestroyWorkerThread ends the loop with
 * TM_DLGBASE_END. TraceScope logs entry and exit of the main entry points.
 */
#include "HDlgBase.h"

#include "HDlgBaseThread.h"
#include "HLogPrint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <unistd.h>

namespace {

constexpr const char* kProfileFileName = "Velmor.ini";

// Cut to 32 bits, so it wraps after 2^32 ms, about 49.7 days; the steady clock's epoch is
// unspecified, so only differences between stamps mean anything.
unsigned SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

HDlgBase::TraceScope::TraceScope(const HDlgBase& dialog, const char* sourceFile, int line)
    : m_dialog(dialog), m_sourceFile(sourceFile), m_line(line)
{
    m_dialog.LogPrint(6, m_sourceFile, m_line, "%s", "FUNC_IN");
}

HDlgBase::TraceScope::~TraceScope()
{
    m_dialog.LogPrint(6, m_sourceFile, m_line, "%s", "FUNC_OUT");
}

HDlgBase::HDlgBase(QWidget* owner) : QDialog(owner), m_pclOwner(owner)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // Called by its qualified name: during construction a subclass override could not run anyway,
    // so the path always comes from the base version here.
    HDlgBase::InitProfilePath();
}

HDlgBase::~HDlgBase()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // Destroying a running QThread would abort the program.
    DestroyWorkerThread();
}

bool HDlgBase::OnInitDialog()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // Taken here rather than in the constructor, where the virtual GetLogId and GetLogName would
    // reach only the base versions.
    m_nLogId = GetLogId();
    m_strLogName = GetLogName();
    OnInitEvents();
    return true;
}

int HDlgBase::CreateWorkerThread()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    if (m_pclWorkerThread) {
        DLGLOG(2, "すでにスレッドが存在します。");
        return 1;
    }
    DLGLOG(3, "*****スレッド構築*****");
    m_pclWorkerThread = std::make_unique<HDlgBaseThread>(*this);
    // Messages posted before the loop runs wait in the thread's queue.
    m_pclReceiver = std::make_unique<HDlgBaseReceiver>(*this);
    // Moving the receiver gives it the worker's event queue; start then runs HDlgBaseThread::run,
    // which calls ThreadProc.
    m_pclReceiver->moveToThread(m_pclWorkerThread.get());
    m_pclWorkerThread->start(QThread::NormalPriority);
    return 0;
}

int HDlgBase::DestroyWorkerThread()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    if (!m_pclWorkerThread)
        return 0;
    // The loop handles messages posted earlier first, in order, then calls OnThreadEnd and quits.
    PTMessage2(TM_DLGBASE_END, 0);
    // With the default end wait of 10000 ms, a thread still busy after 10 s is terminated.
    if (!m_pclWorkerThread->wait(QDeadlineTimer(m_threadEndWait.count()))) {
        DLGLOG(2, "強制的にスレッドを破棄します。");
        // The thread stops at its next cancellation point (a wait, a sleep, a blocking read).
        m_pclWorkerThread->terminate();
        // Waits again so the thread has truly finished before its QThread object is destroyed
        // below.
        m_pclWorkerThread->wait();
    }
    DLGLOG(3, "*****スレッド破棄*****");
    // The thread has ended: its receiver can go, and with it any message still queued.
    m_pclReceiver.reset();
    m_pclWorkerThread.reset();
    return 0;
}

int HDlgBase::PTMessage1(HEventData* event)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // The event pointer travels as lParam; from here the queued HThreadMessageEvent owns it until
    // handled.
    if (m_pclWorkerThread)
        return PostThreadMessage("PTMessage1",
                                 {.message = TM_DLGBASE_EVENT, .lParam = reinterpret_cast<std::intptr_t>(event)});
    DLGLOG(1, "存在しないスレッドへイベントを通知しようとしました。");
    DeleteEventData(event);  // nobody else will
    return 1;
}

int HDlgBase::PTMessage2(unsigned message, std::intptr_t lParam)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // wParam stays 0.
    return PostThreadMessage("PTMessage2", {.message = message, .lParam = lParam});
}

int HDlgBase::PTMessage3(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    return PostThreadMessage("PTMessage3", {.message = message, .wParam = wParam, .lParam = lParam});
}

int HDlgBase::PostThreadMessage(const char* caller, HThreadMessage message)
{
    // Also the result after DestroyWorkerThread, which resets the thread pointer.
    if (!m_pclWorkerThread) {
        DLGLOG(1, "存在しないスレッドへメッセージを通知しようとしました。");
        return 1;
    }
    DLGLOG(4, "[%s]%03d", caller, message.message);
    message.time = SteadyMilliseconds();
    // postEvent takes ownership of the QEvent; Qt deletes it after delivery, or unhandled when the
    // receiver goes, which then deletes its HEventData.
    QCoreApplication::postEvent(m_pclReceiver.get(), new HThreadMessageEvent(message));
    return 0;
}

int HDlgBase::OnEventMessage(HEventData* event)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    DLGLOG(5, "ベースクラスイベント受信");
    // Runs synchronously on the calling thread, unlike events posted with PTMessage1.
    OnEvent(event);
    DeleteEventData(event);
    DLGLOG(5, "ベースクラスにて、イベント通知用データクラス破棄");
    return 0;
}

void HDlgBase::DeleteEventData(HEventData* event)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // The virtual destructor runs the destructor of the object's real class, so an object
    // whose class tag does not match its class is still released completely.
    delete event;
}

void HDlgBase::LogPrint(int level, const char* sourceFile, int line, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    HLogPrint::PrintNamedV(level, m_nLogId, m_strLogName, sourceFile, line, format, args);
    va_end(args);
}

void HDlgBase::ThreadProc(HDlgBaseThread& thread)
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // Atomic because other threads read it through GetWorkerThreadId.
    m_nWorkerThreadId = static_cast<unsigned>(gettid());
    DLGLOG(3, "*****スレッド開始*****");
    // Made on the worker so its ticks arrive in the worker's loop, and destroyed on it after the
    // loop, since a QTimer is stopped only from its own thread.
    std::unique_ptr<QTimer> timer = StartThreadTimer();
    thread.RunMessageLoop();
    if (timer) {
        timer.reset();
        DLGLOG(5, "スレッドタイマ破棄");
        m_nTimerId = 0;
    }
    DLGLOG(3, "*****スレッド終了*****");
}

std::unique_ptr<QTimer> HDlgBase::StartThreadTimer()
{
    const unsigned interval = GetTimerInterval();
    if (interval == 0)
        return nullptr;
    DLGLOG(5, "スレッドタイマ生成");
    // QTimer::start takes an int, so an interval such as 3000000000 ms is refused and logged as
    // EINVAL.
    if (interval > INT_MAX) {
        DLGLOG(1, "スレッドタイマーの設定に失敗[Err%d]", EINVAL);
        return nullptr;
    }
    auto timer = std::make_unique<QTimer>();
    // The tick calls DispatchThreadMessage directly on the worker, not through the queue; its
    // message carries a time of 0.
    QObject::connect(timer.get(), &QTimer::timeout, [this] { DispatchThreadMessage({.message = TM_DLGBASE_TIMER}); });
    timer->start(static_cast<int>(interval));
    m_nTimerId = timer->timerId();
    return timer;
}

void HDlgBase::DispatchThreadMessage(const HThreadMessage& message)
{
    // Timer ticks log at level 6 so they do not flood the level 4 message log.
    DLGLOG(message.message == TM_DLGBASE_TIMER ? 6 : 4, "[スレッド]メッセージ受信[MSG:%d]", message.message);
    switch (message.message) {
    case TM_DLGBASE_TIMER:
        OnThreadTimer();
        break;
    case TM_DLGBASE_EVENT: {
        // Take already gave up the message's ownership, so the event is deleted exactly once,
        // here.
        auto* event = reinterpret_cast<HEventData*>(message.lParam);
        OnEvent(event);
        DeleteEventData(event);
        break;
    }
    case TM_DLGBASE_END:
        OnThreadEnd();
        QThread::currentThread()->quit();  // leaves the loop once this message is handled
        break;
    default:
        // Nothing else can take an unclaimed message: the thread has no window to pass it to.
        if (OnThreadMessage(message) == 0)
            DLGLOG(2, "[スレッド]：規定外のメッセージ受信[msg %x]", message.message);
        break;
    }
}

int HDlgBase::OnEvent(HEventData*)
{
    return 0;
}

int HDlgBase::GetLogId()
{
    return 0;
}

std::string HDlgBase::GetLogName()
{
    return {};
}

void HDlgBase::OnInitEvents() {}

unsigned HDlgBase::GetTimerInterval()
{
    return 0;
}

void HDlgBase::OnThreadEnd() {}

int HDlgBase::OnThreadTimer()
{
    return 0;
}

int HDlgBase::OnThreadMessage(const HThreadMessage&)
{
    return 0;
}

bool HDlgBase::InitProfilePath()
{
    const TraceScope trace(*this, __FILE__, __LINE__);
    // getcwd fails, leaving the null branch, when the path does not fit in PATH_MAX.
    std::array<char, PATH_MAX> buffer{};
    // Without a current directory the bare name still means "in the current directory".
    std::string directory = getcwd(buffer.data(), buffer.size()) ? buffer.data() : "";
    // "/home/x" becomes "/home/x/Velmor.ini"; "/" already ends in a slash, giving "/Velmor.ini";
    // no directory gives "Velmor.ini".
    if (!directory.empty() && directory.back() != '/')
        directory += '/';
    m_strProfilePath = directory + kProfileFileName;
    return true;
}
