#include "reminders/ReminderFile.h"

#include <algorithm>

namespace zac::ReminderFile {

namespace {

bool breaksLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A reminder line whose note was cut by a raw line break: it opens with the quote and does not
// close with one.
bool isOpen(QStringView line)
{
    return line.size() >= 2 && line.front() == QLatin1Char('"') && line.back() != QLatin1Char('"');
}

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

QString singleLine(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), breaksLine)) {
        return text;
    }
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            continue; // the LF that follows stands for the pair
        }
        line += breaksLine(c) ? QLatin1Char(' ') : c;
    }
    return line;
}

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
        text += singleLine(r.remindTime);
        text += QLatin1Char('|');
        text += singleLine(r.remindDate);
        text += QLatin1Char('|');
        text += singleLine(r.remindMessage);
        text += QLatin1String("\"\r\n");
    }
    return text;
}

QList<Reminder> parse(const QString &text)
{
    QList<Reminder> reminders;
    QString pending;    // an open line waiting for the rest of its note
    int blankLines = 0; // empty lines seen since, kept as blanks only when more of the note follows
    const auto flush = [&] {
        if (!pending.isEmpty()) {
            if (isOpen(pending)) {
                pending += QLatin1Char('"'); // never closed: nothing of the note is dropped
            }
            reminders.append(parseLine(pending));
            pending.clear();
        }
        blankLines = 0;
    };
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
        if (!pending.isEmpty() && line.isEmpty()) {
            ++blankLines;
            continue;
        }
        if (!pending.isEmpty() && !line.startsWith(QLatin1Char('"'))) {
            // The rest of a note that held line breaks: one blank for each, as a save now writes.
            pending += QString(blankLines + 1, QLatin1Char(' '));
            pending += line;
            blankLines = 0;
            if (!isOpen(pending)) {
                flush();
            }
            continue;
        }
        flush();
        if (line.isEmpty()) {
            continue;
        }
        if (isOpen(line)) {
            pending = line.toString();
            continue;
        }
        reminders.append(parseLine(line));
    }
    flush();
    return reminders;
}

} // namespace zac::ReminderFile
