#pragma once

#include "common/WakeTimer.h"

class QSocketNotifier;

namespace zac {

// The wake timer on Linux: a timerfd on the wall clock (CLOCK_REALTIME), armed at an absolute
// moment and cancelled when the clock is set. It fires at the right wall time also after a
// suspend (a monotonic timer would fire late by the time spent suspended), and a change of the
// wall clock or a resume wakes it at once. Nothing polls: the descriptor sleeps in the event loop.
class TimerFdWakeTimer final : public WakeTimer
{
    Q_OBJECT
public:
    explicit TimerFdWakeTimer(QObject *parent = nullptr);
    ~TimerFdWakeTimer() override;

    // False when the kernel gave no timer; the portable timer is then used instead.
    bool isValid() const { return m_fd >= 0; }

    void wakeAt(qint64 utcMs) override;
    void cancel() override;
    bool isArmed() const override { return m_armed; }
    qint64 armedAt() const override { return m_at; }

private:
    void onReadable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    qint64 m_at = 0;
    bool m_armed = false;
};

} // namespace zac
