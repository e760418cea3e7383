/*
 * Answers when an alarm rings, on the WallTime scale, from a time cut to whole seconds, the
 * frequency and its step. nextAfter is the building block. between uses it for the first ring and,
 * for an alarm that does not repeat, for every later one; a repeating alarm's later rings follow
 * by adding its step.
 */
#include "alarm/AlarmSchedule.h"

#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"

#include <algorithm>
#include <limits>

namespace zac {

AlarmSchedule::AlarmSchedule(const QTime &time, const QString &frequency)
    : m_frequency(frequency), m_step(alarmStepFor(frequency))
{
    if (time.isValid()) {
        // Milliseconds are dropped so that ringsAt's exact comparison can match a whole wall
        // second.
        m_time = QTime(time.hour(), time.minute(), time.second());
    }
}

bool AlarmSchedule::ringsAt(const WallTime &second) const
{
    return isSet() && second.isValid() && second.time() == m_time && alarmRingsOnDay(m_frequency, second.date());
}

WallTime AlarmSchedule::nextAfter(const WallTime &after) const
{
    if (!isSet() || !after.isValid()) {
        return {};
    }
    // Starting one second on keeps a ring exactly at `after` from being returned again, which lets
    // between's loop advance.
    WallTime next = after.addSecs(1).nextShowing(m_time);
    // "Weekdays" and "Weekends" find an allowed day within the week.
    for (int day = 0; day < 7; ++day, next = next.addDays(1)) {
        if (alarmRingsOnDay(m_frequency, next.date())) {
            return next;
        }
    }
    return {};
}

AlarmSchedule::Span AlarmSchedule::between(const WallTime &after, const WallTime &before, int keep) const
{
    Span span;
    if (!isSet() || !after.isValid() || !before.isValid() || before <= after) {
        return span;
    }
    const WallTime first = nextAfter(after);
    if (!first.isValid() || first >= before) {
        return span;
    }
    if (m_step > 0) {
        const qint64 period = qint64(m_step) * 60;
        // Step 30, first 23:50, before 01:00 the next day: secsTo is 4200, and (4200 - 1) / 1800 +
        // 1 = 3 rings, at 23:50, 00:20 and 00:50. total is capped at the largest int.
        const qint64 count = (first.secsTo(before) - 1) / period + 1;
        span.total = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
        span.first = first;
        span.last = first.addSecs((count - 1) * period);
        for (qint64 n = std::max<qint64>(0, count - keep); n < count; ++n) {
            span.newest.append(first.addSecs(n * period));
        }
        return span;
    }
    span.first = first;
    // A non-repeating alarm is walked ring by ring; with keep 0 nothing is listed, but total and
    // last still count.
    for (WallTime at = first; at.isValid() && at < before; at = nextAfter(at)) {
        ++span.total;
        span.last = at;
        if (keep > 0) {
            span.newest.append(at);
            if (span.newest.size() > keep) {
                span.newest.removeFirst();
            }
        }
    }
    return span;
}

QTime AlarmSchedule::movedOn(const QTime &rang) const
{
    return m_step > 0 ? advanceAlarmTime(rang, m_step) : rang;
}

} // namespace zac
