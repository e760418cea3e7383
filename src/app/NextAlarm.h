#pragma once

#include <QDateTime>
#include <QObject>

namespace zac {

class AlarmList;
class AlarmSettings;
class Clock;

// Which alarm the main window shows: the one that rings next, and how many others are on. With
// one alarm it is that alarm, as it stands, set or not, on or off. With several it is the one
// whose next ring comes first; while none rings (the check off, or every alarm off or unset) it is
// the first alarm.
class NextAlarm final : public QObject
{
    Q_OBJECT
public:
    NextAlarm(const Clock &clock, const AlarmList &alarms, QObject *parent = nullptr);

    const AlarmSettings &shown() const { return *m_shown; }
    // The alarms other than the one shown that are on and have a time.
    int othersOn() const { return m_othersOn; }
    // When the shown alarm rings next (a wall reading), invalid while it does not.
    QDateTime nextRing() const { return m_nextRing; }

public slots:
    // Looks again: an alarm changed, was added or removed, or rang.
    void update();

signals:
    // What is shown changed: another alarm, or the values of the one shown.
    void changed();

private:
    void watch(const AlarmSettings *alarm);

    const Clock &m_clock;
    const AlarmList &m_alarms;
    const AlarmSettings *m_shown = nullptr;
    int m_othersOn = 0;
    QDateTime m_nextRing;
};

} // namespace zac
