#pragma once

#include "remote/ReminderRow.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace zac {

// What --list prints: the alarm (ClockService::alarm) and the reminders (ReminderRow), piece by
// piece, so a long list is written as its pages arrive rather than built as one document.
namespace ClockListing {

// For people, as the windows show them: times with 12 or 24 hours (ShownTime), dates in the
// user's form, the frequency and the action in the user's language, a snooze in progress.
// head: the alarm's lines and the heading of the reminders (reminderCount of them).
QString textHead(const QVariantMap &alarm, int reminderCount);
QString textRow(const ReminderRow &row);

// For programs: {"alarm": {...}, "reminders": [{...}, ...]} in UTF-8, laid out as QJsonDocument's
// indented form, with the keys of the bus methods in their fixed forms.
QByteArray jsonHead(const QVariantMap &alarm);
// Every row but the first follows a comma.
QByteArray jsonRow(const ReminderRow &row, bool first);
QByteArray jsonTail(bool anyRows);

// The whole listing at once, for short lists and tests.
QString text(const QVariantMap &alarm, const QList<ReminderRow> &reminders);
QByteArray json(const QVariantMap &alarm, const QList<ReminderRow> &reminders);

} // namespace ClockListing

} // namespace zac
