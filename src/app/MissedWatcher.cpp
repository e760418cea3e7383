#include "app/MissedWatcher.h"

#include "alarm/AlarmList.h"
#include "alarm/AlarmOccurrences.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmTime.h"
#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "common/WallTime.h"
#include "platform/SleepWatcher.h"
#include "registry/Preferences.h"
#include "reminders/MissedReminders.h"
#include "reminders/ReminderList.h"

#include <QTimeZone>

namespace zac {

namespace {

// More alarm times than this are counted, not listed: an alarm every minute over a day would
// fill a screen with lines saying the same.
constexpr int listedAlarms = 12;

} // namespace

MissedWatcher::MissedWatcher(const Clock &clock, SecondTicker &ticker, const AlarmList &alarms, ReminderList &reminders,
                             const Preferences &preferences, LastRunRecord record, SleepWatcher *sleepWatcher,
                             QObject *parent)
    : QObject(parent), m_clock(clock), m_alarms(alarms), m_reminders(reminders), m_preferences(preferences),
      m_record(std::move(record))
{
    connect(&ticker, &SecondTicker::secondStarted, this,
            [this](const QDateTime &second, quint64, bool repeated) { onSecond(second, repeated); });
    if (sleepWatcher) {
        connect(sleepWatcher, &SleepWatcher::aboutToSleep, this, &MissedWatcher::recordNow);
        // Awake again: the time before the sleep no longer says when the program last ran.
        connect(sleepWatcher, &SleepWatcher::resumed, this, [this] { m_record.clear(); });
    }
}

void MissedWatcher::onSecond(const QDateTime &second, bool repeated)
{
    // The ticker reports every second it replays one by one; a step of more than one second is
    // time nobody watched. A second reported again (the clocks went back) is no gap.
    if (m_lastSecond.isValid() && !repeated && m_lastSecond.secsTo(second) > 1) {
        report(m_lastSecond, second, MissedReport::Cause::Asleep);
    }
    m_lastSecond = second;
    m_alarmsSeen = ringingAlarms();
    // An alarm whose check has not yet seen this second (made after this watcher) is taken as the
    // check leaves it: a repeating alarm that rings now has moved on.
    for (AlarmState &alarm : m_alarmsSeen) {
        const AlarmSchedule schedule(alarm.time, alarm.frequency);
        if (schedule.ringsAt(WallTime::of(second))) {
            alarm.time = schedule.movedOn(alarm.time);
        }
    }
}

QList<MissedWatcher::AlarmState> MissedWatcher::ringingAlarms() const
{
    QList<AlarmState> ringing;
    if (!m_alarms.checkOn()) {
        return ringing;
    }
    for (int i = 0; i < m_alarms.count(); ++i) {
        const AlarmSettings &alarm = m_alarms.at(i);
        if (alarm.active() && alarm.alarmTime().isSet()) {
            ringing.append({alarm.alarmTime().time(), alarm.frequency(), alarm.alarmMessage()});
        }
    }
    return ringing;
}

void MissedWatcher::start()
{
    const auto last = m_record.read();
    m_record.clear();
    if (!last) {
        return; // the first start, or a crash: nobody knows when the program last ran
    }
    const QDateTime now = m_clock.now();
    report(wallReading(*last), wallReading(now), MissedReport::Cause::NotRunning);
    emit wasAway(TickerGap{wallReading(*last), wallReading(now), TickerGap::Cause::ClockChanged});
}

void MissedWatcher::recordExit()
{
    recordNow();
}

void MissedWatcher::recordNow()
{
    m_record.write(m_clock.now());
}

QDateTime MissedWatcher::wallReading(const QDateTime &moment) const
{
    const QDateTime now = m_clock.now();
    const QDateTime local = now.timeSpec() == Qt::LocalTime ? moment.toLocalTime() : moment.toTimeZone(now.timeZone());
    return WallTime::of(local).reading();
}

void MissedWatcher::report(const QDateTime &afterWall, const QDateTime &beforeWall, MissedReport::Cause cause)
{
    if (!m_preferences.missedReport() || !afterWall.isValid() || beforeWall <= afterWall) {
        return;
    }
    // At start-up nothing was seen yet: the alarms as they are now.
    const QList<AlarmState> alarms = cause == MissedReport::Cause::Asleep ? m_alarmsSeen : ringingAlarms();
    MissedReport report;
    for (const AlarmState &alarm : alarms) {
        report.addAlarms(alarmOccurrences(alarm.time, alarm.frequency, afterWall, beforeWall, listedAlarms),
                         alarm.message);
    }
    for (int position : missedReminders(m_reminders, afterWall, beforeWall)) {
        const Reminder &reminder = m_reminders.at(position);
        const qint64 due = m_reminders.dueKey(position);
        // The due key counts seconds from the start of the Julian calendar's day 0.
        const QDateTime wall(QDate::fromJulianDay(due / 86400), QTime(0, 0).addSecs(int(due % 86400)),
                             QTimeZone::utc());
        report.addReminder(wall, reminder.remindMessage);
        if (!m_pending.contains(reminder)) {
            m_pending.append(reminder);
        }
    }
    if (!report.isEmpty()) {
        emit missed(report.text(cause));
    }
}

void MissedWatcher::confirm()
{
    for (const Reminder &reminder : std::as_const(m_pending)) {
        const int position = m_reminders.indexOf(reminder);
        if (position >= 0) {
            m_reminders.removeAt(position);
        }
    }
    m_pending.clear();
}

} // namespace zac
