/*
 * Carries out the commands other programs send to the running clock. Each entry point checks all
 * of its input first and returns a refusal before touching anything; only then does it change the
 * shared AlarmSettings, ReminderList or attached Snooze, and it reports through a ServiceReply.
 * dispatch is the socket's way in: it checks the JSON argument types for each method name and then
 * calls the same methods the bus uses. Reading goes through alarm(), reminderPage() and
 * property(). reminderPage keeps a cached due order of reminder positions and rebuilds it whenever
 * the list's revision or size changes. snooze and stop only act once attachSnooze has supplied a
 * Snooze.
 */
#include "remote/ClockService.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmSettings.h"
#include "alarm/Snooze.h"
#include "alarm/WebAddress.h"
#include "common/Clock.h"
#include "common/ShownTime.h"
#include "common/TimeText.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderList.h"
#include "remote/CommandNames.h"
#include "remote/CommandTimes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

namespace zac {

namespace {

QString tr(const char *text)
{
    // lupdate files the texts of this namespace's free functions under "zac".
    return QCoreApplication::translate("zac", text);
}

// These are the only keys setAlarm accepts in its changes map. Any other key refuses the whole
// command, and the refusal names this list joined with commas.
const QStringList alarmKeys{QStringLiteral("frequency"), QStringLiteral("message"), QStringLiteral("action"),
                            QStringLiteral("target")};

// The actions a command may name, for a refusal: "beep, media, program, web or shutdown".
QString actionChoices()
{
    // takeLast needs at least one name. actionNames walks the five-entry actions table, so this
    // list is never empty here.
    QStringList names = CommandNames::actionNames();
    const QString last = names.takeLast();
    return tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

// Why the action's target cannot be used, or nothing when it can.
QString targetProblem(AlarmAction action, const QString &target)
{
    // Actions that take no target, such as Beep and Shutdown, fall to the default case and accept
    // any text, including an empty one.
    switch (action) {
    case AlarmAction::Media:
        // The path must be absolute and name an existing regular file when the command arrives. A
        // relative path is refused even if a file by that name exists relative to the working
        // directory.
        if (!QFileInfo(target).isAbsolute() || !QFileInfo(target).isFile()) {
            return tr("There is no media file \"%1\" (give its full path)").arg(target);
        }
        return {};
    case AlarmAction::Program:
        // Only blankness is checked here. Any non-blank command text is accepted and later stored
        // exactly as given.
        if (target.trimmed().isEmpty()) {
            return tr("A program alarm needs a command");
        }
        return {};
    case AlarmAction::Browser:
        // webAddressToOpen yields no value for an address the alarm would not open, and that case
        // becomes this refusal naming http and https.
        if (!webAddressToOpen(target)) {
            return tr("\"%1\" is not a web address the alarm may open: only http and https addresses are opened")
                .arg(target);
        }
        return {};
    default:
        return {};
    }
}

// Why a text of a command cannot be taken (too long), or nothing when it can.
QString lengthProblem(const QString &what, const QString &text, qsizetype limit)
{
    // Length is QString::size, counted in UTF-16 code units, so a character outside the Basic
    // Multilingual Plane counts as two. For example, a 1001-unit note against maxTextLength 1000
    // is refused with "1001 characters, at most 1000".
    if (text.size() <= limit) {
        return {};
    }
    return tr("The %1 is too long: %2 characters, at most %3 are taken").arg(what).arg(text.size()).arg(limit);
}

// Returns the field that serves as the current action's target: the sound file, the action file or
// the web address. Actions without a target give an empty text.
QString targetOf(const AlarmSettings &alarm)
{
    switch (alarm.action()) {
    case AlarmAction::Media:
        return alarm.soundFile();
    case AlarmAction::Program:
        return alarm.actionFile();
    case AlarmAction::Browser:
        return alarm.webAddress();
    default:
        return {};
    }
}

} // namespace

ClockService::ClockService(AlarmSettings &alarm, ReminderList &reminders, const Clock &clock, QObject *parent)
    : QObject(parent), m_alarm(alarm), m_reminders(reminders), m_clock(clock)
{
}

ServiceReply ClockService::setAlarm(const QString &timeText, const QVariantMap &changes)
{
    // Length is checked before parsing, so an overlong text gets the length message rather than
    // the not-a-time message.
    if (const QString problem = lengthProblem(tr("time"), timeText, maxTimeLength); !problem.isEmpty()) {
        return ServiceReply::refused(problem);
    }
    const auto time = CommandTimes::parseTime(timeText);
    if (!time) {
        return ServiceReply::refused(
            tr("\"%1\" is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15").arg(timeText));
    }
    // Every field is checked for its name, its type and its length before any field is applied.
    // One bad field refuses the whole command and leaves the alarm as it was.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!alarmKeys.contains(it.key())) {
            return ServiceReply::refused(
                tr("Unknown alarm field \"%1\": use %2").arg(it.key(), alarmKeys.join(QStringLiteral(", "))));
        }
        // A number or a flag is not taken for text: 42 is no message and no web address.
        if (it.value().typeId() != QMetaType::QString) {
            return ServiceReply::refused(tr("The alarm field \"%1\" takes a text, not a value of type %2")
                                             .arg(it.key(), QString::fromLatin1(it.value().typeName())));
        }
        // For example, a 2000-character target passes because its limit is 4096, while a
        // 2000-character message is refused because its limit is 1000.
        const qsizetype limit = it.key() == QLatin1String("target") ? maxTargetLength : maxTextLength;
        if (const QString problem = lengthProblem(it.key(), it.value().toString(), limit); !problem.isEmpty()) {
            return ServiceReply::refused(problem);
        }
    }
    std::optional<AlarmAction> action;
    // An absent target reads as an empty string. targetProblem then refuses it for media and
    // program actions, and checks it as a web address for web.
    const QString target = changes.value(QStringLiteral("target")).toString();
    // A target without an action is refused. Without the action there is no telling which field
    // (sound file, action file or web address) the target should go into.
    if (changes.contains(QStringLiteral("action"))) {
        const QString name = changes.value(QStringLiteral("action")).toString();
        action = CommandNames::actionNamed(name);
        if (!action) {
            return ServiceReply::refused(tr("Unknown action \"%1\": use %2").arg(name, actionChoices()));
        }
        const QString problem = targetProblem(*action, target);
        if (!problem.isEmpty()) {
            return ServiceReply::refused(problem);
        }
    } else if (changes.contains(QStringLiteral("target"))) {
        return ServiceReply::refused(tr("A target goes with an action"));
    }

    // Everything is checked: now the alarm changes, in the order the Options window changes it.
    if (changes.contains(QStringLiteral("frequency"))) {
        // singleLine is applied to the frequency and the message only. The target is stored
        // unchanged.
        m_alarm.setFrequency(ReminderFile::singleLine(changes.value(QStringLiteral("frequency")).toString()));
    }
    if (changes.contains(QStringLiteral("message"))) {
        m_alarm.setAlarmMessage(ReminderFile::singleLine(changes.value(QStringLiteral("message")).toString()));
    }
    if (action) {
        // As picking the type in the Options window's box does, then filling its file or address box.
        m_alarm.setActionText(actionTypeText(*action));
        m_alarm.pickActionText();
        switch (*action) {
        case AlarmAction::Media:
            // A media target is written both as the sound file and as the action file. Program
            // writes only the action file and web writes only the web address, so every other
            // field keeps its earlier value.
            m_alarm.setSoundFile(target);
            m_alarm.setActionFile(target);
            break;
        case AlarmAction::Program:
            m_alarm.setActionFile(target);
            break;
        case AlarmAction::Browser:
            m_alarm.setWebAddress(target);
            break;
        default:
            break;
        }
    }
    // What OK does with the picked time: the alarm time, and the message shown in the main window.
    m_alarm.setPickedTime(*time);
    // The time is applied on every successful call, even with an empty changes map. A bare time
    // therefore moves the alarm and keeps all other fields. The displayed message is copied after
    // any message change above, so it shows the new text.
    m_alarm.setAlarmTime(AlarmTime(*time));
    m_alarm.setDisplayedMessage(m_alarm.alarmMessage());
    return ServiceReply::done();
}

ServiceReply ClockService::setAlarmEnabled(bool enabled)
{
    // No check is needed: the only input is already a bool, and dispatch has already verified that
    // type for the socket path.
    m_alarm.setAlarmEnabled(enabled);
    return ServiceReply::done();
}

ServiceReply ClockService::addReminder(const QString &when, const QString &note)
{
    // Both texts are measured before the moment is parsed. If both are too long, only the moment's
    // problem is reported, because it is checked first.
    for (const QString &problem :
         {lengthProblem(tr("moment"), when, maxTimeLength), lengthProblem(tr("note"), note, maxTextLength)}) {
        if (!problem.isEmpty()) {
            return ServiceReply::refused(problem);
        }
    }
    // The text is read against the clock's now. A relative moment such as "+10m" and a bare time
    // therefore count from the same instant that parseMoment uses for its already-passed check.
    const auto moment = CommandTimes::parseMoment(when, m_clock.now());
    if (!moment.when.isValid()) {
        return ServiceReply::refused(moment.error);
    }
    // The reminder is stored in the reminder file's text forms, a time text and a date text, not
    // as a QDateTime. The note is reduced to one line.
    m_reminders.append(Reminder{zac::timeText(moment.when.time()), ReminderDates::dateText(moment.when.date()),
                                ReminderFile::singleLine(note)});
    // Saving the reminder file is left to whoever receives reminderAdded.
    emit reminderAdded();
    return ServiceReply::done();
}

void ClockService::attachSnooze(Snooze &snooze)
{
    // Only a pointer is kept, so the Snooze must stay alive while this service can use it.
    // snooze() and stop() fail while the pointer is still null.
    m_snooze = &snooze;
    connect(&snooze, &Snooze::stateChanged, this, [this](Snooze::State state) {
        // Only the change into Snoozed is announced. The end time is written as local ISO text
        // without a zone, in the same form alarm() uses for "snoozedUntil".
        if (state == Snooze::State::Snoozed) {
            emit snoozed(m_snooze->snoozedUntil().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        }
    });
}

ServiceReply ClockService::snooze(int minutes)
{
    // 0 passes this check and asks for the preferred minutes. Negative values and anything above
    // 60 are refused before the Snooze is consulted.
    if (minutes < 0 || minutes > 60) {
        return ServiceReply::refused(tr("%1 is not a number of minutes from 1 to 60").arg(minutes));
    }
    // When there is no Snooze, or Snooze refuses to snooze, the reply is a failure rather than a
    // refusal: the input was acceptable, but the clock had nothing to act on.
    if (!m_snooze || !(minutes == 0 ? m_snooze->snooze() : m_snooze->snooze(minutes))) {
        return ServiceReply::failed(tr("No alarm is ringing: there is nothing to snooze"));
    }
    return ServiceReply::done();
}

ServiceReply ClockService::stop()
{
    // Idle means neither ringing nor snoozed. Any other state is handed to stop().
    if (!m_snooze || m_snooze->state() == Snooze::State::Idle) {
        return ServiceReply::failed(tr("No alarm is ringing or snoozed: there is nothing to stop"));
    }
    m_snooze->stop();
    return ServiceReply::done();
}

QVariantMap ClockService::alarm() const
{
    // An unset alarm gives empty "time" and "timeText" rather than a default time, so a reader can
    // tell that no alarm is set.
    const AlarmTime time = m_alarm.alarmTime();
    // Without an attached Snooze the invalid QDateTime makes "snoozedUntil" empty, just as when
    // nothing is snoozed.
    const QDateTime snoozedUntil = m_snooze ? m_snooze->snoozedUntil() : QDateTime();
    return {
        {QStringLiteral("time"), time.isSet() ? time.time().toString(QStringLiteral("HH:mm:ss")) : QString()},
        {QStringLiteral("timeText"), time.isSet() ? time.text() : QString()},
        {QStringLiteral("frequency"), m_alarm.frequency()},
        {QStringLiteral("message"), m_alarm.alarmMessage()},
        {QStringLiteral("action"), CommandNames::nameOf(m_alarm.action())},
        {QStringLiteral("target"), targetOf(m_alarm)},
        {QStringLiteral("enabled"), m_alarm.alarmEnabled()},
        {QStringLiteral("snoozedUntil"),
         snoozedUntil.isValid() ? snoozedUntil.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString()},
    };
}

QVariantList ClockService::reminders() const
{
    QVariantList list;
    // All reminders are read as a single page, so this list shares reminderPage's due order and
    // its past flag.
    for (const ReminderRow &row : reminderPage(0, m_reminders.count()).rows) {
        list.append(QVariantMap{
            {QStringLiteral("due"), row.due},
            {QStringLiteral("time"), row.time},
            {QStringLiteral("date"), row.date},
            {QStringLiteral("note"), row.note},
            {QStringLiteral("past"), row.past},
        });
    }
    return list;
}

ReminderRows ClockService::reminderPage(int first, int count) const
{
    const int total = m_reminders.count();
    // The cached order is rebuilt when it was never built, when the list's revision has moved, or
    // when its size differs. After this test it holds exactly total positions.
    if (!m_orderKnown || m_orderRevision != m_reminders.revision() || int(m_order.size()) != total) {
        m_order.resize(std::size_t(total));
        // Positions start as 0 to total-1. stable_sort keeps reminders with equal due keys in
        // their order in the list.
        std::iota(m_order.begin(), m_order.end(), 0);
        // By due moment; those whose moment cannot be read (never) after all others.
        const auto key = [this](int position) {
            const qint64 due = m_reminders.dueKey(position);
            // never is mapped to the largest qint64, so unreadable reminders sort after every
            // readable one, whatever value never itself has.
            return due == ReminderDates::never ? std::numeric_limits<qint64>::max() : due;
        };
        std::stable_sort(m_order.begin(), m_order.end(), [&key](int a, int b) { return key(a) < key(b); });
        m_orderRevision = m_reminders.revision();
        m_orderKnown = true;
    }
    // Each page carries the revision it was read at and the full count. A caller reading page by
    // page can compare revisions to see that the list changed between pages.
    ReminderRows page{m_reminders.revision(), total, {}};
    // first is clamped into 0 to total, and count into what remains after first, so an
    // out-of-range request gives a shorter or empty page. For example, total 25, first 20 and
    // count 10 give positions 20 to 24.
    first = std::clamp(first, 0, total);
    const int end = first + std::clamp(count, 0, total - first);
    page.rows.reserve(end - first);
    // now is converted to the same wall-clock key that dueKey returns, so the two compare
    // directly.
    const qint64 now = ReminderDates::wallKey(m_clock.now().date(), m_clock.now().time());
    for (int i = first; i < end; ++i) {
        const int position = m_order[std::size_t(i)];
        const Reminder &reminder = m_reminders.at(position);
        const qint64 due = m_reminders.dueKey(position);
        QString dueText;
        if (due != ReminderDates::never) {
            // due counts seconds, and day is a Julian day computed with floor division. A negative
            // key therefore still lands on the earlier day, with second in 0 to 86399. For
            // example, due = 2461034*86400 + 27000 gives day 2461034 and second 27000, which is
            // shown as 07:30:00.
            const qint64 day = due >= 0 ? due / 86400 : (due - 86399) / 86400;
            const QDate date = QDate::fromJulianDay(day);
            const qint64 second = due - day * 86400;
            dueText = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                                        int(second / 3600), int(second / 60 % 60), int(second % 60));
        }
        // A reminder counts as past when its moment cannot be read or falls at or before now. An
        // unreadable reminder keeps an empty due text.
        page.rows.append(ReminderRow{dueText, reminder.remindTime, reminder.remindDate, reminder.remindMessage,
                                     due == ReminderDates::never || due <= now});
    }
    return page;
}

int ClockService::reminderCount() const
{
    return m_reminders.count();
}

QString ClockService::clockFormat()
{
    // Auto breaks out of the switch, so it, and any value the switch does not name, comes back as
    // "auto".
    switch (ShownTime::format()) {
    case ClockFormat::TwelveHour:
        return QStringLiteral("12");
    case ClockFormat::TwentyFourHour:
        return QStringLiteral("24");
    case ClockFormat::Auto:
        break;
    }
    return QStringLiteral("auto");
}

QVariant ClockService::property(const QString &name) const
{
    // The six alarm properties come from the same map GetAlarm returns, so the bus and the socket
    // report the same texts.
    const QVariantMap now = alarm();
    static const QMap<QString, QString> alarmKeys{
        {QStringLiteral("AlarmTime"), QStringLiteral("timeText")},
        {QStringLiteral("AlarmFrequency"), QStringLiteral("frequency")},
        {QStringLiteral("AlarmMessage"), QStringLiteral("message")},
        {QStringLiteral("AlarmAction"), QStringLiteral("action")},
        {QStringLiteral("AlarmTarget"), QStringLiteral("target")},
        {QStringLiteral("AlarmEnabled"), QStringLiteral("enabled")},
    };
    if (alarmKeys.contains(name)) {
        // For example, AlarmTime gives "timeText", the shown form such as "7:30:00 AM", not the
        // 24-hour "time".
        return now.value(alarmKeys.value(name));
    }
    if (name == QLatin1String("ReminderCount")) {
        return reminderCount();
    }
    if (name == QLatin1String("ClockFormat")) {
        return clockFormat();
    }
    // An invalid QVariant marks an unknown name, which dispatch's Get then turns into a refusal.
    return {};
}

ServiceReply ClockService::dispatch(const QString &method, const QVariantList &arguments)
{
    // Every wrong count or type gets this same refusal naming the method.
    const auto wrong = [&] { return ServiceReply::refused(tr("Wrong arguments for %1").arg(method)); };
    if (method == QLatin1String("Show") || method == QLatin1String("Hide") || method == QLatin1String("Quit")) {
        if (!arguments.isEmpty()) {
            return wrong();
        }
        // The matching signal is emitted and the windows carry out the request. done only means
        // that the request was passed on.
        method == QLatin1String("Show") ? show() : method == QLatin1String("Hide") ? hide() : quit();
        return ServiceReply::done();
    }
    if (method == QLatin1String("SetAlarm")) {
        // Types are compared exactly: a number or a list in place of the time, or anything other
        // than a map for the changes, is refused rather than converted.
        if (arguments.size() != 2 || arguments[0].typeId() != QMetaType::QString ||
            arguments[1].typeId() != QMetaType::QVariantMap) {
            return wrong();
        }
        return setAlarm(arguments[0].toString(), arguments[1].toMap());
    }
    if (method == QLatin1String("SetAlarmEnabled")) {
        if (arguments.size() != 1 || arguments[0].typeId() != QMetaType::Bool) {
            return wrong();
        }
        return setAlarmEnabled(arguments[0].toBool());
    }
    if (method == QLatin1String("AddReminder")) {
        if (arguments.size() != 2 || arguments[0].typeId() != QMetaType::QString ||
            arguments[1].typeId() != QMetaType::QString) {
            return wrong();
        }
        return addReminder(arguments[0].toString(), arguments[1].toString());
    }
    if (method == QLatin1String("Snooze")) {
        // A whole number, as JSON carries it; a text or a flag is not one.
        const QVariant value = arguments.value(0);
        // JSON numbers may arrive as any of these integer or floating types. A string such as "10"
        // or a bool is refused.
        const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
                            value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
                            value.typeId() == QMetaType::ULongLong;
        const double minutes = value.toDouble();
        if (arguments.size() != 1 || !number) {
            return wrong();
        }
        // A fraction such as 2.5 is refused, as is anything outside 0 to 60, which makes
        // int(minutes) exact. For example, 10.0 passes as 10, and 0 asks for the preferred
        // minutes.
        if (minutes != std::floor(minutes) || minutes < 0 || minutes > 60) {
            return ServiceReply::refused(tr("%1 is not a number of minutes from 1 to 60").arg(value.toString()));
        }
        return snooze(int(minutes));
    }
    if (method == QLatin1String("Stop")) {
        return arguments.isEmpty() ? stop() : wrong();
    }
    if (method == QLatin1String("Ping")) { // the socket's way to see that the clock is ready
        return ServiceReply::done();
    }
    if (method == QLatin1String("GetAlarm")) {
        return ServiceReply::done(alarm());
    }
    if (method == QLatin1String("GetReminders")) {
        return ServiceReply::done(reminders());
    }
    if (method == QLatin1String("GetReminderPage")) {
        // Accepts only non-negative whole numbers typed as Double, LongLong or Int.
        const auto whole = [](const QVariant &value) {
            return (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
                    value.typeId() == QMetaType::Int) &&
                   value.toDouble() >= 0 && value.toDouble() == std::floor(value.toDouble());
        };
        if (arguments.size() != 2 || !whole(arguments[0]) || !whole(arguments[1])) {
            return wrong();
        }
        // first is capped at INT_MAX and count at maxPageSize before the int conversion, so a huge
        // JSON number cannot overflow an int. reminderPage then clamps both to the list. For
        // example, a count of 50000 becomes 10000.
        const ReminderRows page = reminderPage(int(qMin(arguments[0].toDouble(), double(INT_MAX))),
                                               int(qMin(arguments[1].toDouble(), double(maxPageSize))));
        // Each reminder as a list (due, time, date, note, past): the fields of ReminderRow.
        QVariantList rows;
        rows.reserve(page.rows.size());
        for (const ReminderRow &row : page.rows) {
            // Each row is sent as a positional list rather than a map. The reader must know the
            // field order.
            rows.append(QVariant(QVariantList{row.due, row.time, row.date, row.note, row.past}));
        }
        // The revision is sent as text so that a large 64-bit value is not rounded by JSON's
        // double numbers.
        return ServiceReply::done(QVariantMap{{QStringLiteral("revision"), QString::number(page.revision)},
                                              {QStringLiteral("total"), page.total},
                                              {QStringLiteral("reminders"), rows}});
    }
    if (method == QLatin1String("Get")) { // as org.freedesktop.DBus.Properties.Get
        // Get takes the interface name and then the property name. With any argument count other
        // than 2 the value is invalid, and the test below short-circuits before reading
        // arguments[0].
        const QVariant value = arguments.size() == 2 ? property(arguments[1].toString()) : QVariant();
        if (!value.isValid() || arguments[0].toString() != QLatin1String("org.zorvane.AlarmClock1")) {
            return wrong();
        }
        return ServiceReply::done(value);
    }
    // Any method name not handled above ends here as a refusal.
    return ServiceReply::refused(tr("Unknown command %1").arg(method));
}

} // namespace zac
