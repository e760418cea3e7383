#pragma once

#include "common/WallTime.h"

#include <QList>
#include <QString>
#include <QTime>

namespace zac {

// When an alarm rings, worked out on the wall clock's scale: the one place that answers it for
// the alarm check, its catch-up after a gap, the missed report, the tray and main window's next
// ring and the commands of other programs.
//
// An alarm rings when the wall clock shows its time on a day its frequency allows ("Weekdays"
// Monday to Friday, "Weekends" Saturday and Sunday, every other frequency every day). A repeating
// alarm then moves its time on by its step, so over a stretch nobody watched it rings first at its
// time and then every step after, on its own grid, across midnight and from one day to the next.
// An alarm without a time never rings.
class AlarmSchedule final
{
public:
    // How often an alarm rang in a stretch of wall time.
    struct Span
    {
        int total = 0;          // how many times in all
        WallTime first;         // the earliest, none when total is 0
        WallTime last;          // the latest
        QList<WallTime> newest; // the latest ones, at most as many as asked for, oldest first
    };

    AlarmSchedule(const QTime &time, const QString &frequency);

    bool isSet() const { return m_time.isValid(); }
    // The minutes a repeating alarm moves on after it rang; 0 when it does not repeat.
    int stepMinutes() const { return m_step; }

    // Whether the alarm rings at this wall second.
    bool ringsAt(const WallTime &second) const;
    // The first wall second after `after` at which it rings; none when it never does.
    WallTime nextAfter(const WallTime &after) const;
    // The times it rings strictly after `after` and strictly before `before`; the newest `keep`
    // of them are listed.
    Span between(const WallTime &after, const WallTime &before, int keep = 0) const;
    // The alarm time a repeating alarm moves on to after it rang at `rang`: one step on its grid,
    // across noon and midnight. A time that does not repeat stays.
    QTime movedOn(const QTime &rang) const;

private:
    QTime m_time;
    QString m_frequency;
    int m_step = 0;
};

} // namespace zac
