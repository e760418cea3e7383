/*
 * Tracks which alarm the main window shows, how many other alarms are on, and when the shown alarm
 * rings next. update rescans the whole list. It runs at construction and on each watched alarm's
 * time, frequency, active or enabled change. It also runs, queued, on the list's changed signal.
 * Sound-file and message changes only re-emit changed, and only when they concern the shown alarm,
 * because they cannot alter which alarm is chosen.
 */
#include "app/NextAlarm.h"

#include "alarm/AlarmList.h"
#include "alarm/AlarmSchedule.h"
#include "common/Clock.h"
#include "common/WallTime.h"

namespace zac {

NextAlarm::NextAlarm(const Clock &clock, const AlarmList &alarms, QObject *parent)
    : QObject(parent), m_clock(clock), m_alarms(alarms)
{
    // Alarms already in the list are watched here; ones added later are watched through
    // alarmAdded.
    for (int i = 0; i < m_alarms.count(); ++i) {
        watch(&m_alarms.at(i));
    }
    connect(&m_alarms, &AlarmList::alarmAdded, this, &NextAlarm::watch);
    // Queued, so the rescan runs from the event loop after the list has finished changing.
    connect(&m_alarms, &AlarmList::changed, this, &NextAlarm::update, Qt::QueuedConnection);
    connect(&m_alarms, &AlarmList::alarmRemoving, this, [this](const AlarmSettings *alarm) {
        // Keeps m_shown off an alarm that is about to go until the queued update chooses again.
        if (alarm == m_shown) {
            m_shown = &m_alarms.first();
        }
    });
    update();
}

void NextAlarm::watch(const AlarmSettings *alarm)
{
    // The values shown follow at once, as the main window's fields always have.
    connect(alarm, &AlarmSettings::alarmTimeChanged, this, &NextAlarm::update);
    connect(alarm, &AlarmSettings::frequencyChanged, this, &NextAlarm::update);
    connect(alarm, &AlarmSettings::activeChanged, this, &NextAlarm::update);
    connect(alarm, &AlarmSettings::alarmEnabledChanged, this, &NextAlarm::update);
    connect(alarm, &AlarmSettings::soundFileChanged, this, [this, alarm] {
        if (alarm == m_shown) {
            emit changed();
        }
    });
    connect(alarm, &AlarmSettings::displayedMessageChanged, this, [this, alarm] {
        if (alarm == m_shown) {
            emit changed();
        }
    });
}

void NextAlarm::update()
{
    const WallTime now = WallTime::of(m_clock.now());
    const AlarmSettings *next = nullptr;
    WallTime nextAt;
    // Counts every alarm that is active with a time set, whether or not it is enabled. Only
    // enabled alarms compete to be next.
    int on = 0;
    for (int i = 0; i < m_alarms.count(); ++i) {
        const AlarmSettings &alarm = m_alarms.at(i);
        if (!alarm.active() || !alarm.alarmTime().isSet()) {
            continue;
        }
        ++on;
        if (!alarm.alarmEnabled()) {
            continue;
        }
        // Searching from one second before now lets an alarm due in this very second count as
        // next, instead of skipping to its following ring.
        const WallTime at = AlarmSchedule(alarm.alarmTime().time(), alarm.frequency()).nextAfter(now.addSecs(-1));
        // The strict comparison keeps the earlier alarm in the list when two ring at the same
        // moment.
        if (at.isValid() && (!nextAt.isValid() || at < nextAt)) {
            next = &alarm;
            nextAt = at;
        }
    }
    const AlarmSettings *shown = next ? next : &m_alarms.first();
    // The shown alarm is left out of the count only when it is itself on and set. For example,
    // with three such alarms and one of them shown, others is 2.
    const int others = on - (shown->active() && shown->alarmTime().isSet() ? 1 : 0);
    m_shown = shown;
    m_othersOn = others;
    // If no alarm was found, nextAt stays invalid and so does the reading.
    m_nextRing = nextAt.reading();
    emit changed();
}

} // namespace zac
