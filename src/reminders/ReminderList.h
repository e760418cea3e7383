#pragma once

#include "reminders/Reminder.h"

#include <QList>
#include <QObject>

namespace zac {

// The reminders, in the order they were loaded or added; positions count from 0. No sorting,
// no keys, duplicates allowed. Each entry also keeps the second it falls due, read once from
// its texts, so the once-a-second check compares numbers.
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

    void append(const Reminder &reminder);
    void append(const QList<Reminder> &reminders);
    void removeAt(int position);

signals:
    // Around every change, for the item model over the list.
    void aboutToInsert(int first, int last);
    void inserted();
    void aboutToRemove(int position);
    void removed();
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
