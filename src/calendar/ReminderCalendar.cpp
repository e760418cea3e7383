/*
 * Converts reminders to an iCalendar file and calendar files back to reminders. importReminders()
 * parses the bytes with ParsedCalendar and hands each VCALENDAR to importCalendar() with one
 * shared budget of recurrence steps. importCalendar() first gathers moved occurrences by UID, then
 * judges each VEVENT in turn and appends either a Reminder or a Skipped to the result. Times are
 * compared as seconds since the epoch, so an EXDATE or RECURRENCE-ID written in one zone matches
 * an occurrence written in another.
 */
#include "calendar/ReminderCalendar.h"

#include "calendar/EventTimes.h"
#include "calendar/ParsedCalendar.h"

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
    // The deleter lets Component free the calendar, with everything added to it, when
    // exportReminders() returns.
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The keys of times that do not occur: EXDATEs, each in its own zone, and occurrences moved by
// another VEVENT.
QSet<qint64> exceptions(icalcomponent *event, EventTimes &times, const QSet<qint64> &moved)
{
    QSet<qint64> keys = moved;
    for (icalproperty *exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate;
         exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const EventTimes::Time time = times.read(exdate);
        // An EXDATE that cannot be read is dropped; it does not make the event unreadable.
        const QDateTime moment = time.readable() ? EventTimes::localMoment(time.time) : QDateTime();
        if (moment.isValid()) {
            keys.insert(moment.toSecsSinceEpoch());
        }
    }
    return keys;
}

// How many occurrences one import may step through in all. A rule whose occurrences are counted
// from its start is walked from there: a weekly rule from the year 1013, or a rule every minute
// since 1970, in each of the hundreds of events a file can hold, would otherwise hold the import up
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
    // Only a rule without COUNT may jump ahead to nowLike(); a rule with COUNT is walked from its
    // start and spends steps on each past occurrence.
    if (recurrence.count == 0) {
        icalrecur_iterator_set_start(iterator, EventTimes::nowLike(start, now));
    }
    QDateTime found;
    for (;;) {
        // The steps are shared by every event of the import, so one long rule can leave too few
        // for a later one. For example, with 1 step left and a past first occurrence, the next
        // turn finds 0 and reports the steps ran out.
        if (steps <= 0) {
            stepsRanOut = true;
            break;
        }
        --steps;
        icaltimetype next = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(next)) {
            break;
        }
        // An occurrence without a zone takes the start's zone; a floating start has none, so its
        // occurrences stay floating.
        if (!next.zone && !icaltime_is_utc(next)) {
            next.zone = start.zone;
        }
        const QDateTime moment = EventTimes::localMoment(next);
        // Strictly after now: an occurrence at this very second is passed over.
        if (moment.isValid() && moment > now && !skip.contains(moment.toSecsSinceEpoch())) {
            found = moment;
            break;
        }
    }
    // Reached on every path once the iterator exists, since the loop only breaks.
    icalrecur_iterator_free(iterator);
    return found;
}

// A note on one line, without the control characters a calendar's text may not hold (RFC 5545
// keeps them out of TEXT values, and libical drops them on the way back in), so a note imported
// is the note that exports and imports again.
QString oneLine(const char *text)
{
    // Compiled once; runs of control characters become one space, so "a\r\nb" becomes "a b", while
    // tab (0x9) is not in the class and stays.
    static const QRegularExpression breaks(QStringLiteral("[\\x{0}-\\x{8}\\x{a}-\\x{1f}\\x{7f}]+"));
    return QString::fromUtf8(text ? text : "").replace(breaks, QStringLiteral(" ")).trimmed();
}

void importCalendar(icalcomponent *calendar, const QDateTime &now, const std::atomic_bool *stop, Import &result,
                    int &steps)
{
    EventTimes times(calendar);
    QList<icalcomponent *> events;
    for (icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        events.append(event);
    }
    // Occurrences moved elsewhere by a VEVENT with a RECURRENCE-ID, by the UID of their series.
    QHash<QString, QSet<qint64>> moved;
    // A first pass over all events, so a moved instance that comes after its series in the file
    // still removes the original occurrence.
    for (icalcomponent *event : std::as_const(events)) {
        if (icalproperty *recurrenceId = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
            const EventTimes::Time original = times.read(recurrenceId);
            const QDateTime moment = original.readable() ? EventTimes::localMoment(original.time) : QDateTime();
            if (moment.isValid()) {
                moved[QString::fromUtf8(icalcomponent_get_uid(event))].insert(moment.toSecsSinceEpoch());
            }
        }
    }
    for (icalcomponent *event : std::as_const(events)) {
        // Checked once per event; what was appended so far stays, and importReminders() then flags
        // the import stopped.
        if (stop && stop->load(std::memory_order_relaxed)) {
            return;
        }
        const QString summary = oneLine(icalcomponent_get_summary(event));
        const auto skip = [&](SkipReason kind, const QString &reason) {
            result.skipped.append({summary, reason, kind});
        };
        // Checked first, so an event the file cut into is never judged by its partial properties.
        if (ParsedCalendar::isCut(event)) {
            skip(SkipReason::CutShort, tr("the file ends before this event does"));
            continue;
        }
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            skip(SkipReason::Cancelled, tr("it is cancelled"));
            continue;
        }
        icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        const EventTimes::Time start = times.read(startProperty);
        if (!start.unknownZone.isEmpty()) {
            skip(SkipReason::UnknownZone, tr("its time zone \"%1\" is unknown").arg(start.unknownZone));
            continue;
        }
        if (start.impossible) {
            skip(SkipReason::NoStart, tr("its start (%1) is no date and time that exists")
                                          .arg(QString::fromUtf8(icalproperty_get_value_as_string(startProperty))));
            continue;
        }
        QDateTime moment = start.readable() ? EventTimes::localMoment(start.time) : QDateTime();
        if (!moment.isValid()) {
            skip(SkipReason::NoStart, tr("it has no start time that can be read"));
            continue;
        }
        // An event with both RRULE and RECURRENCE-ID is one moved instance and is taken as a
        // single event.
        const bool recurring = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) &&
                               !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        if (recurring) {
            const QString uid = QString::fromUtf8(icalcomponent_get_uid(event));
            bool stepsRanOut = false;
            const QDateTime next =
                nextOccurrence(event, start.time, now, exceptions(event, times, moved.value(uid)), steps, stepsRanOut);
            // Checked before validity, because running out of steps also returns a null moment.
            if (stepsRanOut) {
                skip(SkipReason::TooFarBack, tr("too many of its occurrences lie before today to find the next one"));
                continue;
            }
            if (!next.isValid()) {
                skip(SkipReason::LastOccurrence, tr("its last occurrence is past"));
                continue;
            }
            moment = next;
        } else if (moment <= now) {
            skip(SkipReason::Past, tr("it started in the past (%1 %2)")
                                       .arg(ReminderDates::dateText(moment.date()), timeText(moment.time())));
            continue;
        }
        // The fields are the time text, the date text and the note, in that order.
        result.reminders.append(Reminder{timeText(moment.time()), ReminderDates::dateText(moment.date()), summary});
    }
}

} // namespace

QByteArray exportReminders(const QList<Reminder> &reminders, const QDateTime &now, QStringList *left)
{
    // Makes libical report errors instead of aborting on them.
    icalerror_set_errors_are_fatal(0);
    Component calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                           icalproperty_new_prodid("-//Zorvane//Zorvane Alarm Clock//EN"),
                                           static_cast<void *>(nullptr)));
    icaltimezone *utc = icaltimezone_get_utc_timezone();
    // One stamp, taken from now, for every event of the export.
    const icaltimetype stamp = icaltime_from_timet_with_zone(time_t(now.toSecsSinceEpoch()), 0, utc);
    for (const Reminder &reminder : reminders) {
        const auto date = ReminderDates::parseDate(reminder.remindDate);
        const auto time = ReminderDates::parseTime(reminder.remindTime);
        // A reminder whose date or time does not parse is left out; its note goes to `left` only
        // when a list was given.
        if (!date || !time) {
            if (left) {
                left->append(reminder.remindMessage);
            }
            continue;
        }
        const QByteArray note = reminder.remindMessage.toUtf8();
        // The date and time are read as local time and written below as UTC.
        const qint64 seconds = QDateTime(*date, *time).toSecsSinceEpoch();
        icalcomponent *event = icalcomponent_new_vevent();
        // A fresh UUID each time, so exporting the same reminder twice gives two different UIDs.
        const QByteArray uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + "@zorvane-alarm-clock";
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event,
                                   icalproperty_new_dtstart(icaltime_from_timet_with_zone(time_t(seconds), 0, utc)));
        icalcomponent_add_property(event, icalproperty_new_summary(note.constData()));
        icalcomponent *alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        // A trigger with a null time and a null duration: relative, zero from the start.
        icaltriggertype trigger;
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description(note.constData()));
        icalcomponent_add_component(event, alarm);
        icalcomponent_add_component(calendar.get(), event);
    }
    // The _r variant returns a string the caller owns, hence the copy and free().
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

Import importReminders(const QByteArray &calendar, const QDateTime &now, const std::atomic_bool *stop)
{
    Import result;
    // The parsed components live until this function returns; reminders and skips copy what they
    // need.
    const ParsedCalendar parsed(calendar, stop);
    if (parsed.stopped()) {
        result.stopped = true;
        return result;
    }
    if (parsed.calendars().isEmpty()) {
        result.error = tr("This is not an iCalendar file (it holds no VCALENDAR).");
        return result;
    }
    result.cutShort = parsed.cutShort();
    // One budget for all the calendars of the file, not one per calendar.
    int steps = occurrenceSteps;
    for (icalcomponent *each : parsed.calendars()) {
        importCalendar(each, now, stop, result, steps);
    }
    // Read again, since a stop can come while the calendars are being read.
    result.stopped = stop && stop->load();
    return result;
}

} // namespace zac::ReminderCalendar
