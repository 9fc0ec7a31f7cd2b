#pragma once

#include "HDlgBase.h"
#include "HLogPrint.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A one-way flag that a test can wait for while another thread raises it.
class TestFlag {
public:
    void Raise()
    {
        std::lock_guard lock(m_mutex);
        m_raised = true;
        m_changed.notify_all();
    }
    bool IsRaised()
    {
        std::lock_guard lock(m_mutex);
        return m_raised;
    }
    // The timeout only keeps a broken build from hanging the test run.
    bool Wait(std::chrono::seconds timeout = std::chrono::seconds(30))
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

// An event object that reports its own destruction; the tag is set as a caller chooses.
class TrackedEvent : public HEventData {
public:
    TrackedEvent(int event, int classTag, TestFlag& destroyed) : m_destroyed(destroyed)
    {
        m_nEvent = event;
        m_nClassTag = classTag;
    }
    ~TrackedEvent() override { m_destroyed.Raise(); }
    TrackedEvent(const TrackedEvent&) = delete;
    TrackedEvent& operator=(const TrackedEvent&) = delete;

    std::string m_strMessage = "a message the destructor must release";

private:
    TestFlag& m_destroyed;
};

// Collects the log lines of every thread.
class LogCapture {
public:
    struct Line {
        int level;
        int logId;
        std::string text;
    };

    LogCapture()
    {
        HLogPrint::SetSink([this](int level, int logId, const char*, int, const std::string& text) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back({level, logId, text});
        });
    }
    ~LogCapture() { HLogPrint::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(int level, const std::string& text)
    {
        std::lock_guard lock(m_mutex);
        for (const Line& line : m_lines)
            if (line.level == level && line.text == text)
                return true;
        return false;
    }
    std::vector<Line> Lines()
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<Line> m_lines;
};

// A dialog whose hooks record what reaches them. Event number kHangEvent never returns.
class ProbeDialog : public HDlgBase {
public:
    static constexpr int kHangEvent = 99;
    static constexpr unsigned kClaimedMessage = 0x500;

    explicit ProbeDialog(unsigned timerInterval = 0) : m_timerInterval(timerInterval) {}
    // As the communication dialog does when its window goes: end the thread while the hooks
    // of this class can still run.
    ~ProbeDialog() override { DestroyWorkerThread(); }
    ProbeDialog(const ProbeDialog&) = delete;
    ProbeDialog& operator=(const ProbeDialog&) = delete;

    int OnEvent(HEventData* event) override
    {
        m_eventThread = QThread::currentThread();
        m_eventNumber = event->m_nEvent;
        m_eventSeen.Raise();
        if (event->m_nEvent == kHangEvent) {
            m_hanging.Raise();
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
        return 0;
    }
    int GetLogId() override { return 7; }
    std::string GetLogName() override { return "[Probe]"; }
    void OnInitEvents() override { m_initEvents.Raise(); }
    unsigned GetTimerInterval() override { return m_timerInterval; }
    void OnThreadEnd() override
    {
        m_threadEnd.Raise();
        if (m_threadEndSeenOutside != nullptr)
            m_threadEndSeenOutside->Raise();
    }
    int OnThreadTimer() override
    {
        m_timerTick.Raise();
        return 0;
    }
    int OnThreadMessage(const HThreadMessage& message) override
    {
        if (message.message != kClaimedMessage)
            return 0;
        m_claimedWParam = message.wParam;
        m_claimedLParam = message.lParam;
        m_claimed.Raise();
        return 1;
    }

    unsigned m_timerInterval;
    std::atomic<QThread*> m_eventThread{nullptr};
    std::atomic<int> m_eventNumber{-1};
    std::atomic<std::uintptr_t> m_claimedWParam{0};
    std::atomic<std::intptr_t> m_claimedLParam{0};
    TestFlag* m_threadEndSeenOutside = nullptr;  // outlives the dialog
    TestFlag m_eventSeen, m_hanging, m_initEvents, m_threadEnd, m_timerTick, m_claimed;
};
