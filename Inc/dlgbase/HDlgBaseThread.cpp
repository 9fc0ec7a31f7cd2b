/*
 * Links the worker QThread to its dialog: run hands control to ThreadProc, and the receiver takes
 * each posted message out and dispatches it on the worker.
 */
#include "HDlgBaseThread.h"

#include "HDlgBase.h"
#include "HEventData.h"

void HDlgBaseThread::run()
{
    m_dialog.ThreadProc(*this);
}

// Registered once at static initialisation, giving a type number distinct from Qt's own events.
const QEvent::Type HThreadMessageEvent::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

HThreadMessageEvent::HThreadMessageEvent(const HThreadMessage& message)
    : QEvent(kType), m_message(message), m_ownsEvent(message.message == TM_DLGBASE_EVENT)
{
}

HThreadMessageEvent::~HThreadMessageEvent()
{
    if (m_ownsEvent)
        delete reinterpret_cast<HEventData*>(m_message.lParam);
}

HThreadMessage HThreadMessageEvent::Take()
{
    // Cleared before handing over, so the destructor does not delete the event object the handler
    // now deletes.
    m_ownsEvent = false;
    return m_message;
}

bool HDlgBaseReceiver::event(QEvent* event)
{
    if (event->type() != HThreadMessageEvent::kType)
        return QObject::event(event);
    m_dialog.DispatchThreadMessage(static_cast<HThreadMessageEvent*>(event)->Take());
    return true;
}
