#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace zac {

// What --list prints: the alarm (ClockService::alarm) and the reminders (ClockService::reminders).
namespace ClockListing {

// For people: a few aligned lines.
QString text(const QVariantMap &alarm, const QVariantList &reminders);
// For programs: {"alarm": {...}, "reminders": [...]}, with the same keys as the bus methods.
QByteArray json(const QVariantMap &alarm, const QVariantList &reminders);

} // namespace ClockListing

} // namespace zac
