#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <limits>
#include <optional>

namespace zac {

// How reminders write and read their dates and times, and the moment they fall due.
//
// Dates are written in one form, the user's short date with a four-digit year ("12/24/2026" in
// the US, "24.12.2026" in Germany), and read back as dates: in that form, in ISO form
// ("2026-12-24"), or in any day/month/year order a file made under another locale may hold, so a
// reminder rings on its day whatever text its date carries.
namespace ReminderDates {

// The moment a reminder never reaches: its date or time could not be read.
constexpr qint64 never = std::numeric_limits<qint64>::min();

// The date form for writing, in QDate format letters, for the current default locale.
QString dateFormat();
// The form as a guide for the user: "[ MM/DD/YYYY ]".
QString dateGuide();

QString dateText(const QDate &date);
std::optional<QDate> parseDate(const QString &text);

// Reads a reminder's time: the program's time text ("7:30:00 PM"), or a 24-hour time with
// seconds ("19:30:00") as files from elsewhere may hold.
std::optional<QTime> parseTime(const QString &text);

// A wall-clock moment (date and time of day as a clock on the wall shows them) as seconds on a
// linear scale. Reminders and the seconds the ticker reports are compared on it.
qint64 wallKey(const QDate &date, const QTime &time);

} // namespace ReminderDates

} // namespace zac
