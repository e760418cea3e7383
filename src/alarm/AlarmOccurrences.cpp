/*
 * Counts the times an alarm would have rung between two wall readings and lists the newest of
 * them. Both readings and each candidate become seconds on a UTC scale that ignores zones. A
 * non-repeating alarm is tried on each calendar day of the stretch; a repeating one is worked out
 * by arithmetic on its step.
 */
#include "alarm/AlarmOccurrences.h"

#include "alarm/AlarmFrequency.h"

#include <QTimeZone>

#include <algorithm>

namespace zac {

AlarmOccurrences alarmOccurrences(const QTime &alarmTime, const QString &frequency, const QDateTime &afterWall,
                                  const QDateTime &beforeWall, int keep)
{
    AlarmOccurrences missed;
    const QTime time(alarmTime.hour(), alarmTime.minute(), alarmTime.second());
    if (!alarmTime.isValid() || !afterWall.isValid() || !beforeWall.isValid() || beforeWall <= afterWall) {
        return missed;
    }
    // Wall readings are compared as readings of a clock without zones.
    const qint64 after = QDateTime(afterWall.date(), afterWall.time(), QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 before = QDateTime(beforeWall.date(), beforeWall.time(), QTimeZone::utc()).toSecsSinceEpoch();
    auto wall = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()); };

    const int step = alarmStepFor(frequency);
    const QDate firstDay = afterWall.date();
    // Each date from the first to the last is tried, both ends strict; once more than keep are
    // listed, the oldest is dropped, so keep 0 lists none but still counts.
    if (step == 0) {
        for (QDate day = firstDay; day <= beforeWall.date(); day = day.addDays(1)) {
            const qint64 at = QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
            if (at > after && at < before && alarmRingsOnDay(frequency, day)) {
                missed.newest.append(wall(at));
                if (missed.newest.size() > keep) {
                    missed.newest.removeFirst();
                }
                ++missed.total;
            }
        }
        return missed;
    }

    // A repeating alarm next rings at its time of day, then every step minutes from there.
    qint64 first = QDateTime(firstDay, time, QTimeZone::utc()).toSecsSinceEpoch();
    // A time at or before the start of the stretch first rings on the next day.
    if (first <= after) {
        first += 86400;
    }
    if (first >= before) {
        return missed;
    }
    const qint64 stepSeconds = qint64(step) * 60;
    // With step 10, time 08:05, after 08:00 and before 08:35, first is 300 seconds after the start
    // and before 2100, so count is (1800 - 1) / 600 + 1 = 3: 08:05, 08:15 and 08:25, with 08:35
    // excluded.
    const qint64 count = (before - 1 - first) / stepSeconds + 1;
    missed.total = int(count);
    for (qint64 n = std::max<qint64>(0, count - keep); n < count; ++n) {
        missed.newest.append(wall(first + n * stepSeconds));
    }
    return missed;
}

} // namespace zac
