#pragma once

#include "HThreadMessage.h"

#include <QEvent>
#include <QObject>
#include <QThread>

class HDlgBase;
class HEventData;

// The worker thread of an HDlgBase: runs HDlgBase::ThreadProc, which runs the message loop.
class HDlgBaseThread : public QThread {
public:
    explicit HDlgBaseThread(HDlgBase& dialog) : m_dialog(dialog) {}

    // The message loop; returns once a handler has asked it to leave.
    void RunMessageLoop() { exec(); }

protected:
    void run() override;

private:
    HDlgBase& m_dialog;
};

// One thread message on its way through the worker's queue. A TM_DLGBASE_EVENT message owns
// its event object until it is handled, so an event that never gets handled (its thread ended
// first) is still deleted.
class HThreadMessageEvent : public QEvent {
public:
    static const QEvent::Type kType;

    explicit HThreadMessageEvent(const HThreadMessage& message);
    ~HThreadMessageEvent() override;
    HThreadMessageEvent(const HThreadMessageEvent&) = delete;
    HThreadMessageEvent& operator=(const HThreadMessageEvent&) = delete;

    // Hands the message over for handling; the event object, if any, now belongs to the handler.
    HThreadMessage Take();

private:
    HThreadMessage m_message;
    bool m_ownsEvent;
};

// The object in the worker thread that posted messages are addressed to.
class HDlgBaseReceiver : public QObject {
public:
    explicit HDlgBaseReceiver(HDlgBase& dialog) : m_dialog(dialog) {}

protected:
    bool event(QEvent* event) override;

private:
    HDlgBase& m_dialog;
};
