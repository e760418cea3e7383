/*
 * Wakes at a wall-clock moment by chaining single-shot Qt timers, each at most a minute, rereading
 * the wall clock after each.
 */
#include "common/QtWakeTimer.h"

#include <QDateTime>

namespace zac {

namespace {

constexpr qint64 longestStretchMs = 60 * 1000;

} // namespace

QtWakeTimer::QtWakeTimer(Now now, QObject *parent) : WakeTimer(parent), m_now(std::move(now))
{
    if (!m_now) {
        m_now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Before the target, a timeout only starts the next stretch; woke comes once the clock
        // reaches it.
        if (m_now() < m_at) {
            startStretch();
            return;
        }
        m_armed = false;
        emit woke();
    });
}

void QtWakeTimer::wakeAt(qint64 utcMs)
{
    m_at = utcMs;
    m_armed = true;
    startStretch();
}

void QtWakeTimer::cancel()
{
    m_armed = false;
    m_timer.stop();
}

void QtWakeTimer::startStretch()
{
    const qint64 left = m_at - m_now();
    // A past target gives 0 and fires at once.
    m_timer.start(int(std::clamp<qint64>(left, 0, longestStretchMs)));
}

} // namespace zac
