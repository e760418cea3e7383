#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <limits>
#include <optional>

namespace zac {

// How reminders write and read their dates and times, and the moment they fall due.
//
// rmd.ini holds every date in one fixed form, month/day/year without leading zeros and with a
// four-digit year ("12/24/2026", "3/7/2027"), whatever the language, beside the fixed time form
// ("7:30:00 PM"): the file means the same day under every locale. Only the windows, the notes and
// the command line show a date in the user's own short form ("24.12.2026" in Germany).
//
// A stored date is read in the fixed form first; a date that only reads another way still reads:
// dots or dashes give the day first ("24.12.2026"), four digits first give the year first
// ("2026-12-24", "2026/12/24"). Files from builds that wrote the user's own short form are read by
// the same rules, plus one: a date with slashes and a leading zero ("03/12/2027", which the fixed
// form never writes) was written day first, as French or British English wrote it, and so was
// every slash date of a file in which some slash date reads only day first ("24/12/2026").
namespace ReminderDates {

// The moment a reminder never reaches: its date or time could not be read.
constexpr qint64 never = std::numeric_limits<qint64>::min();

// The stored form, in QDate format letters: "M/d/yyyy".
QString storedFormat();
// The date as rmd.ini stores it ("12/24/2026").
QString dateText(const QDate &date);
// Reads a stored date (see above), or nothing.
std::optional<QDate> parseDate(const QString &text);

// How a list of stored date texts read from one file orders the numbers of its slash dates.
enum class SlashOrder { MonthFirst, DayFirst };
SlashOrder slashOrderOf(const QStringList &dateTexts);
std::optional<QDate> parseDate(const QString &text, SlashOrder order);

// The user's short date form with a four-digit year, in QDate format letters, for the current
// default locale: what the windows, the notes and the command line show.
QString shownFormat();
// The form as a guide for the user: "[ MM/DD/YYYY ]".
QString dateGuide();
// The date as the user reads it ("24.12.2026" in Germany).
QString shownText(const QDate &date);
// A stored date text as the user reads it; a text that is no date is shown as it is.
QString shownTextOf(const QString &stored);
// Reads a date the user typed: the user's own order first, then ISO and the other orders.
std::optional<QDate> parseShownDate(const QString &text);

// Reads a reminder's time: the program's time text ("7:30:00 PM"), or a 24-hour time with
// seconds ("19:30:00") as files from elsewhere may hold.
std::optional<QTime> parseTime(const QString &text);

// A wall-clock moment (date and time of day as a clock on the wall shows them) as seconds on a
// linear scale. Reminders and the seconds the ticker reports are compared on it.
qint64 wallKey(const QDate &date, const QTime &time);

} // namespace ReminderDates

} // namespace zac
