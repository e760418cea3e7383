#include "remote/ClockListing.h"

#include "alarm/AlarmFrequency.h"
#include "reminders/ReminderDates.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace zac::ClockListing {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("zac::ClockListing", text);
}

} // namespace

QString text(const QVariantMap &alarm, const QVariantList &reminders)
{
    QString out;
    const QString time = alarm.value(QStringLiteral("timeText")).toString();
    const bool on = alarm.value(QStringLiteral("enabled")).toBool();
    out += tr("Alarm:     %1 (%2)\n").arg(time.isEmpty() ? tr("not set") : time, on ? tr("on") : tr("off"));
    // The frequency in the user's language, as the Options window shows it (the JSON keeps its name).
    out += tr("Repeats:   %1\n").arg(shownFrequency(alarm.value(QStringLiteral("frequency")).toString()));
    QString action = alarm.value(QStringLiteral("action")).toString();
    const QString target = alarm.value(QStringLiteral("target")).toString();
    if (!target.isEmpty()) {
        action += QStringLiteral(" ") + target;
    }
    out += tr("Action:    %1\n").arg(action);
    out += tr("Message:   %1\n").arg(alarm.value(QStringLiteral("message")).toString());
    if (reminders.isEmpty()) {
        out += tr("Reminders: none\n");
        return out;
    }
    out += tr("Reminders:\n");
    for (const QVariant &entry : reminders) {
        const QVariantMap reminder = entry.toMap();
        // The date in the user's form; the JSON keeps the stored one.
        const QString when = ReminderDates::shownTextOf(reminder.value(QStringLiteral("date")).toString()) +
                             QLatin1Char(' ') + reminder.value(QStringLiteral("time")).toString();
        out += QStringLiteral("  %1  %2%3\n")
                   .arg(when, -22)
                   .arg(reminder.value(QStringLiteral("note")).toString(),
                        reminder.value(QStringLiteral("past")).toBool() ? tr("  (past)") : QString());
    }
    return out;
}

QByteArray json(const QVariantMap &alarm, const QVariantList &reminders)
{
    QJsonObject root;
    root.insert(QStringLiteral("alarm"), QJsonObject::fromVariantMap(alarm));
    root.insert(QStringLiteral("reminders"), QJsonValue::fromVariant(reminders));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace zac::ClockListing
