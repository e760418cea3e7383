#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <libical/ical.h>

namespace zac {

// The times of one calendar's events, read as the calendar means them. A time with a TZID is in
// the zone of that name: the calendar's own VTIMEZONE first, else the IANA zone of that name,
// else the IANA zone a Windows zone name stands for ("W. Europe Standard Time", as Outlook
// writes without a VTIMEZONE). A name none of these knows is unknown: such a time is never taken
// for local time. A date or time that does not exist (month 13, 30 February, 25 o'clock) is
// impossible, never carried over into another date.
class EventTimes final
{
public:
    explicit EventTimes(icalcomponent *calendar) : m_calendar(calendar) {}

    struct Time
    {
        icaltimetype time = icaltime_null_time(); // its zone set when it has one
        bool missing = false;                     // no such property
        bool impossible = false;
        QString unknownZone; // the TZID nobody knows, when that is why it cannot be read

        bool readable() const { return !missing && !impossible && unknownZone.isEmpty(); }
    };

    // A DATE or DATE-TIME property (DTSTART, RECURRENCE-ID, EXDATE).
    Time read(icalproperty *property);

    // The moment an iCalendar time stands for, in the local zone; invalid for a null or impossible
    // time. A floating time (no zone) is the local wall clock's; a date is the start of that day.
    static QDateTime localMoment(icaltimetype time);

    // Now, written as a time of the same kind as `like` (its zone, floating, or a date), a day
    // early: where a rule's search for the next occurrence can start.
    static icaltimetype nowLike(const icaltimetype &like, const QDateTime &now);

    // Whether the fields name a date and time that exist (the second may be a leap second).
    static bool possible(const icaltimetype &time);

private:
    icaltimezone *zone(const QByteArray &tzid);

    icalcomponent *m_calendar;
    QHash<QByteArray, icaltimezone *> m_zones; // by TZID; null for unknown names
};

} // namespace zac
