#include "reminders/ReminderFile.h"

namespace zac::ReminderFile {

namespace {

Reminder parseLine(QStringView line)
{
    // Drop the opening and the closing character (the quotes, or whatever stands there).
    const QStringView inner = line.size() >= 2 ? line.mid(1, line.size() - 2) : QStringView();
    Reminder reminder;
    const qsizetype p1 = inner.indexOf(QLatin1Char('|'));
    if (p1 < 0) {
        reminder.remindMessage = inner.toString();
        return reminder;
    }
    reminder.remindTime = inner.left(p1).toString();
    const qsizetype p2 = inner.indexOf(QLatin1Char('|'), p1 + 1);
    if (p2 < 0) {
        reminder.remindDate = inner.mid(p1 + 1).toString();
        return reminder;
    }
    reminder.remindDate = inner.mid(p1 + 1, p2 - p1 - 1).toString();
    reminder.remindMessage = inner.mid(p2 + 1).toString();
    return reminder;
}

} // namespace

QString format(const QList<Reminder> &reminders)
{
    qsizetype size = 0;
    for (const Reminder &r : reminders) {
        size += r.remindTime.size() + r.remindDate.size() + r.remindMessage.size() + 6;
    }
    QString text;
    text.reserve(size);
    for (const Reminder &r : reminders) {
        text += QLatin1Char('"');
        text += r.remindTime;
        text += QLatin1Char('|');
        text += r.remindDate;
        text += QLatin1Char('|');
        text += r.remindMessage;
        text += QLatin1String("\"\r\n");
    }
    return text;
}

QList<Reminder> parse(const QString &text)
{
    QList<Reminder> reminders;
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != QLatin1Char('\r') && all[end] != QLatin1Char('\n')) {
            ++end;
        }
        const QStringView line = all.mid(start, end - start);
        if (end < all.size() && all[end] == QLatin1Char('\r') && end + 1 < all.size() &&
            all[end + 1] == QLatin1Char('\n')) {
            ++end;
        }
        start = end + 1;
        if (line.isEmpty()) {
            continue;
        }
        reminders.append(parseLine(line));
    }
    return reminders;
}

} // namespace zac::ReminderFile
