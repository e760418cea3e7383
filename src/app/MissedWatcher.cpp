#include "app/MissedWatcher.h"

#include "alarm/AlarmOccurrences.h"
#include "alarm/AlarmSettings.h"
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

MissedWatcher::MissedWatcher(const Clock &clock, SecondTicker &ticker, const AlarmSettings &alarm,
                             ReminderList &reminders, const Preferences &preferences, LastRunRecord record,
                             SleepWatcher *sleepWatcher, QObject *parent)
    : QObject(parent), m_clock(clock), m_alarm(alarm), m_reminders(reminders), m_preferences(preferences),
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
    m_alarmSeen = {m_alarm.alarmEnabled(), m_alarm.alarmTime().time(), m_alarm.frequency(), m_alarm.alarmMessage()};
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
    // At start-up nothing was seen yet: the alarm as it is now.
    const AlarmState alarm = cause == MissedReport::Cause::Asleep
                                 ? m_alarmSeen
                                 : AlarmState{m_alarm.alarmEnabled(), m_alarm.alarmTime().time(), m_alarm.frequency(),
                                              m_alarm.alarmMessage()};
    MissedReport report;
    if (alarm.enabled) {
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
        const QList<Reminder> all = m_reminders.reminders();
        const qsizetype position = all.indexOf(reminder);
        if (position >= 0) {
            m_reminders.removeAt(int(position));
        }
    }
    m_pending.clear();
}

} // namespace zac
