#pragma once

#include <QList>
#include <QString>

namespace zac {

// One reminder as the commands give it out: in the fixed forms programs read, whatever the
// user's language.
struct ReminderRow
{
    QString due;  // ISO local time, "2026-12-24T19:30:00"; empty when its date or time cannot be read
    QString time; // as the list holds them ("7:30:00 PM", the date in the reminder file's form)
    QString date;
    QString note;
    bool past = false; // its moment has gone by: it will never ring

    bool operator==(const ReminderRow &) const = default;
};

// A stretch of the reminders, in the order they fall due (those that never can come last).
struct ReminderRows
{
    quint64 revision = 0; // the list's revision it was read at: pages of one revision fit together
    int total = 0;        // the reminders in the whole list
    QList<ReminderRow> rows;
};

} // namespace zac
