#pragma once

#include <QString>
#include <QtGlobal>

namespace zac {

class Clock;

// The stopwatch: measures real elapsed time on the monotonic clock while it runs. Nothing
// ticks for it; its value is read when someone looks. The display shows hours, minutes and
// seconds, two digits each, and the hours wrap to 00 after 99:59:59.
class Stopwatch
{
public:
    explicit Stopwatch(const Clock &clock);

    // GO: runs on from the value shown; GO while running changes nothing.
    void go();
    // STOP: keeps the value; STOP while stopped changes nothing.
    void stop();
    // RESET: stops and returns to zero.
    void reset();

    bool isRunning() const { return m_running; }

    // Whole milliseconds measured so far.
    qint64 elapsedMs() const;
    // The three fields of the display.
    int hours() const;
    int minutes() const;
    int seconds() const;
    // "HH:MM:SS".
    QString displayText() const;

    // How long until the display next changes (a whole second of the stopwatch's own count
    // completes); -1 while stopped, since then it never changes.
    qint64 msUntilNextSecond() const;

private:
    qint64 wholeSeconds() const { return elapsedMs() / 1000; }

    const Clock &m_clock;
    bool m_running = false;
    qint64 m_banked = 0;    // measured before the last GO
    qint64 m_startedAt = 0; // monotonic reading at the last GO
};

} // namespace zac
