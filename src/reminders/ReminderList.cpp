/*
 * Keeps reminders sorted by due key, with unreadable ones (key never) first, so binary searches
 * bracket any second's reminders. Appending normalizes readable texts to the stored forms, then
 * inserts one block or merges. Every change bumps the revision and emits signals before and after,
 * then changed.
 */
#include "reminders/ReminderList.h"

#include "common/TimeText.h"

#include <QHash>
#include <algorithm>
#include <iterator>

namespace zac {

namespace {

bool dueBefore(qint64 key, qint64 due)
{
    return key < due;
}

} // namespace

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

int ReminderList::firstDueFrom(qint64 key) const
{
    // Index of the first entry due at or after key, found by binary search over the sorted order.
    return int(std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                    [key](const Entry &entry) { return entry.dueKey < key; }) -
               m_entries.cbegin());
}

int ReminderList::firstDueAfter(qint64 key) const
{
    // First entry due strictly after key; together with firstDueFrom it brackets the entries due
    // exactly at key.
    return int(std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                    [key](const Entry &entry) { return !dueBefore(key, entry.dueKey); }) -
               m_entries.cbegin());
}

int ReminderList::indexOf(const Reminder &reminder) const
{
    // Reminders that read are kept in the stored forms: read this one as append() would.
    qint64 key = ReminderDates::never;
    const auto time = ReminderDates::parseTime(reminder.remindTime);
    const auto date = ReminderDates::parseDate(reminder.remindDate);
    if (time && date) {
        key = ReminderDates::wallKey(*date, *time);
    }
    // Only entries with this exact key can match; unreadable reminders are looked for among the
    // never entries at the front.
    for (int i = firstDueFrom(key), n = count(); i < n && m_entries[i].dueKey == key; ++i) {
        if (m_entries[i].reminder == reminder) {
            return i;
        }
    }
    if (key != ReminderDates::never) {
        // A text such as "19:30:00" is held by append in its converted form, so the lookup is
        // retried with those texts.
        const Reminder stored{timeText(*time), ReminderDates::dateText(*date), reminder.remindMessage};
        if (stored != reminder) {
            return indexOf(stored);
        }
    }
    return -1;
}

void ReminderList::append(const Reminder &reminder)
{
    append(QList<Reminder>{reminder});
}

void ReminderList::append(const QList<Reminder> &reminders, ReminderDates::SlashOrder order)
{
    if (reminders.isEmpty()) {
        return;
    }
    QList<Entry> added;
    added.reserve(reminders.size());
    // A long list holds the same few dates many times over: read each text once.
    QHash<QString, std::optional<QDate>> dates;
    for (const Reminder &reminder : reminders) {
        Entry entry{reminder, ReminderDates::never};
        // A reminder whose time or date does not read keeps its texts as given and key never, so
        // it sorts first.
        if (const auto time = ReminderDates::parseTime(reminder.remindTime)) {
            auto date = dates.constFind(reminder.remindDate);
            if (date == dates.constEnd()) {
                date = dates.insert(reminder.remindDate, ReminderDates::parseDate(reminder.remindDate, order));
            }
            if (*date) {
                entry.dueKey = ReminderDates::wallKey(**date, *time);
                entry.reminder.remindTime = timeText(*time);
                entry.reminder.remindDate = ReminderDates::dateText(**date);
            }
        }
        added.append(std::move(entry));
    }
    const auto byDue = [](const Entry &a, const Entry &b) { return a.dueKey < b.dueKey; };
    // Stable, so reminders due in the same second keep the order given.
    std::stable_sort(added.begin(), added.end(), byDue);

    // One block of places when every new reminder falls between the same two old ones (a single
    // reminder, a file read into an empty list, reminders all due later than the rest).
    const int first = firstDueAfter(added.first().dueKey);
    // first follows every old entry due no later than the earliest new one; the same place for the
    // latest means none lies between. For example, old 10, 20, 30 with new 12, 15 both give 1.
    if (first == firstDueAfter(added.last().dueKey)) {
        emit aboutToInsert(first, first + int(added.size()) - 1);
        m_entries.insert(first, added.size(), Entry{});
        std::move(added.begin(), added.end(), m_entries.begin() + first);
        ++m_revision;
        emit inserted();
    } else {
        emit aboutToReset();
        QList<Entry> merged;
        merged.reserve(m_entries.size() + added.size());
        // On equal keys std::merge takes the old entries first, the same place the block insert
        // gives new ones.
        std::merge(std::make_move_iterator(m_entries.begin()), std::make_move_iterator(m_entries.end()),
                   std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
                   std::back_inserter(merged), byDue);
        m_entries = std::move(merged);
        ++m_revision;
        emit reset();
    }
    emit changed();
}

void ReminderList::removeAt(int position)
{
    removeRange(position, position);
}

void ReminderList::removeRange(int first, int last)
{
    // Clamped and inclusive: removeRange(-3, 1) on five entries removes positions 0 and 1; an
    // empty range emits nothing.
    first = std::max(first, 0);
    last = std::min(last, count() - 1);
    if (first > last) {
        return;
    }
    emit aboutToRemove(first, last);
    m_entries.remove(first, last - first + 1);
    ++m_revision;
    emit removed();
    emit changed();
}

} // namespace zac
