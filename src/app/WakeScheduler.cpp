#include "app/WakeScheduler.h"

#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "platform/SleepWatcher.h"
#include "platform/WakeAlarm.h"
#include "registry/Preferences.h"

#include <QLoggingCategory>
#include <QTimeZone>

namespace zac {

namespace {
Q_LOGGING_CATEGORY(lcWake, "zac.wake")
} // namespace

WakeScheduler::WakeScheduler(const Clock &clock, SecondTicker &ticker, const Preferences &preferences,
                             SleepWatcher &sleep, WakeAlarm &wake, Rings rings, QObject *parent)
    : QObject(parent), m_clock(clock), m_ticker(ticker), m_preferences(preferences), m_sleep(sleep), m_wake(wake),
      m_rings(std::move(rings))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(releaseWithinMs);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCWarning(lcWake, "The wake alarm did not answer in time; the sleep goes on");
        letSleep();
    });
    connect(&m_sleep, &SleepWatcher::aboutToSleep, this, &WakeScheduler::onAboutToSleep);
    connect(&m_sleep, &SleepWatcher::resumed, this, &WakeScheduler::onResumed);
    connect(&m_wake, &WakeAlarm::answered, this, [this](const QString &error) {
        if (!error.isEmpty()) {
            qCWarning(lcWake, "The wake alarm could not be set: %s", qPrintable(error));
        }
        if (m_awaitingAnswer) {
            letSleep();
        }
    });
    connect(&m_preferences, &Preferences::changed, this, &WakeScheduler::update);
    connect(&m_ticker, &SecondTicker::secondStarted, this,
            [this](const QDateTime &second) { updateIdleBlock(second); });
    // The ticker wakes a minute before each ring, to keep idle sleep away from then on, and every
    // second while that holds and nothing rings yet, to let it go when the ring is gone.
    m_ticker.setNextSecond(this, [this](const QDateTime &after) -> QDateTime {
        if (!m_on) {
            return {};
        }
        if (m_idleBlocked && !(m_rings.ringing && m_rings.ringing())) {
            return after.addSecs(1);
        }
        const QDateTime ring = nextRing(after.addSecs(leadSeconds));
        return ring.isValid() ? ring.addSecs(-leadSeconds) : QDateTime();
    });
    update();
}

WakeScheduler::~WakeScheduler()
{
    m_ticker.setNextSecond(this, {});
}

bool WakeScheduler::isOn() const
{
    return m_preferences.wakeForAlarms();
}

QDateTime WakeScheduler::nextRing(const QDateTime &afterWall) const
{
    QDateTime next = m_rings.alarms ? m_rings.alarms(afterWall) : QDateTime();
    if (m_preferences.wakeForReminders() && m_rings.reminders) {
        const QDateTime reminder = m_rings.reminders(afterWall);
        if (reminder.isValid() && (!next.isValid() || reminder < next)) {
            next = reminder;
        }
    }
    return next;
}

QDateTime WakeScheduler::wallNow() const
{
    const QDateTime now = m_clock.now();
    return QDateTime(now.date(), now.time(), QTimeZone::utc());
}

// The moment on the clock's timeline at which the wall clock first shows `wall`: in an hour
// shown twice, the first time; in an hour skipped, the moment of the jump, when the ticker
// reports the skipped seconds.
qint64 WakeScheduler::clockMsOf(const QDateTime &wall) const
{
    const QDateTime now = m_clock.now();
    const QTimeZone zone = now.timeSpec() == Qt::LocalTime ? QTimeZone::systemTimeZone() : now.timeZone();
    const QDateTime local(wall.date(), wall.time(), zone);
    if (!local.isValid() || local.time() != wall.time() || local.date() != wall.date()) {
        // Skipped: the ticker reports it at the jump, the last change of the clocks before a
        // moment safely past it.
        return zone.previousTransition(QDateTime(wall.date(), wall.time(), QTimeZone::utc()).addDays(1))
            .atUtc.toMSecsSinceEpoch();
    }
    const QDateTime earlier = local.addSecs(-3600);
    if (earlier.time() == wall.time() && earlier.date() == wall.date()) {
        return earlier.toMSecsSinceEpoch();
    }
    return local.toMSecsSinceEpoch();
}

std::optional<qint64> WakeScheduler::wakeMoment() const
{
    const QDateTime ring = nextRing(wallNow());
    if (!ring.isValid()) {
        return std::nullopt;
    }
    const qint64 nowMs = m_clock.now().toMSecsSinceEpoch();
    const qint64 wakeMs = std::max(clockMsOf(ring) - leadSeconds * 1000LL, nowMs + soonestWakeSeconds * 1000LL);
    if (wakeMs - nowMs > furthestWakeSeconds * 1000) {
        return std::nullopt;
    }
    // On the system's clock, to the second, not after the moment.
    return m_clock.systemMsAt(wakeMs) / 1000;
}

void WakeScheduler::update()
{
    const bool on = isOn();
    if (on != m_on) {
        m_on = on;
        if (on) {
            m_wake.check();
        } else {
            // Off: the machine wakes for nothing of ours any more.
            m_wake.clearWakeTime();
        }
    }
    // A sleep under way is not held back again: the next one is, once awake.
    const bool hold = on && !m_sleeping;
    if (hold != m_sleepHeld) {
        m_sleepHeld = hold;
        m_sleep.holdSleep(hold);
    }
    updateIdleBlock(wallNow());
    m_ticker.nextSecondChanged();
}

void WakeScheduler::updateIdleBlock(const QDateTime &wallSecond)
{
    bool block = false;
    if (m_on) {
        if (m_rings.ringing && m_rings.ringing()) {
            block = true;
        } else {
            // The ring of this very second has started by now (the checks see each second first).
            const QDateTime ring = nextRing(wallSecond);
            block = ring.isValid() && wallSecond.secsTo(ring) <= leadSeconds;
        }
    }
    if (block != m_idleBlocked) {
        m_idleBlocked = block;
        m_sleep.blockIdleSleep(block);
        m_ticker.nextSecondChanged();
    }
}

void WakeScheduler::onAboutToSleep()
{
    m_sleeping = true;
    if (!m_on || !m_sleepHeld) {
        return;
    }
    const std::optional<qint64> moment = wakeMoment();
    m_awaitingAnswer = true;
    m_deadline.start();
    if (moment) {
        m_wake.setWakeTime(*moment);
    } else {
        m_wake.clearWakeTime();
    }
    emit prepared(moment.value_or(0));
}

void WakeScheduler::letSleep()
{
    m_deadline.stop();
    m_awaitingAnswer = false;
    if (m_sleepHeld) {
        m_sleepHeld = false;
        m_sleep.holdSleep(false);
    }
}

void WakeScheduler::onResumed()
{
    m_sleeping = false;
    if (m_awaitingAnswer) {
        letSleep();
    }
    update();
}

} // namespace zac
