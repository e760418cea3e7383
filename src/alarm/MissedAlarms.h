#pragma once

#include <QDateTime>

namespace zac {

// The times an alarm was due while the clock was not being watched (the machine slept, the wall
// clock was set forward, or the program was held up for longer than the ticker replays). Its
// action did not run for them. Times are wall readings: their date() and time() are what the
// wall clock would have shown.
struct MissedAlarms
{
    int count = 0;
    QDateTime first;
    QDateTime last;
};

} // namespace zac
