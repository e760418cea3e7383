#pragma once

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QTime>
#include <compare>
#include <limits>

namespace zac {

// A reading of the local wall clock, to the second: the date and time of day the clock shows,
// whatever the UTC offset. Readings lie on one linear scale (the seconds a clock without zones
// would count from 1 January 1970), so they can be compared, counted and stepped across changes
// of the offset: a day is always 86400 seconds on it, and the hour the clocks repeat in autumn
// reads as the same seconds twice.
//
// Everything that works out wall seconds (the ticker, the alarm's occurrences, snooze, the
// missed report, the commands' next ring) counts on this scale, so their answers agree.
class WallTime final
{
public:
    // None: not a reading.
    WallTime() = default;
    // The reading of a date and time of day; milliseconds are dropped. None if either is invalid.
    WallTime(const QDate &date, const QTime &time);
    // What a QDateTime shows: its date() and time(), in whatever spec it carries.
    static WallTime of(const QDateTime &reading);
    // The reading at a place on the scale.
    static WallTime fromKey(qint64 key);

    bool isValid() const { return m_key != none; }
    // The place on the scale: seconds from 1 January 1970 00:00:00 as read.
    qint64 key() const { return m_key; }
    QDate date() const;
    QTime time() const;
    // As a QDateTime whose date() and time() are the reading (spec UTC, so nothing shifts it): the
    // form the ticker's signals and the reports carry. Invalid for none.
    QDateTime reading() const;

    WallTime addSecs(qint64 seconds) const { return isValid() ? fromKey(m_key + seconds) : WallTime(); }
    WallTime addDays(qint64 days) const { return addSecs(days * secondsPerDay); }
    qint64 secsTo(const WallTime &other) const { return other.m_key - m_key; }

    // The same time of day on the same day or a later one: the first reading at or after this one
    // that shows it.
    WallTime nextShowing(const QTime &time) const;

    auto operator<=>(const WallTime &) const = default;

    static constexpr qint64 secondsPerDay = 86400;

private:
    static constexpr qint64 none = std::numeric_limits<qint64>::min();
    qint64 m_key = none;
};

inline size_t qHash(const WallTime &wall, size_t seed = 0)
{
    return ::qHash(wall.key(), seed);
}

} // namespace zac
