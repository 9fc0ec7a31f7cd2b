#include "HandedFileOpener.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr int kRetryIntervalMs = 200;

// Nothing but the main event loop runs, and no modal window or open menu waits for the user.
bool ProgramIsIdle()
{
    return QThread::currentThread()->loopLevel() <= 1 && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget();
}

}  // namespace

HandedFileOpener::HandedFileOpener(OpenFunction open, QObject* parent) : QObject(parent), m_open(std::move(open))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HandedFileOpener::OpenNext);
}

void HandedFileOpener::Add(const QString& path)
{
    m_waiting.append(path);
    if (!m_timer.isActive()) {
        m_timer.start(0);
    }
}

void HandedFileOpener::OpenNext()
{
    if (m_waiting.isEmpty()) {
        return;
    }
    if (!ProgramIsIdle()) {
        m_timer.start(kRetryIntervalMs);
        return;
    }
    m_open(m_waiting.takeFirst());
    if (!m_waiting.isEmpty()) {
        m_timer.start(0);
    }
}
