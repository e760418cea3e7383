#pragma once

#include <QDateTime>

namespace zac {

class AlarmCheck;
class AlarmSettings;
class ReminderList;
class Snooze;

// When the next ring comes: the one question the wake for alarms asks of the alarms and of the
// reminders. Both take and give wall readings (date() and time() as the wall clock shows them, as
// the second ticker reports them); invalid when nothing is due.
namespace NextRings {

// The next second at which the alarm rings (on a day its frequency allows), or a snoozed ring
// comes back, whichever is first.
QDateTime alarm(const AlarmCheck &check, const AlarmSettings &alarm, const Snooze &snooze, const QDateTime &afterWall);

// The next second at which a reminder falls due.
QDateTime reminder(const ReminderList &list, const QDateTime &afterWall);

} // namespace NextRings

} // namespace zac
