/*
 * Keeps the stopwatch's value as milliseconds banked from earlier runs plus, while running, the
 * monotonic time since the last GO. Every display field is worked out from that sum when asked. GO
 * and STOP only move time between the two parts, so the count carries on across any number of
 * stops.
 */
#include "faces/Stopwatch.h"

#include "common/Clock.h"

namespace zac {

namespace {

// E.g. 360,000 s is 100 hours, which shows as 00:00:00.
constexpr qint64 hoursShown = 100; // two digits of hours, then the display starts again at 00

} // namespace

Stopwatch::Stopwatch(const Clock &clock) : m_clock(clock)
{
}

void Stopwatch::go()
{
    if (m_running) {
        return;
    }
    m_startedAt = m_clock.monotonicMs();
    m_running = true;
}

void Stopwatch::stop()
{
    if (!m_running) {
        return;
    }
    // elapsedMs() still counts the running stretch here, so it must be banked before m_running is
    // cleared.
    m_banked = elapsedMs();
    m_running = false;
}

void Stopwatch::reset()
{
    m_running = false;
    m_banked = 0;
}

qint64 Stopwatch::elapsedMs() const
{
    if (!m_running) {
        return m_banked;
    }
    // The monotonic clock never goes back; guard anyway, so a value shown never shrinks.
    return m_banked + qMax<qint64>(0, m_clock.monotonicMs() - m_startedAt);
}

int Stopwatch::hours() const
{
    return static_cast<int>(wholeSeconds() / 3600 % hoursShown);
}

int Stopwatch::minutes() const
{
    return static_cast<int>(wholeSeconds() / 60 % 60);
}

int Stopwatch::seconds() const
{
    return static_cast<int>(wholeSeconds() % 60);
}

QString Stopwatch::displayText() const
{
    const qint64 s = wholeSeconds();
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600 % hoursShown, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

qint64 Stopwatch::msUntilNextSecond() const
{
    if (!m_running) {
        return -1;
    }
    // E.g. 2,340 ms elapsed gives 1000 - 340 = 660 ms until 00:00:03 shows.
    return 1000 - elapsedMs() % 1000;
}

} // namespace zac
