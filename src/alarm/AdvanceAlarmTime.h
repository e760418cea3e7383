#pragma once

#include "alarm/MissedAlarms.h"

#include <QDateTime>
#include <QTime>

namespace zac {

// The time a repeating alarm moves on to after it rang: stepMinutes later, across noon and
// midnight (11:59:00 PM plus a minute is 12:00:00 AM).
QTime advanceAlarmTime(const QTime &alarmTime, int stepMinutes);

// The first wall second at or after from at which the wall clock shows alarmTime: today's, or
// tomorrow's when today's has passed. from and the result are wall readings (their date() and
// time() are what the wall clock shows), as the second ticker reports them.
QDateTime nextOccurrence(const QTime &alarmTime, const QDateTime &from);

// The occurrences of an alarm due after the wall second lastChecked and before the wall second
// resumed. The alarm is due at alarmTime and then every stepMinutes after it (A + k x step), or
// once a day when stepMinutes is 0. Nothing when resumed is not later than lastChecked.
MissedAlarms missedOccurrences(const QTime &alarmTime, int stepMinutes, const QDateTime &lastChecked,
                               const QDateTime &resumed);

} // namespace zac
