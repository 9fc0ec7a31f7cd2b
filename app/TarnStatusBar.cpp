/*
 * Builds the status bar's widgets once and updates them on each Refresh. The message pane takes
 * the stretch; the CAP, NUM and SCRL indicators and the clock are permanent widgets on the right.
 * Refresh queries the lock keys and shows each label or clears it, then sets the clock text.
 */
#include "TarnStatusBar.h"

#include <QLabel>

#include "LockKeyState.h"
#include "Strings.h"

namespace {

QLabel* MakeIndicator(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // The width is taken from the label's text plus 8 pixels, so the pane keeps its size when
    // Refresh clears the text.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
    return label;
}

}  // namespace

QString FormatClock(const QTime& time)
{
    // For 9:05 this gives " 9:05", and for 14:30 " 14:30".
    return QString::asprintf(" %i:%02i", time.hour(), time.minute());
}

TarnStatusBar::TarnStatusBar(QWidget* parent)
    : QStatusBar(parent),
      m_idle(new QLabel(LoadTarnString(StringId::IdlePrompt), this)),
      m_caps(MakeIndicator(QStringLiteral("CAP"), this)),
      m_num(MakeIndicator(QStringLiteral("NUM"), this)),
      m_scroll(MakeIndicator(QStringLiteral("SCRL"), this)),
      m_clock(new QLabel(QStringLiteral("00:00"), this))
{
    m_clock->setFixedWidth(kClockPaneWidth);
    // Stretch factor 1 lets the message pane take all width the permanent panes leave.
    addWidget(m_idle, 1);
    addPermanentWidget(m_caps);
    addPermanentWidget(m_num);
    addPermanentWidget(m_scroll);
    addPermanentWidget(m_clock);
}

void TarnStatusBar::Refresh(const QTime& now)
{
    const LockKeyState locks = QueryLockKeyState();
    m_caps->setText(locks.capsLock ? QStringLiteral("CAP") : QString());
    m_num->setText(locks.numLock ? QStringLiteral("NUM") : QString());
    m_scroll->setText(locks.scrollLock ? QStringLiteral("SCRL") : QString());
    m_clock->setText(FormatClock(now));
}

QString TarnStatusBar::ClockText() const
{
    return m_clock->text();
}

QString TarnStatusBar::IdleText() const
{
    return m_idle->text();
}
