#pragma once

#include "app/MissedReport.h"
#include "common/TickerGap.h"
#include "registry/LastRunRecord.h"
#include "reminders/Reminder.h"

#include <QDateTime>
#include <QObject>

namespace zac {

class AlarmList;
class Clock;
class Preferences;
class ReminderList;
class SecondTicker;
class SleepWatcher;

// Finds what rang while the program was not watching and says so, without running anything late.
// Two kinds of gap: the machine slept (or the wall clock jumped ahead), seen as a jump between two
// seconds the ticker reports one after the other, and the program was not running, which the
// last-run record tells at start-up.
//
// The record is written at exit and just before a sleep; at start-up and after a wake it is
// cleared, so a program that crashed leaves no time behind. The next start then cannot tell
// when the program stopped, and reports nothing rather than alarms that may well have rung.
class MissedWatcher final : public QObject
{
    Q_OBJECT
public:
    MissedWatcher(const Clock &clock, SecondTicker &ticker, const AlarmList &alarms, ReminderList &reminders,
                  const Preferences &preferences, LastRunRecord record, SleepWatcher *sleepWatcher,
                  QObject *parent = nullptr);

    // At start-up, after the reminders were loaded and before the ticker starts: reports what fell
    // between the last run and now, and clears the record.
    void start();
    // At exit: records the moment.
    void recordExit();

    // The user confirmed the report: the missed reminders leave the list.
    void confirm();

    // The reminders of the reports not yet confirmed.
    const QList<Reminder> &pendingReminders() const { return m_pending; }

signals:
    // Something was missed: the text of the window that says what.
    void missed(const QString &text);
    // At start-up: the program was not running over this stretch (after the report of it).
    void wasAway(const zac::TickerGap &gap);

private:
    // An alarm as it stood at the last second seen: a repeating alarm may already have been moved
    // past the gap by the time the gap is seen here. Only alarms that ring (the check on, the
    // alarm on) are kept.
    struct AlarmState
    {
        QTime time;
        QString frequency;
        QString message;
    };
    QList<AlarmState> ringingAlarms() const;

    void onSecond(const QDateTime &second, bool repeated);
    void report(const QDateTime &afterWall, const QDateTime &beforeWall, MissedReport::Cause cause);
    void recordNow();
    QDateTime wallReading(const QDateTime &moment) const;

    const Clock &m_clock;
    const AlarmList &m_alarms;
    ReminderList &m_reminders;
    const Preferences &m_preferences;
    LastRunRecord m_record;
    QList<Reminder> m_pending;
    QDateTime m_lastSecond;
    QList<AlarmState> m_alarmsSeen;
};

} // namespace zac
