#pragma once

#include <QDateTime>

namespace zac {

// A break in the second ticker's report: the wall seconds after lastReported and before resumed
// were not reported one by one, and no check saw them. Both are wall readings (their date() and
// time() are what the wall clock showed).
struct TickerGap
{
    enum class Cause {
        // The program was held up for longer than the ticker replays.
        Late,
        // The wall clock moved apart from the time that passed: the machine was suspended, or the
        // clock was set. Set back, resumed is not later than lastReported and nothing was skipped.
        ClockChanged,
    };

    QDateTime lastReported;
    QDateTime resumed;
    Cause cause = Cause::Late;
};

} // namespace zac
