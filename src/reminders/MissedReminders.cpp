/*
 * Returns one contiguous run of the list, which is sorted by due key.
 */
#include "reminders/MissedReminders.h"

#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"

namespace zac {

QList<int> missedReminders(const ReminderList &list, const QDateTime &afterWall, const QDateTime &beforeWall)
{
    QList<int> positions;
    const qint64 after = ReminderDates::wallKey(afterWall.date(), afterWall.time());
    const qint64 before = ReminderDates::wallKey(beforeWall.date(), beforeWall.time());
    // Keys equal to either bound are left out: after 100 and before 105 take keys 101 to 104.
    for (int i = list.firstDueAfter(after), end = list.firstDueFrom(before); i < end; ++i) {
        positions.append(i);
    }
    return positions;
}

} // namespace zac
