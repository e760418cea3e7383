/*
 * Moves an alarm time on by whole minutes; QTime::addSecs wraps past midnight.
 */
#include "alarm/AdvanceAlarmTime.h"

namespace zac {

QTime advanceAlarmTime(const QTime &alarmTime, int stepMinutes)
{
    return alarmTime.addSecs(stepMinutes * 60);
}

} // namespace zac
