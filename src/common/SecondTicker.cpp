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

// The reading at a moment (seconds since the epoch) in the zone of reference, so a replayed
// second shows the offset that was in force at that moment.
QDateTime sameZoneAt(const QDateTime &reference, qint64 utcSeconds)
{
    switch (reference.timeSpec()) {
    case Qt::TimeZone:
        return QDateTime::fromSecsSinceEpoch(utcSeconds, reference.timeZone());
    case Qt::LocalTime:
        return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime);
    default:
        return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::OffsetFromUTC, reference.offsetFromUtc());
    }
}

qint64 floorSeconds(qint64 ms)
{
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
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
    const quint64 wakeUp = ++m_wakeUp;
    const QDateTime now = m_clock.now();
    const qint64 utcMs = now.toMSecsSinceEpoch();
    const qint64 monotonicMs = m_clock.monotonicMs();
    const qint64 key = wallKey(now);
    const int offset = now.offsetFromUtc();

    auto report = [this, wakeUp](qint64 k) {
        // A wall reading: date() and time() are what a clock on the wall shows; no zone.
        const QDateTime second = QDateTime::fromSecsSinceEpoch(k, QTimeZone::utc());
        const bool repeated = k <= m_highWallKey;
        m_lastReported = second;
        m_lastWallKey = k;
        m_highWallKey = std::max(m_highWallKey, k);
        emit secondStarted(second, wakeUp, repeated);
    };
    // Said before the first second after the gap is reported.
    auto reportGap = [this](qint64 resumedKey, TickerGap::Cause cause) {
        emit resumedAfterGap(
            TickerGap{m_lastReported, QDateTime::fromSecsSinceEpoch(resumedKey, QTimeZone::utc()), cause});
    };

    if (!m_lastReported.isValid()) {
        m_highWallKey = key - 1;
        report(key);
    } else {
        const qint64 utcStepMs = utcMs - m_lastUtcMs;
        const qint64 monotonicStepMs = monotonicMs - m_lastMonotonicMs;
        const bool continuous = qAbs(utcStepMs - monotonicStepMs) <= jumpToleranceMs;
        if (!continuous) {
            // Suspended, or the wall clock was set: what passed meanwhile is not caught up, and
            // wall seconds seen before the change count as new ones.
            if (key != m_lastWallKey) {
                reportGap(key, TickerGap::Cause::ClockChanged);
                m_highWallKey = key - 1;
                report(key);
            }
        } else if (offset < m_lastOffset) {
            // The offset dropped (daylight saving ended): the wall clock went back and shows an
            // hour again. Walk the real seconds since the last wake-up, each as the wall clock
            // showed it, so the seconds before the change and the repeated ones after it are
            // all seen, in order.
            const qint64 lastUtc = floorSeconds(m_lastUtcMs);
            const qint64 nowUtc = floorSeconds(utcMs);
            qint64 passLast = m_lastWallKey;
            int passOffset = m_lastOffset;
            const qint64 firstUtc = std::max(lastUtc + 1, nowUtc - maxReplaySeconds + 1);
            if (firstUtc > lastUtc + 1) {
                reportGap(wallKey(sameZoneAt(now, firstUtc)), TickerGap::Cause::Late);
            }
            for (qint64 s = firstUtc; s <= nowUtc; ++s) {
                const QDateTime at = sameZoneAt(now, s);
                if (at.offsetFromUtc() < passOffset) {
                    passLast = wallKey(at) - 1;
                }
                passOffset = at.offsetFromUtc();
                const qint64 k = wallKey(at);
                if (k > passLast) {
                    report(k);
                    passLast = k;
                }
            }
        } else if (key > m_lastWallKey) {
            // A late tick replays up to a minute; a jump forward of the offset (daylight saving)
            // replays the whole skipped stretch, so alarms inside it still fire.
            const qint64 offsetGain = std::max(0, offset - m_lastOffset);
            const qint64 first = std::max(m_lastWallKey + 1, key - maxReplaySeconds - offsetGain + 1);
            if (first > m_lastWallKey + 1) {
                reportGap(first, TickerGap::Cause::Late);
            }
            for (qint64 k = first; k <= key; ++k) {
                report(k);
            }
        }
        // Otherwise the same second again: nothing new to report.
    }

    m_lastUtcMs = utcMs;
    m_lastMonotonicMs = monotonicMs;
    m_lastOffset = offset;
    emit ticked(now);
}

} // namespace zac
