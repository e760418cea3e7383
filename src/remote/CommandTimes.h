#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace zac {

// The times and moments people type on the command line and send over the session bus.
namespace CommandTimes {

// An alarm time: "7:30", "7:30 PM", "19:30", "19:30:15", "7:30:15 pm", "7:30pm". Hours 0 to 23
// without AM/PM, 1 to 12 with it; no value for anything else.
std::optional<QTime> parseTime(const QString &text);

// A moment, or why the text is not one.
struct Moment
{
    QDateTime when; // local time; invalid when the text could not be read
    QString error;  // what is wrong, for the user
};

// A reminder's moment, relative to now (local time):
//  - relative: "+10m", "+2h", "+1h30m", "+45s", "+1d";
//  - ISO 8601: "2026-12-24T19:30", "2026-12-24 19:30:15", with "Z" or an offset when the moment
//    was written in another zone (it is then shown in the local zone);
//  - a date and a time: the date in the user's short form, ISO form or any day/month/year order
//    the reminder file reads, then a time as parseTime reads it ("12/24/2026 7:30 PM");
//  - a time alone: its next coming, today or tomorrow.
// A moment that is not after now is refused: the reminder would never ring.
Moment parseMoment(const QString &text, const QDateTime &now);

} // namespace CommandTimes

} // namespace zac
