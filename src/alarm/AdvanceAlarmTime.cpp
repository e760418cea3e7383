#include "alarm/AdvanceAlarmTime.h"

#include <QTimeZone>
#include <algorithm>
#include <limits>

namespace zac {

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

// Wall readings as seconds on a linear scale: a wall reading's date and time taken as UTC, so
// days are exactly secondsPerDay apart.
qint64 wallSeconds(const QDateTime &wall)
{
    return QDateTime(wall.date(), wall.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

QDateTime wallReading(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

qint64 firstAtOrAfter(const QTime &alarmTime, qint64 from)
{
    const qint64 time = alarmTime.msecsSinceStartOfDay() / 1000;
    qint64 at = floorDiv(from, secondsPerDay) * secondsPerDay + time;
    if (at < from) {
        at += secondsPerDay;
    }
    return at;
}

} // namespace

QTime advanceAlarmTime(const QTime &alarmTime, int stepMinutes)
{
    return alarmTime.addSecs(stepMinutes * 60);
}

QDateTime nextOccurrence(const QTime &alarmTime, const QDateTime &from)
{
    return wallReading(firstAtOrAfter(alarmTime, wallSeconds(from)));
}

MissedAlarms missedOccurrences(const QTime &alarmTime, int stepMinutes, const QDateTime &lastChecked,
                               const QDateTime &resumed)
{
    MissedAlarms missed;
    if (!alarmTime.isValid()) {
        return missed;
    }
    const qint64 period = stepMinutes > 0 ? static_cast<qint64>(stepMinutes) * 60 : secondsPerDay;
    const qint64 first = wallSeconds(nextOccurrence(alarmTime, lastChecked.addSecs(1)));
    const qint64 end = wallSeconds(resumed); // not itself missed: it is checked as it is reported
    if (first >= end) {
        return missed;
    }
    const qint64 count = (end - 1 - first) / period + 1;
    missed.count = static_cast<int>(std::min<qint64>(count, std::numeric_limits<int>::max()));
    missed.first = wallReading(first);
    missed.last = wallReading(first + (count - 1) * period);
    return missed;
}

} // namespace zac
