#include "common/SecondTicker.h"

#include "common/Clock.h"

#include <QTimeZone>
#include <algorithm>

namespace zac {

namespace {

// A local wall-clock reading as seconds on a linear scale, so that wall seconds can be counted
// and compared across a change of the UTC offset.
qint64 wallKey(const QDateTime &local)
{
    const QTime t = local.time();
    return QDateTime(local.date(), QTime(t.hour(), t.minute(), t.second()), QTimeZone::utc()).toSecsSinceEpoch();
}

// Slack between the wall clock and the monotonic clock before a step counts as a jump of the
// wall clock (or a suspend) rather than a late tick.
constexpr qint64 jumpToleranceMs = 2000;

// Wake a little after the turn of the second, so the clock reads the new second for sure.
constexpr int wakeMarginMs = 3;

} // namespace

SecondTicker::SecondTicker(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        process();
        arm();
    });
}

void SecondTicker::start()
{
    process();
    arm();
}

void SecondTicker::stop()
{
    m_timer.stop();
}

void SecondTicker::wantSeconds(const QObject *consumer, bool wanted)
{
    if (wanted) {
        m_secondsWanted.insert(consumer);
    } else {
        m_secondsWanted.remove(consumer);
    }
}

void SecondTicker::arm()
{
    const int msec = m_clock.now().time().msec();
    m_timer.start(1000 - msec + wakeMarginMs);
}

void SecondTicker::process()
{
    ++m_wakeUp;
    const QDateTime now = m_clock.now();
    const qint64 utcMs = now.toMSecsSinceEpoch();
    const qint64 monotonicMs = m_clock.monotonicMs();
    const qint64 key = wallKey(now);
    const int offset = now.offsetFromUtc();

    auto report = [this](qint64 k) {
        // A wall reading: date() and time() are what a clock on the wall shows; no zone.
        const QDateTime second = QDateTime::fromSecsSinceEpoch(k, QTimeZone::utc());
        m_lastReported = second;
        emit secondStarted(second);
    };

    if (!m_lastReported.isValid()) {
        m_lastWallKey = key;
        report(key);
    } else {
        const qint64 utcStepMs = utcMs - m_lastUtcMs;
        const qint64 monotonicStepMs = monotonicMs - m_lastMonotonicMs;
        const bool continuous = qAbs(utcStepMs - monotonicStepMs) <= jumpToleranceMs;
        if (!continuous) {
            // Suspended, or the wall clock was set: what passed meanwhile is not caught up.
            if (key != m_lastWallKey) {
                m_lastWallKey = key;
                report(key);
            }
        } else if (key > m_lastWallKey) {
            // A late tick replays up to a minute; a jump forward of the offset (daylight saving)
            // replays the whole skipped stretch, so alarms inside it still fire.
            const qint64 offsetGain = std::max(0, offset - m_lastOffset);
            const qint64 first = std::max(m_lastWallKey + 1, key - maxReplaySeconds - offsetGain + 1);
            for (qint64 k = first; k <= key; ++k) {
                report(k);
            }
            m_lastWallKey = key;
        }
        // key <= m_lastWallKey: the same second again, or the wall clock went back with the
        // offset (daylight saving ended). Seconds already reported are not reported twice.
    }

    m_lastUtcMs = utcMs;
    m_lastMonotonicMs = monotonicMs;
    m_lastOffset = offset;
    emit ticked(now);
}

} // namespace zac
