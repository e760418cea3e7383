#pragma once

#include <QString>

namespace zac {

// The next time of a repeating alarm, as the parts it is built from.
struct AdvancedAlarmTime
{
    QString hourPart;   // "1" to "12", no leading zero
    QString minutePart; // two digits
    QString secondPart; // two digits
    QString timeSuffix; // the suffix after the step: flipped at noon and midnight when " AM" or " PM"
    QString alarmTime;  // hourPart ":" minutePart ":" secondPart, then timeSuffix with nothing between
};

// Moves an alarm time text on by step minutes (1 to 60), the way the alarm check does after a
// repeating alarm fired. alarmTime must be a time text ("11:59:00 PM"): the check calls this only
// right after alarmTime equalled the clock's text. The suffix is a separate input and is what
// the result ends with, so a suffix that is neither " AM" nor " PM" passes through unchanged.
// An alarm time that is not a time text comes back as it is, with the suffix untouched.
AdvancedAlarmTime advanceAlarmTime(const QString &alarmTime, int step, const QString &timeSuffix);

} // namespace zac
