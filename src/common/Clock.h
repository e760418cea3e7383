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
};

class SystemClock final : public Clock
{
public:
    SystemClock();
    QDateTime now() const override;
    qint64 monotonicMs() const override;

private:
    QElapsedTimer m_monotonic; // monotonic on Linux: stands still during suspend
};

} // namespace zac
