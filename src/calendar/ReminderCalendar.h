#pragma once

#include "reminders/Reminder.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>

namespace zac {

// Reminders to and from iCalendar files (RFC 5545) as calendar programs write and read them,
// through libical.
namespace ReminderCalendar {

// Why an event did not become a reminder, for counting them by kind.
enum class SkipReason {
    Past,           // it started before now
    Cancelled,      // STATUS:CANCELLED
    NoStart,        // no start, or a date that does not exist (month 13, 30 February)
    UnknownZone,    // its TZID names no zone of the file, no IANA zone and no Windows zone
    LastOccurrence, // a recurring event whose last occurrence is past
    TooFarBack,     // a rule whose next occurrence lies too many steps from its start
    CutShort,       // the file ends before the event does
};

// An event that did not become a reminder, and why (the reason in words, with its detail).
struct Skipped
{
    QString summary;
    QString reason;
    SkipReason kind = SkipReason::NoStart;
};

struct Import
{
    QList<Reminder> reminders; // in the order of the file
    QList<Skipped> skipped;
    QString error;         // the file is no calendar at all; nothing was read
    bool cutShort = false; // the file ends before its calendar does: what came whole was read
    bool stopped = false;  // the import was called off before its end; nothing is to be taken
};

// One VEVENT with a display VALARM at its start per reminder, the start in UTC. Reminders whose
// date or time cannot be read are left out and named in *left. now stamps the events.
QByteArray exportReminders(const QList<Reminder> &reminders, const QDateTime &now, QStringList *left = nullptr);

// Each event that starts after now becomes a reminder: its summary is the note (on one line),
// its start in the local zone the time and date. Times in a zone of the file's VTIMEZONE, in an
// IANA or Windows zone named by TZID, in UTC or floating are understood; an all-day event starts
// at the beginning of its day; a recurring event gives its next occurrence after now (EXDATE and
// moved occurrences respected, each read in its own zone). What is past, cancelled, impossible or
// in a zone nobody knows is skipped with its reason. A file cut short gives the events it holds
// whole, and says so.
//
// Runs on any thread (one import or export at a time); a set `stop` ends the work early
// (Import::stopped).
Import importReminders(const QByteArray &calendar, const QDateTime &now, const std::atomic_bool *stop = nullptr);

} // namespace ReminderCalendar

} // namespace zac
