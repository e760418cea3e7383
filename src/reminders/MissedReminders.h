#pragma once

#include <QDateTime>
#include <QList>

namespace zac {

class ReminderList;

// The positions of the reminders in the list that fell due strictly between two wall readings
// (date() and time() as the wall clock shows them), in list order.
QList<int> missedReminders(const ReminderList &list, const QDateTime &afterWall, const QDateTime &beforeWall);

} // namespace zac
