#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace zac {

// The source of the current time. The program uses the system clock; tests move a fake by hand.
// No other code asks the system for the time.
class Clock
{
public:
    virtual ~Clock() = default;

    // The local date and time (with its zone, so daylight-saving changes can be seen).
    virtual QDateTime now() const = 0;

    // Milliseconds on a clock that only moves forward and stands still while the machine is
    // suspended; used to tell a late tick from a suspend or a change of the wall clock.
    virtual qint64 monotonicMs() const = 0;

    // The moment of the system's own wall clock (milliseconds since the epoch) at which this clock
    // reads clockMs: what a timer armed on the system's clock must be given. The same moment
    // unless the clock runs ahead of the system's.
    virtual qint64 systemMsAt(qint64 clockMs) const { return clockMs; }
};

// The system's clock. For the end-to-end tests, which run the real program and cannot wait for
// minutes to pass, the environment variable ZAC_TEST_CLOCK_OFFSET_FILE may name a file holding a
// number of seconds by which the program's time runs ahead, read afresh at each reading. It is
// added to the wall clock and to the monotonic clock alike, so raising it by less than a minute
// at a time looks like time passing: the ticker reports every second in between.
class SystemClock final : public Clock
{
public:
    SystemClock();
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    qint64 systemMsAt(qint64 clockMs) const override;

private:
    qint64 offsetSeconds() const;

    QElapsedTimer m_monotonic; // monotonic on Linux: stands still during suspend
    QString m_offsetFile;
};

} // namespace zac
