/*
 * Formats the alarm map and the reminder rows for --list, either as aligned lines for people or as
 * JSON for programs. Each form has a head function and a row function, and JSON also has a tail,
 * so a caller can print pages as they arrive; text and json simply chain these over a whole list.
 * The JSON is written by hand with QJsonDocument's indentation and key order. Every text bound for
 * the terminal goes through singleLine first.
 */
#include "remote/ClockListing.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmFrequency.h"
#include "common/ShownTime.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "remote/CommandNames.h"

#include <QCoreApplication>
#include <QDateTime>

namespace zac::ClockListing {

namespace {

// Translates under the namespace's own context, so these strings are looked up there.
QString tr(const char *text)
{
    return QCoreApplication::translate("zac::ClockListing", text);
}

// What the terminal gets: a control character (ESC above all) never reaches it raw.
QString printable(const QString &text)
{
    return ReminderFile::singleLine(text);
}

// A text as a JSON string, escaped as QJsonDocument escapes it.
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[(c >> 4) & 0xf];
                out += hex[c & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendValue(QByteArray &out, const QVariant &value)
{
    // Booleans and the integer types are written bare; any other type, doubles included, is
    // written as its string form in quotes.
    switch (value.typeId()) {
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        out += QByteArray::number(value.toLongLong());
        break;
    default:
        appendString(out, value.toString());
    }
}

// The date and time a reminder is shown with: from its moment as the user reads them, or the
// texts it holds when its moment cannot be read.
QString shownMoment(const ReminderRow &row)
{
    // When due does not parse as an ISO moment, the row's own date and time texts are shown
    // instead, made single-line.
    const QDateTime due = QDateTime::fromString(row.due, Qt::ISODate);
    if (!due.isValid()) {
        return printable(row.date + QLatin1Char(' ') + row.time);
    }
    return ReminderDates::dateText(due.date()) + QLatin1Char(' ') + ShownTime::text(due.time());
}

} // namespace

QString textHead(const QVariantMap &alarm, int reminderCount)
{
    QString out;
    // An empty stored time is shown as "not set".
    const QString time = ShownTime::fromStored(alarm.value(QStringLiteral("timeText")).toString());
    const bool on = alarm.value(QStringLiteral("enabled")).toBool();
    out += tr("Alarm:     %1 (%2)\n").arg(time.isEmpty() ? tr("not set") : time, on ? tr("on") : tr("off"));
    const QDateTime snoozed =
        QDateTime::fromString(alarm.value(QStringLiteral("snoozedUntil")).toString(), Qt::ISODate);
    // The snooze line appears only when snoozedUntil parses as an ISO moment.
    if (snoozed.isValid()) {
        out += tr("Snoozed:   until %1\n").arg(ShownTime::text(snoozed.time()));
    }
    // The frequency and the action in the user's language, as the Options window shows them (the
    // JSON keeps their names).
    out += tr("Repeats:   %1\n").arg(printable(shownFrequency(alarm.value(QStringLiteral("frequency")).toString())));
    // An action name that CommandNames does not know shows as "none". A target, when present,
    // follows the action as "action: target".
    const auto action = CommandNames::actionNamed(alarm.value(QStringLiteral("action")).toString());
    const QString actionText = action ? shownActionText(actionTypeText(*action)) : tr("none");
    const QString target = alarm.value(QStringLiteral("target")).toString();
    out += tr("Action:    %1\n").arg(target.isEmpty() ? actionText : tr("%1: %2").arg(actionText, printable(target)));
    out += tr("Message:   %1\n").arg(printable(alarm.value(QStringLiteral("message")).toString()));
    // Only this heading depends on the count; the rows themselves come from textRow.
    out += reminderCount == 0 ? tr("Reminders: none\n") : tr("Reminders:\n");
    return out;
}

QString textRow(const ReminderRow &row)
{
    // The moment is padded on the right to 22 characters so the notes line up: a 16-character
    // moment gets 6 blanks before the two-blank gap, while a longer one pushes its note to the
    // right.
    return QStringLiteral("  %1  %2%3\n")
        .arg(shownMoment(row), -22)
        .arg(printable(row.note), row.past ? tr("  (past)") : QString());
}

QByteArray jsonHead(const QVariantMap &alarm)
{
    QByteArray out = "{\n    \"alarm\": {\n";
    // QVariantMap keeps its keys sorted, so the alarm's keys come out in the order QJsonDocument
    // would write them; the last entry gets no comma.
    for (auto it = alarm.begin(); it != alarm.end(); ++it) {
        out += "        ";
        appendString(out, it.key());
        out += ": ";
        appendValue(out, it.value());
        out += std::next(it) == alarm.end() ? "\n" : ",\n";
    }
    out += "    },\n    \"reminders\": [\n";
    return out;
}

QByteArray jsonRow(const ReminderRow &row, bool first)
{
    QByteArray out;
    // Reserves room for the row's fixed text plus its note up front, so the appends below seldom
    // need to grow the buffer.
    out.reserve(160 + row.note.size());
    // The separating comma goes before each row but the first, because a row ends at its closing
    // brace without a line end.
    out += first ? "        {\n" : ",\n        {\n";
    const auto field = [&out](const char *key, const QString &value, bool last = false) {
        out += "            \"";
        out += key;
        out += "\": ";
        appendString(out, value);
        out += last ? "\n" : ",\n";
    };
    // In the order of the keys, as QJsonDocument writes an object.
    field("date", row.date);
    field("due", row.due);
    field("note", row.note);
    out += row.past ? "            \"past\": true,\n" : "            \"past\": false,\n";
    field("time", row.time, true);
    out += "        }";
    return out;
}

QByteArray jsonTail(bool anyRows)
{
    // With rows, the last row's closing brace still needs its line end. An empty list puts the
    // closing bracket on the line right after the opening one.
    return anyRows ? "\n    ]\n}\n" : "    ]\n}\n";
}

QString text(const QVariantMap &alarm, const QList<ReminderRow> &reminders)
{
    QString out = textHead(alarm, int(reminders.size()));
    for (const ReminderRow &row : reminders) {
        out += textRow(row);
    }
    return out;
}

QByteArray json(const QVariantMap &alarm, const QList<ReminderRow> &reminders)
{
    QByteArray out = jsonHead(alarm);
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        out += jsonRow(reminders.at(i), i == 0);
    }
    out += jsonTail(!reminders.isEmpty());
    return out;
}

} // namespace zac::ClockListing
