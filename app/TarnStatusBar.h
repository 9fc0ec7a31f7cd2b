#pragma once

#include <QStatusBar>
#include <QTime>

class QLabel;

// The clock text: a blank, the hour without a leading zero, a colon and two minute digits.
QString FormatClock(const QTime& time);

// The frame's status bar: the message pane (the idle text, or the prompt of the highlighted
// command), the lock key indicators CAP, NUM and SCRL, and the clock.
class TarnStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kClockPaneWidth = 40;

    explicit TarnStatusBar(QWidget* parent = nullptr);

    // Renews the indicators and the clock.
    void Refresh(const QTime& now);

    QString ClockText() const;
    QString IdleText() const;

private:
    QLabel* m_idle;
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
    QLabel* m_clock;
};
