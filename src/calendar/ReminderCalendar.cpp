#include "calendar/ReminderCalendar.h"

#include "common/TimeText.h"
#include "reminders/ReminderDates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace zac::ReminderCalendar {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("zac::ReminderCalendar", text);
}

struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The moment an iCalendar time stands for, in the local zone. A floating time (no zone) is the
// local wall clock's; a date is the start of that day.
QDateTime localMoment(icaltimetype time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) {
        return {};
    }
    if (time.is_date) {
        return QDateTime(QDate(time.year, time.month, time.day), QTime(0, 0));
    }
    if (!time.zone && !icaltime_is_utc(time)) {
        return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
    }
    const icaltimezone *zone = time.zone ? time.zone : icaltimezone_get_utc_timezone();
    return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, zone)).toLocalTime();
}

// Now, written as a time of the event's own kind (its zone, floating, or a date), for starting
// the search for the next occurrence near now rather than at the first one.
icaltimetype nowLike(const icaltimetype &start, const QDateTime &now)
{
    if (start.is_date || (!start.zone && !icaltime_is_utc(start))) {
        const QDateTime local = now.toLocalTime();
        icaltimetype time = icaltime_null_time();
        time.year = local.date().year();
        time.month = local.date().month();
        time.day = local.date().day();
        time.hour = start.is_date ? 0 : local.time().hour();
        time.minute = start.is_date ? 0 : local.time().minute();
        time.second = start.is_date ? 0 : local.time().second();
        time.is_date = start.is_date;
        return icaltime_add(time, icaldurationtype_from_int(-86400)); // a day early: zones differ
    }
    const icaltimezone *zone = start.zone ? start.zone : icaltimezone_get_utc_timezone();
    return icaltime_from_timet_with_zone(time_t(now.toSecsSinceEpoch() - 86400), 0, zone);
}

// The keys of times that do not occur: EXDATEs and occurrences moved by another VEVENT.
QSet<qint64> exceptions(icalcomponent *event, const QSet<qint64> &moved)
{
    QSet<qint64> keys = moved;
    for (icalproperty *exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate;
         exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype time = icalproperty_get_exdate(exdate);
        if (const char *tzid = icalproperty_get_parameter_as_string(exdate, "TZID")) {
            if (!time.zone) {
                time.zone = icalcomponent_get_timezone(icalcomponent_get_parent(event), tzid);
            }
        }
        const QDateTime moment = localMoment(time);
        if (moment.isValid()) {
            keys.insert(moment.toSecsSinceEpoch());
        }
    }
    return keys;
}

// The first occurrence of a recurring event after now, or an invalid moment.
// How many occurrences one import may step through in all. A rule whose occurrences are counted
// from its start is walked from there: a weekly rule from the year 1013, or a rule every minute
// since 1970, in each of the hundreds of events a file can hold, would otherwise hold the program up
// for minutes. A calendar of this century stays far below it (a daily rule since 1990 is 13,000
// steps).
constexpr int occurrenceSteps = 50000;

// The first occurrence after now of a repeating event, stepping through at most `steps` of them
// (and counting them off): null when the rule ends before now, or when the steps ran out
// (`stepsRanOut`).
QDateTime nextOccurrence(icalcomponent *event, icaltimetype start, const QDateTime &now, const QSet<qint64> &skip,
                         int &steps, bool &stepsRanOut)
{
    stepsRanOut = false;
    icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    icalrecur_iterator *iterator = icalrecur_iterator_new(recurrence, start);
    if (!iterator) {
        return {};
    }
    if (recurrence.count == 0) {
        icalrecur_iterator_set_start(iterator, nowLike(start, now));
    }
    QDateTime found;
    for (;;) {
        if (steps <= 0) {
            stepsRanOut = true;
            break;
        }
        --steps;
        icaltimetype next = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(next)) {
            break;
        }
        if (!next.zone && !icaltime_is_utc(next)) {
            next.zone = start.zone;
        }
        const QDateTime moment = localMoment(next);
        if (moment.isValid() && moment > now && !skip.contains(moment.toSecsSinceEpoch())) {
            found = moment;
            break;
        }
    }
    icalrecur_iterator_free(iterator);
    return found;
}

// A note on one line, without the control characters a calendar's text may not hold (RFC 5545
// keeps them out of TEXT values, and libical drops them on the way back in), so a note imported
// is the note that exports and imports again.
QString oneLine(const char *text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\x{0}-\\x{8}\\x{a}-\\x{1f}\\x{7f}]+"));
    return QString::fromUtf8(text ? text : "").replace(breaks, QStringLiteral(" ")).trimmed();
}

QList<icalcomponent *> calendarsOf(icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        return {root};
    }
    QList<icalcomponent *> calendars;
    for (icalcomponent *calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); calendar;
         calendar = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
        calendars.append(calendar);
    }
    return calendars;
}

void importCalendar(icalcomponent *calendar, const QDateTime &now, Import &result, int &steps)
{
    QList<icalcomponent *> events;
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        events.append(event);
    }
    // Occurrences moved elsewhere by a VEVENT with a RECURRENCE-ID, by the UID of their series.
    QHash<QString, QSet<qint64>> moved;
    for (icalcomponent *event : events) {
        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
            const QDateTime original = localMoment(icalcomponent_get_recurrenceid(event));
            if (original.isValid()) {
                moved[QString::fromUtf8(icalcomponent_get_uid(event))].insert(original.toSecsSinceEpoch());
            }
        }
    }
    for (icalcomponent *event : events) {
        const QString summary = oneLine(icalcomponent_get_summary(event));
        const auto skip = [&](const QString &reason) { result.skipped.append({summary, reason}); };
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            skip(tr("it is cancelled"));
            continue;
        }
        const icaltimetype start = icalcomponent_get_dtstart(event);
        QDateTime moment = localMoment(start);
        // A calendar writes four-digit years; libical carries an overflowing month or day into a
        // year past 9999, which no calendar file (and so no export of the reminder) can hold.
        if (!moment.isValid() || moment.date().year() > 9999) {
            skip(tr("it has no start time that can be read"));
            continue;
        }
        const bool recurring = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) &&
                               !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        if (recurring) {
            const QString uid = QString::fromUtf8(icalcomponent_get_uid(event));
            bool stepsRanOut = false;
            const QDateTime next =
                nextOccurrence(event, start, now, exceptions(event, moved.value(uid)), steps, stepsRanOut);
            if (stepsRanOut) {
                skip(tr("too many of its occurrences lie before today to find the next one"));
                continue;
            }
            if (!next.isValid()) {
                skip(tr("its last occurrence is past"));
                continue;
            }
            moment = next;
        } else if (moment <= now) {
            skip(tr("it started in the past (%1 %2)")
                     .arg(ReminderDates::shownText(moment.date()), timeText(moment.time())));
            continue;
        }
        result.reminders.append(Reminder{timeText(moment.time()), ReminderDates::dateText(moment.date()), summary});
    }
}

} // namespace

QByteArray exportReminders(const QList<Reminder> &reminders, const QDateTime &now, QStringList *left)
{
    icalerror_set_errors_are_fatal(0);
    Component calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                           icalproperty_new_prodid("-//Zorvane//Zorvane Alarm Clock//EN"),
                                           static_cast<void *>(nullptr)));
    icaltimezone *utc = icaltimezone_get_utc_timezone();
    const icaltimetype stamp = icaltime_from_timet_with_zone(time_t(now.toSecsSinceEpoch()), 0, utc);
    for (const Reminder &reminder : reminders) {
        const auto date = ReminderDates::parseDate(reminder.remindDate);
        const auto time = ReminderDates::parseTime(reminder.remindTime);
        if (!date || !time) {
            if (left) {
                left->append(reminder.remindMessage);
            }
            continue;
        }
        const QByteArray note = reminder.remindMessage.toUtf8();
        const qint64 seconds = QDateTime(*date, *time).toSecsSinceEpoch();
        icalcomponent *event = icalcomponent_new_vevent();
        const QByteArray uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + "@zorvane-alarm-clock";
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event,
                                   icalproperty_new_dtstart(icaltime_from_timet_with_zone(time_t(seconds), 0, utc)));
        icalcomponent_add_property(event, icalproperty_new_summary(note.constData()));
        icalcomponent *alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger;
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description(note.constData()));
        icalcomponent_add_component(event, alarm);
        icalcomponent_add_component(calendar.get(), event);
    }
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

Import importReminders(const QByteArray &calendar, const QDateTime &now)
{
    icalerror_set_errors_are_fatal(0);
    Import result;
    Component root(icalparser_parse_string(calendar.constData()));
    const QList<icalcomponent *> calendars = root ? calendarsOf(root.get()) : QList<icalcomponent *>();
    if (calendars.isEmpty()) {
        result.error = tr("This is not an iCalendar file (it holds no VCALENDAR).");
        return result;
    }
    int steps = occurrenceSteps;
    for (icalcomponent *each : calendars) {
        importCalendar(each, now, result, steps);
    }
    return result;
}

} // namespace zac::ReminderCalendar
