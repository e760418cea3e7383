#pragma once

#include "reminders/Reminder.h"

#include <QList>
#include <QString>

namespace zac {

// The text of rmd.ini: one line per reminder, in list order,
//     "time|date|note"  followed by CR LF,
// nothing escaped (a quote or a "|" in the note is written as it is), an empty list an empty
// file. Reading drops the first and last character of a line, whatever they are, and splits on
// the first two "|" only, so further "|" stay in the note.
namespace ReminderFile {

// The texts are single-line: a line break or another control character in them is written as
// a blank (see singleLine), so that every reminder stays on its own line.
QString format(const QList<Reminder> &reminders);

// Lines with fewer than two "|" still give a reminder with what could be read (the text
// before a lone "|" as the time and the rest as the date; with no "|" at all the whole line
// as the note), so the user sees it and can remove it. Lines holding nothing are skipped.
// Lines may end with CR LF, LF or CR.
// A file written with a line break inside a note (a line that opens with a quote but does not
// close with one, followed by lines that do not open with one) gets that note back on one line,
// its pieces joined by blanks, instead of a cut note and a junk row.
QList<Reminder> parse(const QString &text);

// The text on one line: a CR LF pair becomes one blank, any other line break or control
// character (tabs included) a blank each.
QString singleLine(const QString &text);

} // namespace ReminderFile

} // namespace zac
