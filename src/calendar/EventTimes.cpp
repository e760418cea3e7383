/*
 * Reads iCalendar DATE and DATE-TIME properties into times with their zone resolved, and turns
 * such times into local QDateTimes or into a starting point for a recurrence search. read() checks
 * the value's kind, then null, then possible(), and only then looks up a TZID through zone().
 * zone() caches every name it is asked for, found or not, so each TZID is searched once per
 * EventTimes. localMoment(), nowLike() and possible() are static and need no calendar.
 */
#include "calendar/EventTimes.h"

#include <QDate>
#include <QTimeZone>

#include <algorithm>

namespace zac {

EventTimes::Time EventTimes::read(icalproperty *property)
{
    Time result;
    if (!property) {
        result.missing = true;
        return result;
    }
    // The value as written: libical's own getters leave a RECURRENCE-ID's zone unset, and carry an
    // impossible month into the next year once a zone is applied.
    const icalvalue *value = icalproperty_get_value(property);
    const icalvalue_kind kind = value ? icalvalue_isa(value) : ICAL_NO_VALUE;
    // Only DATE-TIME and DATE values count; a property without a value, or with any other kind, is
    // reported as missing.
    if (kind != ICAL_DATETIME_VALUE && kind != ICAL_DATE_VALUE) {
        result.missing = true;
        return result;
    }
    result.time = icalvalue_get_datetime(value);
    if (icaltime_is_null_time(result.time)) {
        result.missing = true;
        return result;
    }
    // Checked before the zone lookup, so a time is reported as impossible even when its TZID is
    // also unknown; read() sets at most one of missing, impossible and unknownZone.
    if (!possible(result.time)) {
        result.impossible = true;
        return result;
    }
    // A date or a UTC time needs no zone, so a TZID on it is not looked at.
    if (result.time.is_date || icaltime_is_utc(result.time)) {
        return result;
    }
    icalparameter *parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char *tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!tzid) {
        return result; // floating: the local wall clock's
    }
    if (icaltimezone *found = zone(QByteArray(tzid))) {
        result.time.zone = found;
    } else {
        // The time keeps a null zone here, but readable() is false, so callers never take it for a
        // floating time.
        result.unknownZone = QString::fromUtf8(tzid);
    }
    return result;
}

icaltimezone *EventTimes::zone(const QByteArray &tzid)
{
    // Unknown names are cached as null too, so a file that repeats a bad TZID pays for the search
    // once.
    const auto known = m_zones.constFind(tzid);
    if (known != m_zones.constEnd()) {
        return *known;
    }
    icaltimezone *found = icalcomponent_get_timezone(m_calendar, tzid.constData());
    if (!found) {
        // libical's own names ("/freeassociation.sourceforge.net/Europe/Berlin") and plain IANA
        // names, from the system's zone data.
        found = icaltimezone_get_builtin_timezone_from_tzid(tzid.constData());
    }
    if (!found && !tzid.isEmpty()) {
        found = icaltimezone_get_builtin_timezone(tzid.constData());
    }
    if (!found) {
        // A Windows name is trimmed and mapped through Qt's table to its default IANA id, which
        // libical's builtin zones are then searched for.
        const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid.trimmed());
        if (!iana.isEmpty()) {
            found = icaltimezone_get_builtin_timezone(iana.constData());
        }
    }
    m_zones.insert(tzid, found);
    return found;
}

bool EventTimes::possible(const icaltimetype &time)
{
    // Four-digit years: what a calendar file (and so an export of the reminder) can hold.
    if (time.year < 1 || time.year > 9999 || !QDate::isValid(time.year, time.month, time.day)) {
        return false;
    }
    // Seconds up to 60 admit a leap second; a date is checked only for its day, not its time
    // fields.
    return time.is_date || (time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                            time.second >= 0 && time.second <= 60);
}

QDateTime EventTimes::localMoment(icaltimetype time)
{
    if (icaltime_is_null_time(time) || !possible(time)) {
        return {};
    }
    const QDate date(time.year, time.month, time.day);
    if (time.is_date) {
        return QDateTime(date, QTime(0, 0));
    }
    // A leap second is the last second of its minute.
    const QTime wall(time.hour, time.minute, std::min(time.second, 59));
    // Floating: taken as the local wall clock, with no zone conversion.
    if (!time.zone && !icaltime_is_utc(time)) {
        return QDateTime(date, wall);
    }
    const icaltimezone *zone = time.zone ? time.zone : icaltimezone_get_utc_timezone();
    // The clamped second is written back so libical converts 59, not 60.
    time.second = wall.second();
    return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, zone)).toLocalTime();
}

icaltimetype EventTimes::nowLike(const icaltimetype &like, const QDateTime &now)
{
    // A date or floating `like` gets now's local wall-clock fields, with a date's time fields left
    // at zero.
    if (like.is_date || (!like.zone && !icaltime_is_utc(like))) {
        const QDateTime local = now.toLocalTime();
        icaltimetype time = icaltime_null_time();
        time.year = local.date().year();
        time.month = local.date().month();
        time.day = local.date().day();
        time.hour = like.is_date ? 0 : local.time().hour();
        time.minute = like.is_date ? 0 : local.time().minute();
        time.second = like.is_date ? 0 : local.time().second();
        time.is_date = like.is_date;
        // For example, now on 5 March at 10:00 local gives 4 March 10:00 floating, or 4 March for
        // a date.
        return icaltime_add(time, icaldurationtype_from_int(-86400)); // a day early: zones differ
    }
    const icaltimezone *zone = like.zone ? like.zone : icaltimezone_get_utc_timezone();
    // A zoned or UTC `like` gets now minus 86400 seconds, expressed in that zone (UTC when the
    // zone is null).
    return icaltime_from_timet_with_zone(time_t(now.toSecsSinceEpoch() - 86400), 0, zone);
}

} // namespace zac
