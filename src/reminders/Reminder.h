#pragma once

#include <QString>

namespace zac {

// One reminder: three texts, kept exactly as they were made or read, so the file gets them back
// byte for byte.
struct Reminder
{
    QString remindTime;    // "7:30:00 PM"
    QString remindDate;    // the date in the reminder date form
    QString remindMessage; // the note, any single-line text, also empty

    bool operator==(const Reminder &) const = default;
};

} // namespace zac
