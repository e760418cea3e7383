#include "common/SecondTicker.h"

#include "common/Clock.h"
#include "common/QtWakeTimer.h"
#include "common/WallTime.h"

#include <QTimeZone>
#include <algorithm>
#include <limits>
#include <optional>

namespace zac {

namespace {

// A local wall-clock reading as seconds on the wall scale, so that wall seconds can be counted
// and compared across a change of the UTC offset.
qint64 wallKey(const QDateTime &local)
{
    return WallTime::of(local).key();
}

QDateTime wallReading(qint64 key)
{
    return WallTime::fromKey(key).reading();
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

// The next moment the UTC offset of the reading's zone changes, or invalid.
QDateTime nextOffsetChange(const QDateTime &now)
{
    QTimeZone zone;
    switch (now.timeSpec()) {
    case Qt::TimeZone:
        zone = now.timeZone();
        break;
    case Qt::LocalTime:
        zone = QTimeZone::systemTimeZone();
        break;
    default:
        return {};
    }
    if (!zone.isValid() || !zone.hasTransitions()) {
        return {};
    }
    return zone.nextTransition(now).atUtc;
}

} // namespace

SecondTicker::SecondTicker(const Clock &clock, std::unique_ptr<WakeTimer> timer, QObject *parent)
    : QObject(parent), m_clock(clock), m_timer(std::move(timer))
{
    if (!m_timer) {
        // The portable timer, on the ticker's own clock (a test's fake one too).
        m_timer = std::make_unique<QtWakeTimer>([&clock] { return clock.now().toMSecsSinceEpoch(); });
    }
    connect(m_timer.get(), &WakeTimer::woke, this, &SecondTicker::process);
}

SecondTicker::~SecondTicker() = default;

void SecondTicker::start()
{
    m_running = true;
    process();
}

void SecondTicker::stop()
{
    m_running = false;
    m_timer->cancel();
}

void SecondTicker::wantSeconds(const QObject *consumer, bool wanted)
{
    const bool wasAwake = secondsWanted();
    if (wanted) {
        m_secondsWanted.insert(consumer);
    } else {
        m_secondsWanted.remove(consumer);
    }
    if (wasAwake != secondsWanted()) {
        arm();
    }
}

void SecondTicker::setNextSecond(const QObject *consumer, NextSecond next)
{
    m_neededCache.reset();
    if (next) {
        m_nextSecond.insert(consumer, std::move(next));
    } else {
        m_nextSecond.remove(consumer);
    }
    nextSecondChanged();
}

void SecondTicker::nextSecondChanged()
{
    m_neededCache.reset();
    if (m_processing || !m_running || secondsWanted()) {
        return; // awake, it looks every second anyway; inside process() it is armed at the end
    }
    // Asleep: the seconds slept through so far were needed by nobody, whatever the checks need
    // from now on.
    if (m_quietUntilKey != 0) {
        m_seenKey = std::max(m_seenKey, std::min(wallKey(m_clock.now()), m_quietUntilKey - 1));
    }
    arm();
}

QDateTime SecondTicker::nextNeededSecond() const
{
    const qint64 key = neededKeyAfter(m_seenKey);
    return key == noSecond ? QDateTime() : wallReading(key);
}

qint64 SecondTicker::neededKeyAfter(qint64 seenKey) const
{
    if (!m_lastReported.isValid()) {
        return noSecond;
    }
    // Until a check changes its mind, the answer holds for every second up to the one it names;
    // awake, this saves asking every check every second.
    if (m_neededCache && m_neededCache->after <= seenKey && seenKey < m_neededCache->key) {
        return m_neededCache->key;
    }
    const QDateTime after = wallReading(seenKey);
    qint64 earliest = noSecond;
    for (const NextSecond &next : m_nextSecond) {
        const QDateTime second = next(after);
        if (second.isValid()) {
            const qint64 key = wallKey(second);
            if (key > seenKey) {
                earliest = std::min(earliest, key);
            }
        }
    }
    m_neededCache = NeededCache{seenKey, earliest};
    return earliest;
}

void SecondTicker::arm()
{
    if (!m_running || m_processing) {
        return;
    }
    const QDateTime now = m_clock.now();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 nextSecondMs = (floorSeconds(nowMs) + 1) * 1000;
    if (secondsWanted()) {
        m_timer->wakeAt(m_clock.systemMsAt(nextSecondMs));
        return;
    }

    // Asleep until the earliest needed second (a few seconds before it first, to announce it),
    // or until the UTC offset changes, whichever comes first.
    std::optional<qint64> atMs;
    m_quietUntilKey = neededKeyAfter(m_seenKey);
    if (m_quietUntilKey != noSecond) {
        // The offset stands until the next transition, where the ticker wakes anyway.
        qint64 neededUtc = m_quietUntilKey - now.offsetFromUtc();
        if (m_quietUntilKey != m_approachedKey) {
            neededUtc -= approachSeconds;
        }
        atMs = std::max(neededUtc * 1000, nextSecondMs);
    }
    const QDateTime transition = nextOffsetChange(now);
    if (transition.isValid()) {
        const qint64 transitionMs = std::max(transition.toMSecsSinceEpoch(), nextSecondMs);
        atMs = atMs ? std::min(*atMs, transitionMs) : transitionMs;
    }
    if (atMs) {
        m_timer->wakeAt(m_clock.systemMsAt(*atMs));
    } else {
        m_timer->cancel();
    }
}

void SecondTicker::process()
{
    m_processing = true;
    const quint64 wakeUp = ++m_wakeUp;
    const QDateTime now = m_clock.now();
    const qint64 utcMs = now.toMSecsSinceEpoch();
    const qint64 monotonicMs = m_clock.monotonicMs();
    const qint64 key = wallKey(now);
    const int offset = now.offsetFromUtc();

    auto report = [this, wakeUp](qint64 k) {
        // A wall reading: date() and time() are what a clock on the wall shows; no zone.
        const QDateTime second = wallReading(k);
        const bool repeated = k <= m_highWallKey;
        m_lastReported = second;
        m_lastWallKey = k;
        m_seenKey = k;
        m_highWallKey = std::max(m_highWallKey, k);
        emit secondStarted(second, wakeUp, repeated);
    };
    // Said before the first second after the gap is reported. The gap begins after the last
    // second seen: those slept through while no check needed them were not missed.
    auto reportGap = [this](qint64 resumedKey, TickerGap::Cause cause) {
        emit resumedAfterGap(TickerGap{wallReading(m_seenKey), wallReading(resumedKey), cause});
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
        } else {
            // Seconds slept through before the one a check needs were needed by nobody. The
            // current second is reported all the same, so every wake-up reports its own.
            if (m_quietUntilKey != 0) {
                m_seenKey = std::max(m_seenKey, std::min(key - 1, m_quietUntilKey - 1));
            }
            // A late tick replays up to a minute; a jump forward of the offset (daylight saving)
            // replays the whole skipped stretch, so alarms inside it still fire.
            const qint64 offsetGain = std::max(0, offset - m_lastOffset);
            const qint64 first = std::max(m_seenKey + 1, key - maxReplaySeconds - offsetGain + 1);
            if (first > m_seenKey + 1) {
                reportGap(first, TickerGap::Cause::Late);
            }
            for (qint64 k = first; k <= key; ++k) {
                report(k);
            }
        }
        // A second already seen reports nothing new (the loop above is then empty).
    }

    m_lastUtcMs = utcMs;
    m_lastMonotonicMs = monotonicMs;
    m_lastOffset = offset;
    m_quietUntilKey = 0;
    emit ticked(now);

    // What has to happen at a needed second can get ready a few seconds before.
    const qint64 neededKey = neededKeyAfter(m_seenKey);
    if (neededKey != noSecond && neededKey != m_approachedKey && neededKey - key <= approachSeconds) {
        m_approachedKey = neededKey;
        emit approaching(wallReading(neededKey));
    }
    m_processing = false;
    arm();
}

} // namespace zac
