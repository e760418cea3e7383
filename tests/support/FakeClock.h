#pragma once

#include "common/Clock.h"

#include <QTimeZone>

namespace zac::test {

// A clock the test moves by hand. advance() moves the wall clock and the monotonic clock
// together (time passing); setWall() moves only the wall clock (the user set the clock);
// suspend() moves only the wall clock forward (the machine slept).
class FakeClock final : public Clock
{
public:
    explicit FakeClock(const QDateTime &start) : m_now(start) {}
    FakeClock(const QDate &date, const QTime &time, const QTimeZone &zone = QTimeZone::utc()) : m_now(date, time, zone)
    {
    }

    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }

    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_monotonicMs += ms;
    }
    void advance(qint64 seconds) { advanceMs(seconds * 1000); }
    void setWall(const QDateTime &wall) { m_now = wall; }
    void suspend(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
    qint64 m_monotonicMs = 0;
};

} // namespace zac::test
