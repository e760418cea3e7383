#include "reminders/ReminderList.h"

#include "reminders/ReminderDates.h"

#include <QHash>

namespace zac {

ReminderList::ReminderList(QObject *parent) : QObject(parent)
{
}

QList<Reminder> ReminderList::reminders() const
{
    QList<Reminder> list;
    list.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        list.append(entry.reminder);
    }
    return list;
}

void ReminderList::append(const Reminder &reminder)
{
    append(QList<Reminder>{reminder});
}

void ReminderList::append(const QList<Reminder> &reminders)
{
    if (reminders.isEmpty()) {
        return;
    }
    const int first = count();
    emit aboutToInsert(first, first + int(reminders.size()) - 1);
    m_entries.reserve(m_entries.size() + reminders.size());
    // A long list holds the same few dates many times over: read each text once.
    QHash<QString, qint64> dayKeys;
    for (const Reminder &reminder : reminders) {
        qint64 key = ReminderDates::never;
        if (const auto time = ReminderDates::parseTime(reminder.remindTime)) {
            auto day = dayKeys.constFind(reminder.remindDate);
            if (day == dayKeys.constEnd()) {
                const auto date = ReminderDates::parseDate(reminder.remindDate);
                day = dayKeys.insert(reminder.remindDate,
                                     date ? ReminderDates::wallKey(*date, QTime(0, 0)) : ReminderDates::never);
            }
            if (*day != ReminderDates::never) {
                key = *day + time->msecsSinceStartOfDay() / 1000;
            }
        }
        m_entries.append(Entry{reminder, key});
    }
    ++m_revision;
    emit inserted();
    emit changed();
}

void ReminderList::removeAt(int position)
{
    if (position < 0 || position >= count()) {
        return;
    }
    emit aboutToRemove(position);
    m_entries.removeAt(position);
    ++m_revision;
    emit removed();
    emit changed();
}

} // namespace zac
