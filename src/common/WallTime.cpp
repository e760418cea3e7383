/*
 * Converts a date and time of day to seconds on a scale without zones: the Julian day minus the
 * epoch's, times 86400, plus the second of the day. date() and time() undo this with a floor
 * division, so keys before 1970 land in the right day.
 */
#include "common/WallTime.h"

#include <QTimeZone>

namespace zac {

namespace {

// The Julian day of 1 January 1970.
constexpr qint64 epochDay = 2440588;

qint64 floorDiv(qint64 a, qint64 b)
{
    // Rounds toward minus infinity: floorDiv(-1, 86400) is -1, so key -1 reads as 31 December 1969
    // 23:59:59.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

WallTime::WallTime(const QDate &date, const QTime &time)
{
    if (date.isValid() && time.isValid()) {
        m_key = (date.toJulianDay() - epochDay) * secondsPerDay + time.msecsSinceStartOfDay() / 1000;
    }
}

WallTime WallTime::of(const QDateTime &reading)
{
    return reading.isValid() ? WallTime(reading.date(), reading.time()) : WallTime();
}

WallTime WallTime::fromKey(qint64 key)
{
    WallTime wall;
    wall.m_key = key;
    return wall;
}

QDate WallTime::date() const
{
    return isValid() ? QDate::fromJulianDay(floorDiv(m_key, secondsPerDay) + epochDay) : QDate();
}

QTime WallTime::time() const
{
    if (!isValid()) {
        return {};
    }
    const qint64 second = m_key - floorDiv(m_key, secondsPerDay) * secondsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(second * 1000));
}

QDateTime WallTime::reading() const
{
    return isValid() ? QDateTime::fromSecsSinceEpoch(m_key, QTimeZone::utc()) : QDateTime();
}

WallTime WallTime::nextShowing(const QTime &time) const
{
    if (!isValid() || !time.isValid()) {
        return {};
    }
    WallTime at(date(), time);
    return at < *this ? at.addDays(1) : at;
}

} // namespace zac
