#pragma once

#include "common/TickerGap.h"
#include "common/WakeTimer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace zac {

class Clock;

// The once-a-second heartbeat of the program. It wakes just after the turn of each wall-clock
// second and reports:
//  - secondStarted(t, wakeUp, repeated) for every local wall-clock second the checks must see, in
//    order, each occurrence exactly once: seconds skipped by a late tick (up to a minute) or by a
//    daylight-saving jump forward are reported before the current one; when the clocks go back,
//    the repeated hour is reported again second by second with `repeated` set, so a check can
//    tell a second it has seen in the first pass from a new one; time spent suspended, or a
//    change of the wall clock, is not caught up.
//  - resumedAfterGap(gap) just before the first second reported after seconds that were not
//    reported (a suspend, a change of the wall clock, a tick later than the replay), so a check
//    can move on past what it missed. Seconds slept through while no check needed them are no gap.
//  - ticked(now) once per wake-up, for captions that show the current time.
//
// While no caption that shows seconds can be seen, it sleeps: each check says which wall second
// it needs next, and the ticker sleeps until the earliest of them (and wakes at every change of
// the UTC offset, so a daylight-saving change is handled as when awake). The seconds slept
// through are seen by nobody and need no report; the needed second is reported as if the
// ticker had been awake, a late wake-up replaying it like a late tick. A few seconds before a
// needed second it wakes once more and announces it, so what has to happen then can get ready.
class SecondTicker : public QObject
{
    Q_OBJECT
public:
    // The longest stretch of missed seconds that is replayed after a late tick.
    static constexpr int maxReplaySeconds = 60;
    // How long before a needed second approaching() is emitted.
    static constexpr int approachSeconds = 5;

    // The first wall second after `after` (both wall readings) that a check needs to see, or an
    // invalid QDateTime when it needs none.
    using NextSecond = std::function<QDateTime(const QDateTime &after)>;

    // Without a wake timer it uses the portable one, on `clock`.
    explicit SecondTicker(const Clock &clock, std::unique_ptr<WakeTimer> timer = nullptr, QObject *parent = nullptr);
    ~SecondTicker() override;

    // Starts waking. Without start() nothing happens unless process() is called.
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Awake: a caption wants every second. Otherwise the ticker sleeps between needed seconds.
    bool isAwake() const { return secondsWanted(); }

    // A caption that shows the seconds says so while it can be seen, and stops asking when it is
    // hidden. While nobody asks, the ticker sleeps until the next second a check needs.
    void wantSeconds(const QObject *consumer, bool wanted);
    bool secondsWanted() const { return !m_secondsWanted.isEmpty(); }

    // A check tells how to find the next second it needs (an empty function forgets it), and
    // calls nextSecondChanged() whenever its answer may have changed (a new alarm time, a
    // reminder added).
    void setNextSecond(const QObject *consumer, NextSecond next);
    void nextSecondChanged();
    // The earliest second some check needs after the last one seen, or invalid.
    QDateTime nextNeededSecond() const;

    // Reads the clock and reports what happened since the last call. The wake timer calls it;
    // tests may call it directly after moving a fake clock.
    void process();

    // The last second reported by secondStarted (a wall reading), invalid before the first.
    QDateTime lastReported() const { return m_lastReported; }

    const WakeTimer &wakeTimer() const { return *m_timer; }
    const Clock &clock() const { return m_clock; }

signals:
    // second is a wall reading (its date() and time() are what the wall clock shows). Seconds
    // reported by one wake-up share wakeUp, so a consumer can tell a replayed stretch from
    // seconds that really passed one by one. repeated: the wall clock went back (daylight saving
    // ended) and this wall second was already reported before the change.
    void secondStarted(const QDateTime &second, quint64 wakeUp, bool repeated);
    // Reported before the secondStarted of gap.resumed.
    void resumedAfterGap(const zac::TickerGap &gap);
    void ticked(const QDateTime &now);
    // A needed second (a wall reading) is at most approachSeconds away; emitted once per second.
    void approaching(const QDateTime &second);

private:
    void arm();
    // The wall key of the earliest second a check needs after seenKey, or noSecond.
    qint64 neededKeyAfter(qint64 seenKey) const;
    static constexpr qint64 noSecond = std::numeric_limits<qint64>::max();

    const Clock &m_clock;
    std::unique_ptr<WakeTimer> m_timer;
    bool m_running = false;
    bool m_processing = false;
    QDateTime m_lastReported; // wall reading: date() and time() as the wall clock showed them
    qint64 m_lastWallKey = 0; // local wall time as seconds on a linear scale
    qint64 m_highWallKey = 0; // the latest wall second reported since the clock was last set
    // The latest wall second that needs no report any more: reported, or slept through while no
    // check needed it.
    qint64 m_seenKey = 0;
    // While asleep: no check needs a wall second before this one (0: no such promise).
    qint64 m_quietUntilKey = 0;
    qint64 m_approachedKey = 0; // the needed second last announced by approaching()
    qint64 m_lastUtcMs = 0;
    qint64 m_lastMonotonicMs = 0;
    int m_lastOffset = 0;
    quint64 m_wakeUp = 0;
    QSet<const QObject *> m_secondsWanted;
    QHash<const QObject *, NextSecond> m_nextSecond;
    struct NeededCache
    {
        qint64 after;
        qint64 key;
    };
    mutable std::optional<NeededCache> m_neededCache;
};

} // namespace zac
