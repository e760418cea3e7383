#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace zac {

// The one text form of a time of day used everywhere in the program, whatever the locale:
// the hour 1 to 12 without a leading zero, two-digit minutes and seconds, a blank, AM or PM
// ("7:05:00 AM", "12:00:00 PM"). Alarms fire on equality of these texts.
QString timeText(const QTime &time);

// Reads a time text back. Accepts exactly the form above (1 to 12 hours, 00 to 59 minutes and
// seconds, " AM" or " PM"); anything else gives no value.
std::optional<QTime> parseTimeText(const QString &text);

} // namespace zac
