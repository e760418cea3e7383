#include "app/NextRings.h"

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "alarm/Snooze.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"

namespace zac::NextRings {

QDateTime alarm(const AlarmCheck &check, const AlarmSettings &alarm, const Snooze &snooze, const QDateTime &afterWall)
{
    QDateTime next = check.nextSecond(afterWall);
    // The check wakes for the alarm time every day and rings only on the days its frequency allows.
    for (int day = 0; next.isValid() && day < 7 && !alarmRingsOnDay(alarm.frequency(), next.date()); ++day) {
        next = check.nextSecond(next);
    }
    if (snooze.isSnoozed()) {
        const QDateTime back = snooze.nextSecond(afterWall);
        if (back.isValid() && (!next.isValid() || back < next)) {
            next = back;
        }
    }
    return next;
}

QDateTime reminder(const ReminderList &list, const QDateTime &afterWall)
{
    // The list is kept in due order, with the reminders that never fall due first: the next one
    // due is found by halving, whatever the list's length (the wake asks every ticked second).
    const qint64 afterKey = ReminderDates::wallKey(afterWall.date(), afterWall.time());
    const int first = list.firstDueAfter(afterKey);
    return first < list.count() ? afterWall.addSecs(list.dueKey(first) - afterKey) : QDateTime();
}

} // namespace zac::NextRings
