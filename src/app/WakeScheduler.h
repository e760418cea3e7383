#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace zac {

class Clock;
class Preferences;
class SecondTicker;
class SleepWatcher;
class WakeAlarm;

// Wakes the computer from sleep for the next alarm, and for the next reminder too when the user
// wants that. While the preference is on it holds the machine's sleeps back (logind's delay lock);
// when a sleep comes it asks the wake alarm for the moment a minute before the next ring (or to wake
// for nothing, when nothing is due), and lets the sleep go on as soon as that was answered, or after
// three quarters of a second at most: it never holds up a sleep. Awake again, it holds the next sleep back.
//
// From a minute before a ring until the ring is answered it also keeps the desktop's idle suspend
// away, so the machine is awake when the alarm comes; a sleep the user asks for still happens, and
// the wake then covers it.
class WakeScheduler final : public QObject
{
    Q_OBJECT
public:
    // The next wall second after `afterWall` at which something rings, or invalid (wall readings,
    // as the second ticker reports them).
    using NextRing = std::function<QDateTime(const QDateTime &afterWall)>;
    struct Rings
    {
        NextRing alarms;
        NextRing reminders;
        // Whether an alarm rings now, waiting for its answer.
        std::function<bool()> ringing;
    };

    // How long before a ring the machine wakes, and idle sleep is kept away.
    static constexpr int leadSeconds = 60;
    // The longest a sleep waits for the clock.
    static constexpr int releaseWithinMs = 750;
    // A wake is set no sooner than this after the sleep begins, so the machine is asleep by then.
    static constexpr int soonestWakeSeconds = 10;
    // The wake alarm reaches a year ahead; a ring further away sets none.
    static constexpr qint64 furthestWakeSeconds = 365LL * 24 * 60 * 60;

    WakeScheduler(const Clock &clock, SecondTicker &ticker, const Preferences &preferences, SleepWatcher &sleep,
                  WakeAlarm &wake, Rings rings, QObject *parent = nullptr);
    ~WakeScheduler() override;

    // The moment to wake at if the machine went to sleep now (seconds since 1970 on the system's
    // clock): a minute before the next ring the preferences wake for; nothing when none is due.
    std::optional<qint64> wakeMoment() const;

    // The preferences, or what rings when, changed.
    void update();

signals:
    // A sleep came and the wake alarm was asked for the moment (0: to wake for nothing).
    void prepared(qint64 moment);

private:
    bool isOn() const;
    QDateTime nextRing(const QDateTime &afterWall) const;
    qint64 clockMsOf(const QDateTime &wall) const;
    QDateTime wallNow() const;
    void onAboutToSleep();
    void onResumed();
    void letSleep();
    void updateIdleBlock(const QDateTime &wallSecond);

    const Clock &m_clock;
    SecondTicker &m_ticker;
    const Preferences &m_preferences;
    SleepWatcher &m_sleep;
    WakeAlarm &m_wake;
    Rings m_rings;
    bool m_on = false;
    bool m_sleepHeld = false;   // the delay lock is wanted
    bool m_idleBlocked = false; // the idle block is wanted
    bool m_awaitingAnswer = false;
    bool m_sleeping = false; // between aboutToSleep() and resumed()
    QTimer m_deadline;
};

} // namespace zac
