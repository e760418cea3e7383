#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace zac {

struct AlarmOccurrences;

// The text of the window that lists what rang while the program was not watching: one line per
// alarm time and reminder, oldest first, so the newest is last; alarm times beyond those listed
// are the oldest and only counted.
class MissedReport
{
public:
    enum class Cause { Asleep, NotRunning };

    void addAlarms(const AlarmOccurrences &alarms, const QString &message);
    void addReminder(const QDateTime &wall, const QString &note);

    bool isEmpty() const { return m_items.isEmpty() && m_earlierAlarms == 0; }
    QString text(Cause cause) const;

private:
    struct Item
    {
        QDateTime wall;
        QString what;
    };

    QList<Item> m_items;
    int m_earlierAlarms = 0; // alarm times too old to be listed
};

} // namespace zac
