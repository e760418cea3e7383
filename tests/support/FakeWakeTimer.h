#pragma once

#include "common/WakeTimer.h"
#include "support/FakeClock.h"

#include <algorithm>

namespace zac::test {

// A wake timer the test fires by hand: it keeps the moment it was armed for.
class FakeWakeTimer final : public WakeTimer
{
public:
    void wakeAt(qint64 utcMs) override
    {
        m_at = utcMs;
        m_armed = true;
    }
    void cancel() override { m_armed = false; }
    bool isArmed() const override { return m_armed; }
    qint64 armedAt() const override { return m_at; }

    // What the real timer does when its moment has come, or when the wall clock was set.
    void fire()
    {
        m_armed = false;
        ++m_wakes;
        emit woke();
    }
    int wakes() const { return m_wakes; }

private:
    qint64 m_at = 0;
    bool m_armed = false;
    int m_wakes = 0;
};

// Lets time pass on the fake clock as it passes for a sleeping program: the clock moves on by
// `ms`, stopping at each moment the timer is armed for (`lateMs` after it, as a busy machine
// would) to fire it. Returns how often it fired.
inline int passTime(FakeClock &clock, FakeWakeTimer &timer, qint64 ms, qint64 lateMs = 0)
{
    const qint64 end = clock.now().toMSecsSinceEpoch() + ms;
    int wakes = 0;
    while (timer.isArmed() && timer.armedAt() + lateMs <= end) {
        clock.advanceMs(std::max<qint64>(0, timer.armedAt() + lateMs - clock.now().toMSecsSinceEpoch()));
        timer.fire();
        ++wakes;
    }
    clock.advanceMs(end - clock.now().toMSecsSinceEpoch());
    return wakes;
}

} // namespace zac::test
