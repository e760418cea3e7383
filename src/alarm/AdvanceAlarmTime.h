#pragma once

#include <QTime>

namespace zac {

// The time a repeating alarm moves on to after it rang: stepMinutes later, across noon and
// midnight (11:59:00 PM plus a minute is 12:00:00 AM).
QTime advanceAlarmTime(const QTime &alarmTime, int stepMinutes);

} // namespace zac
