#include "remote/ClockService.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmSettings.h"
#include "alarm/Snooze.h"
#include "alarm/WebAddress.h"
#include "common/Clock.h"
#include "common/TimeText.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "remote/CommandTimes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zac {

namespace {

QString tr(const char *text)
{
    // lupdate files the texts of this namespace's free functions under "zac".
    return QCoreApplication::translate("zac", text);
}

const QStringList alarmKeys{QStringLiteral("frequency"), QStringLiteral("message"), QStringLiteral("action"),
                            QStringLiteral("target")};

std::optional<AlarmAction> actionNamed(const QString &name)
{
    const qsizetype index = ClockService::actionNames().indexOf(name);
    if (index <= 0) { // "none" is never chosen, as in the Options window
        return std::nullopt;
    }
    return static_cast<AlarmAction>(index);
}

// Why the action's target cannot be used, or nothing when it can.
QString targetProblem(AlarmAction action, const QString &target)
{
    switch (action) {
    case AlarmAction::Media:
        if (!QFileInfo(target).isAbsolute() || !QFileInfo(target).isFile()) {
            return tr("There is no media file \"%1\" (give its full path)").arg(target);
        }
        return {};
    case AlarmAction::Program:
        if (target.trimmed().isEmpty()) {
            return tr("A program alarm needs a command");
        }
        return {};
    case AlarmAction::Browser:
        if (!webAddressToOpen(target)) {
            return tr("\"%1\" is not a web address the alarm may open: only http and https addresses are opened")
                .arg(target);
        }
        return {};
    default:
        return {};
    }
}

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

const QStringList &ClockService::actionNames()
{
    static const QStringList names{QStringLiteral("none"), QStringLiteral("beep"),    QStringLiteral("media"),
                                   QStringLiteral("web"),  QStringLiteral("program"), QStringLiteral("shutdown")};
    return names;
}

ServiceReply ClockService::setAlarm(const QString &timeText, const QVariantMap &changes)
{
    const auto time = CommandTimes::parseTime(timeText);
    if (!time) {
        return ServiceReply::refused(
            tr("\"%1\" is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15").arg(timeText));
    }
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!alarmKeys.contains(it.key())) {
            return ServiceReply::refused(
                tr("Unknown alarm field \"%1\": use %2").arg(it.key(), alarmKeys.join(QStringLiteral(", "))));
        }
    }
    std::optional<AlarmAction> action;
    const QString target = changes.value(QStringLiteral("target")).toString();
    if (changes.contains(QStringLiteral("action"))) {
        const QString name = changes.value(QStringLiteral("action")).toString();
        action = actionNamed(name);
        if (!action) {
            return ServiceReply::refused(
                tr("Unknown action \"%1\": use beep, media, program, web or shutdown").arg(name));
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
        m_alarm.setFrequency(changes.value(QStringLiteral("frequency")).toString());
    }
    if (changes.contains(QStringLiteral("message"))) {
        m_alarm.setAlarmMessage(changes.value(QStringLiteral("message")).toString());
    }
    if (action) {
        // As picking the type in the Options window's box does, then filling its file or address box.
        m_alarm.setActionText(actionTypeText(*action));
        m_alarm.pickActionText();
        switch (*action) {
        case AlarmAction::Media:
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
    m_alarm.setAlarmTime(AlarmTime(*time));
    m_alarm.setDisplayedMessage(m_alarm.alarmMessage());
    return ServiceReply::done();
}

ServiceReply ClockService::setAlarmEnabled(bool enabled)
{
    m_alarm.setAlarmEnabled(enabled);
    return ServiceReply::done();
}

ServiceReply ClockService::addReminder(const QString &when, const QString &note)
{
    const auto moment = CommandTimes::parseMoment(when, m_clock.now());
    if (!moment.when.isValid()) {
        return ServiceReply::refused(moment.error);
    }
    m_reminders.append(
        Reminder{zac::timeText(moment.when.time()), ReminderDates::dateText(moment.when.date()), note.simplified()});
    emit reminderAdded();
    return ServiceReply::done();
}

void ClockService::attachSnooze(Snooze &snooze)
{
    m_snooze = &snooze;
    connect(&snooze, &Snooze::stateChanged, this, [this](Snooze::State state) {
        if (state == Snooze::State::Snoozed) {
            emit snoozed(m_snooze->snoozedUntil().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        }
    });
}

ServiceReply ClockService::snooze(int minutes)
{
    if (minutes < 0 || minutes > 60) {
        return ServiceReply::refused(tr("%1 is not a number of minutes from 1 to 60").arg(minutes));
    }
    if (!m_snooze || !(minutes == 0 ? m_snooze->snooze() : m_snooze->snooze(minutes))) {
        return ServiceReply::failed(tr("No alarm is ringing: there is nothing to snooze"));
    }
    return ServiceReply::done();
}

ServiceReply ClockService::stop()
{
    if (!m_snooze || m_snooze->state() == Snooze::State::Idle) {
        return ServiceReply::failed(tr("No alarm is ringing or snoozed: there is nothing to stop"));
    }
    m_snooze->stop();
    return ServiceReply::done();
}

QVariantMap ClockService::alarm() const
{
    const AlarmTime time = m_alarm.alarmTime();
    return {
        {QStringLiteral("time"), time.isSet() ? time.time().toString(QStringLiteral("HH:mm:ss")) : QString()},
        {QStringLiteral("timeText"), time.isSet() ? time.text() : QString()},
        {QStringLiteral("frequency"), m_alarm.frequency()},
        {QStringLiteral("message"), m_alarm.alarmMessage()},
        {QStringLiteral("action"), actionNames().value(int(m_alarm.action()))},
        {QStringLiteral("target"), targetOf(m_alarm)},
        {QStringLiteral("enabled"), m_alarm.alarmEnabled()},
    };
}

QVariantList ClockService::reminders() const
{
    QVariantList list;
    const qint64 now = ReminderDates::wallKey(m_clock.now().date(), m_clock.now().time());
    for (int i = 0; i < m_reminders.count(); ++i) {
        const Reminder &reminder = m_reminders.at(i);
        const auto date = ReminderDates::parseDate(reminder.remindDate);
        const auto time = ReminderDates::parseTime(reminder.remindTime);
        const qint64 due = m_reminders.dueKey(i);
        list.append(QVariantMap{
            {QStringLiteral("due"),
             date && time ? QDateTime(*date, *time).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString()},
            {QStringLiteral("time"), reminder.remindTime},
            {QStringLiteral("date"), reminder.remindDate},
            {QStringLiteral("note"), reminder.remindMessage},
            {QStringLiteral("past"), due == ReminderDates::never || due <= now},
        });
    }
    return list;
}

int ClockService::reminderCount() const
{
    return m_reminders.count();
}

ServiceReply ClockService::dispatch(const QString &method, const QVariantList &arguments)
{
    const auto wrong = [&] { return ServiceReply::refused(tr("Wrong arguments for %1").arg(method)); };
    if (method == QLatin1String("Show") || method == QLatin1String("Hide") || method == QLatin1String("Quit")) {
        if (!arguments.isEmpty()) {
            return wrong();
        }
        method == QLatin1String("Show") ? show() : method == QLatin1String("Hide") ? hide() : quit();
        return ServiceReply::done();
    }
    if (method == QLatin1String("SetAlarm")) {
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
        if (arguments.size() != 2) {
            return wrong();
        }
        return addReminder(arguments[0].toString(), arguments[1].toString());
    }
    if (method == QLatin1String("Snooze")) {
        bool number = false;
        const int minutes = arguments.value(0).toInt(&number);
        if (arguments.size() != 1 || !number) {
            return wrong();
        }
        return snooze(minutes);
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
    return ServiceReply::refused(tr("Unknown command %1").arg(method));
}

} // namespace zac
