#pragma once

#include "HEventData.h"
#include "HThreadMessage.h"

#include <QDialog>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

class HDlgBaseThread;
class HDlgBaseReceiver;
class QTimer;

// The base of the dialogs that work on behalf of the main window. It adds to a dialog:
// - an event entry: OnEventMessage (what UM_DLGBASE_EVENT does) hands an event object to the
//   virtual OnEvent and then deletes it;
// - a worker thread with its own message loop, started by the subclass with CreateWorkerThread
//   and ended with DestroyWorkerThread when the dialog goes (by force if it does not end within
//   the end wait, 10 s unless set otherwise);
// - a per-object log name and log id, used by LogPrint;
// - virtual hooks that subclasses fill in.
//
// Threads: OnInitDialog, OnEventMessage, the posting calls and the thread's start and end run
// on the thread that owns the dialog; ThreadProc and the hooks called from the worker's loop
// (OnEvent for posted events, OnThreadTimer, OnThreadEnd, OnThreadMessage) run on the worker.
class HDlgBase : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultThreadEndWait{10000};

    // Logs "FUNC_IN" at level 6 where it is built and "FUNC_OUT" where it goes out of scope.
    class TraceScope {
    public:
        TraceScope(const HDlgBase& dialog, const char* sourceFile, int line);
        ~TraceScope();
        TraceScope(const TraceScope&) = delete;
        TraceScope& operator=(const TraceScope&) = delete;

    private:
        const HDlgBase& m_dialog;
        const char* m_sourceFile;
        int m_line;
    };

    explicit HDlgBase(QWidget* owner = nullptr);
    // Ends a worker thread that the subclass left running. The subclass should end it itself,
    // while its own hooks can still run safely.
    ~HDlgBase() override;

    // Run once the dialog's widgets exist (where a window-creating platform would initialise
    // the dialog): takes the log id and name from GetLogId and GetLogName, then runs
    // OnInitEvents. Overrides call the base version first.
    virtual bool OnInitDialog();

    // 0 when a thread was started, 1 when one was already running (it is kept).
    int CreateWorkerThread();
    // Posts TM_DLGBASE_END and waits for the thread; terminates it by force after the end wait.
    // A forced end takes effect at the hook's next cancellation point (a sleep, a wait, a
    // blocking read), so a hook that spins without one still blocks the dialog.
    int DestroyWorkerThread();
    bool HasWorkerThread() const { return m_pclWorkerThread != nullptr; }
    void SetThreadEndWait(std::chrono::milliseconds wait) { m_threadEndWait = wait; }

    // Post to the worker thread: 0 posted, 1 no thread. PTMessage1 posts TM_DLGBASE_EVENT and
    // takes ownership of the event: the worker deletes it after OnEvent, and it is deleted at
    // once when there is no thread.
    int PTMessage1(HEventData* event);
    int PTMessage2(unsigned message, std::intptr_t lParam);
    int PTMessage3(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    // UM_DLGBASE_EVENT: handles the event on the calling thread, deletes it, gives 0.
    int OnEventMessage(HEventData* event);
    void DeleteEventData(HEventData* event);

    // Logs through HLogPrint with this object's log id, the log name in front of the message.
    void LogPrint(int level, const char* sourceFile, int line, const char* format, ...) const
        __attribute__((format(printf, 5, 6)));
    void SetLogId(int logId) { m_nLogId = logId; }
    void SetLogName(const std::string& logName) { m_strLogName = logName; }

    int GetStatus() const { return m_nStatus; }
    QWidget* GetOwner() const { return m_pclOwner; }
    const std::string& GetProfilePath() const { return m_strProfilePath; }
    unsigned GetWorkerThreadId() const { return m_nWorkerThreadId.load(); }

    // Hooks; the base versions do nothing and give 0 (or an empty name).
    virtual int OnEvent(HEventData* event);
    virtual int GetLogId();
    virtual std::string GetLogName();
    virtual void OnInitEvents();
    virtual unsigned GetTimerInterval();  // milliseconds; 0: no timer
    virtual void OnThreadEnd();
    virtual int OnThreadTimer();
    // A message the loop does not know; nonzero claims it.
    virtual int OnThreadMessage(const HThreadMessage& message);
    // The program's INI file in the current directory.
    virtual bool InitProfilePath();

private:
    friend class HDlgBaseThread;
    friend class HDlgBaseReceiver;

    int PostThreadMessage(const char* caller, HThreadMessage message);
    void ThreadProc(HDlgBaseThread& thread);
    std::unique_ptr<QTimer> StartThreadTimer();
    void DispatchThreadMessage(const HThreadMessage& message);

    QWidget* m_pclOwner;
    int m_nStatus = 0;
    std::unique_ptr<HDlgBaseThread> m_pclWorkerThread;
    std::unique_ptr<HDlgBaseReceiver> m_pclReceiver;  // lives in the worker thread
    std::atomic<unsigned> m_nWorkerThreadId{0};
    std::string m_strLogName;
    int m_nLogId = 0;
    std::string m_strProfilePath;
    std::atomic<int> m_nTimerId{0};
    std::chrono::milliseconds m_threadEndWait = kDefaultThreadEndWait;
};

// Per-object log call with the caller's file and line, for use inside HDlgBase subclasses.
#define DLGLOG(level, ...) LogPrint((level), __FILE__, __LINE__, __VA_ARGS__)
