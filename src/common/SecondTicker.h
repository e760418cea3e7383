#pragma once

#include "common/TickerGap.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>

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
//    can move on past what it missed.
//  - ticked(now) once per wake-up, for captions that show the current time.
class SecondTicker : public QObject
{
    Q_OBJECT
public:
    // The longest stretch of missed seconds that is replayed after a late tick.
    static constexpr int maxReplaySeconds = 60;

    explicit SecondTicker(const Clock &clock, QObject *parent = nullptr);

    // Starts waking once a second. Without start() nothing happens unless process() is called.
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    // A caption that shows the seconds says so while it can be seen, and stops asking when it is
    // hidden. While nobody asks, a ticker may sleep until the next second a check can match.
    void wantSeconds(const QObject *consumer, bool wanted);
    bool secondsWanted() const { return !m_secondsWanted.isEmpty(); }

    // Reads the clock and reports what happened since the last call. The timer calls it;
    // tests call it directly after moving a fake clock.
    void process();

    // The last second reported by secondStarted (a wall reading), invalid before the first.
    QDateTime lastReported() const { return m_lastReported; }

signals:
    // second is a wall reading (its date() and time() are what the wall clock shows). Seconds
    // reported by one wake-up share wakeUp, so a consumer can tell a replayed stretch from
    // seconds that really passed one by one. repeated: the wall clock went back (daylight saving
    // ended) and this wall second was already reported before the change.
    void secondStarted(const QDateTime &second, quint64 wakeUp, bool repeated);
    // Reported before the secondStarted of gap.resumed.
    void resumedAfterGap(const zac::TickerGap &gap);
    void ticked(const QDateTime &now);

private:
    void arm();

    const Clock &m_clock;
    QTimer m_timer;
    QDateTime m_lastReported; // wall reading: date() and time() as the wall clock showed them
    qint64 m_lastWallKey = 0; // local wall time as seconds on a linear scale
    qint64 m_highWallKey = 0; // the latest wall second reported since the clock was last set
    qint64 m_lastUtcMs = 0;
    qint64 m_lastMonotonicMs = 0;
    int m_lastOffset = 0;
    quint64 m_wakeUp = 0;
    QSet<const QObject *> m_secondsWanted;
};

} // namespace zac
