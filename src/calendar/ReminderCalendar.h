#pragma once

#include "reminders/Reminder.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace zac {

// Reminders to and from iCalendar files (RFC 5545) as calendar programs write and read them,
// through libical.
namespace ReminderCalendar {

// An event that did not become a reminder, and why.
struct Skipped
{
    QString summary;
    QString reason;
};

struct Import
{
    QList<Reminder> reminders; // in the order of the file
    QList<Skipped> skipped;
    QString error; // the file is no calendar at all; nothing was read
};

// One VEVENT with a display VALARM at its start per reminder, the start in UTC. Reminders whose
// date or time cannot be read are left out and named in *left. now stamps the events.
QByteArray exportReminders(const QList<Reminder> &reminders, const QDateTime &now, QStringList *left = nullptr);

// Each event that starts after now becomes a reminder: its summary is the note (on one line),
// its start in the local zone the time and date. Times in a zone of the file's VTIMEZONE, in
// UTC or floating are understood; an all-day event starts at the beginning of its day; a
// recurring event gives its next occurrence after now (EXDATE and moved occurrences respected).
// What is past or cancelled is skipped with its reason.
Import importReminders(const QByteArray &calendar, const QDateTime &now);

} // namespace ReminderCalendar

} // namespace zac
