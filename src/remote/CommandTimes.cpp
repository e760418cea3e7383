/*
 * Reads the times and moments typed in commands. parseMoment tries the forms in a fixed order:
 * relative (only for text starting with '+'), then ISO, then a time alone, then date and time.
 * std::nullopt means a form did not apply and the next one is tried, while an invalid QDateTime
 * means the form applied but its value was bad, which ends the search with an error. Any moment
 * read must lie after now.
 */
#include "remote/CommandTimes.h"

#include "reminders/ReminderDates.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zac::CommandTimes {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("zac::CommandTimes", text);
}

std::optional<QDateTime> relative(const QString &text, const QDateTime &now)
{
    // whole checks that the text is only '+' followed by number-unit pairs, and part then walks
    // those pairs. For example, "+1h30m" gives 3600 + 1800 = 5400 seconds.
    static const QRegularExpression whole(QStringLiteral("^\\+(\\d+[smhdSMHD])+$"));
    static const QRegularExpression part(QStringLiteral("(\\d+)([smhdSMHD])"));
    if (!whole.match(text).hasMatch()) {
        return std::nullopt;
    }
    qint64 seconds = 0;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        bool ok = false;
        const qint64 count = match.captured(1).toLongLong(&ok);
        // Beyond ten years a typo is far more likely than a plan.
        if (!ok || count > 10LL * 366 * 24 * 3600) {
            // Returning an invalid QDateTime rather than no value makes parseMoment report this
            // relative text instead of trying other forms.
            return QDateTime();
        }
        switch (match.captured(2).toLower().at(0).toLatin1()) {
        case 's':
            seconds += count;
            break;
        case 'm':
            seconds += count * 60;
            break;
        case 'h':
            seconds += count * 3600;
            break;
        default:
            seconds += count * 86400;
            break;
        }
    }
    // The total is capped again, because several parts may together add up past ten years.
    if (seconds > 10LL * 366 * 86400) {
        return QDateTime();
    }
    return now.addSecs(seconds);
}

std::optional<QDateTime> iso(QString text)
{
    static const QRegularExpression isoForm(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}"));
    if (!isoForm.match(text).hasMatch()) {
        return std::nullopt;
    }
    // The pattern guarantees that index 10 holds the separator. A blank there becomes the 'T' that
    // Qt::ISODate needs.
    text[10] = QLatin1Char('T');
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) {
        return QDateTime();
    }
    // A "Z" or offset is applied by the parse, and the moment is then converted to local time.
    return parsed.toLocalTime();
}

// "DATE TIME", split at the blank where both halves read.
std::optional<QDateTime> dateAndTime(const QString &text)
{
    const QString simplified = text.simplified();
    // Each blank is tried as the split point from left to right, and the first split where the
    // left part reads as a date and the right part as a time wins. This way a date or a time
    // containing blanks can still be split.
    for (qsizetype blank = simplified.indexOf(QLatin1Char(' ')); blank > 0;
         blank = simplified.indexOf(QLatin1Char(' '), blank + 1)) {
        const auto date = ReminderDates::parseShownDate(simplified.left(blank));
        const auto time = parseTime(simplified.mid(blank + 1));
        if (date && time) {
            return QDateTime(*date, *time);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QTime> parseTime(const QString &text)
{
    // Accepts one- or two-digit hours, two-digit minutes, optional seconds, and an optional AM/PM
    // with or without a blank before it.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?$"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    if (match.hasCaptured(4)) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        const bool pm = match.captured(4).at(0).toUpper() == QLatin1Char('P');
        // hour % 12 maps 12 to 0 before 12 is added for PM, so 12 AM becomes 0 and 12 PM stays 12.
        // For example, 7 PM gives 7 + 12 = 19.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // QTime rejects minutes or seconds above 59 and an hour above 23 written without AM/PM.
    const QTime time(hour, minute, second);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

Moment parseMoment(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    std::optional<QDateTime> when;
    if (trimmed.startsWith(QLatin1Char('+'))) {
        when = relative(trimmed, now);
    } else if (auto isoMoment = iso(trimmed)) {
        when = isoMoment;
    } else if (auto time = parseTime(trimmed)) {
        QDateTime today(now.date(), *time);
        // A bare time equal to now is moved to tomorrow, because only a time strictly later today
        // counts as today.
        when = today > now ? today : QDateTime(now.date().addDays(1), *time);
    } else {
        when = dateAndTime(trimmed);
    }
    if (!when || !when->isValid()) {
        return {{},
                tr("\"%1\" is not a date and time: give, for example, \"%2 7:30 PM\", \"2026-12-24 19:30\" or "
                   "\"+10m\"")
                    .arg(text, ReminderDates::shownText(now.date()))};
    }
    // This also catches an ISO or date-and-time moment in the past, and a relative "+0s".
    if (*when <= now) {
        return {{}, tr("\"%1\" has already passed: a reminder must lie ahead").arg(text)};
    }
    return {*when, {}};
}

} // namespace zac::CommandTimes
