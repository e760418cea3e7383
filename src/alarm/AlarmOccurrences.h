#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace zac {

// The times an alarm would have rung in a stretch the program did not watch.
struct AlarmOccurrences
{
    QList<QDateTime> newest; // the latest occurrences (wall readings), oldest first
    int total = 0;           // how many there were in all
};

// The occurrences of an alarm time strictly between two wall readings (date() and time() as the
// wall clock shows them). An alarm that does not repeat rings at its time on each day its
// frequency allows; a repeating one rings first at its time and then every step minutes after.
// At most `keep` occurrences are listed, the newest, since the last ones are what a user waking
// up wants to know about; total counts them all. An alarm without a time (an
// invalid one) has none.
AlarmOccurrences alarmOccurrences(const QTime &alarmTime, const QString &frequency, const QDateTime &afterWall,
                                  const QDateTime &beforeWall, int keep);

} // namespace zac
