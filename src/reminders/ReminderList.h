#pragma once

#include "reminders/Reminder.h"
#include "reminders/ReminderDates.h"

#include <QList>
#include <QObject>

namespace zac {

// The reminders, kept in the order they fall due; positions count from 0. Each entry keeps the
// second it falls due, read once from its texts, so the once-a-second check and the sleeping
// ticker look at the next due reminder only, however long the list. Reminders due in the same
// second keep the order they were added in; duplicates are allowed. A reminder whose date or
// time cannot be read comes first (it never rings; the user sees it greyed and can remove it).
//
// A reminder that reads is kept with its texts in the stored forms (the fixed date form and the
// time text), whatever form it came in; one that does not read is kept exactly as it came.
//
// revision() counts the changes, so a saver can tell whether the file lags behind the list.
class ReminderList final : public QObject
{
    Q_OBJECT
public:
    explicit ReminderList(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    const Reminder &at(int position) const { return m_entries[position].reminder; }
    // The second the reminder falls due (ReminderDates::wallKey), or ReminderDates::never.
    qint64 dueKey(int position) const { return m_entries[position].dueKey; }
    QList<Reminder> reminders() const;
    quint64 revision() const { return m_revision; }

    // The position of the first reminder due at `key` or later, and after `key`.
    int firstDueFrom(qint64 key) const;
    int firstDueAfter(qint64 key) const;
    // The position of a reminder with these texts (the first of equal ones), or -1.
    int indexOf(const Reminder &reminder) const;

    // Adds reminders at their places in the order. `order` tells how slash dates that read both
    // ways are read (a file of an earlier build may have written them day first).
    void append(const Reminder &reminder);
    void append(const QList<Reminder> &reminders,
                ReminderDates::SlashOrder order = ReminderDates::SlashOrder::MonthFirst);
    void removeAt(int position);
    // Removes positions first to last, both included.
    void removeRange(int first, int last);

signals:
    // Around every change, for the item model over the list. Reminders added at places apart
    // from each other reset the whole list.
    void aboutToInsert(int first, int last);
    void inserted();
    void aboutToRemove(int first, int last);
    void removed();
    void aboutToReset();
    void reset();
    void changed();

private:
    struct Entry
    {
        Reminder reminder;
        qint64 dueKey;
    };

    QList<Entry> m_entries;
    quint64 m_revision = 0;
};

} // namespace zac
