#pragma once

#include <QObject>

namespace zac {

// Wakes the program at a moment of the wall clock (milliseconds since the epoch, UTC), however
// long away: the second ticker sleeps on it. It never wakes before the moment, so the clock
// read on waking shows it. A change of the wall clock wakes it early where the
// platform can tell, so the sleeper can look at the clock again. One moment is armed at a time;
// arming again replaces it.
class WakeTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void wakeAt(qint64 utcMs) = 0;
    virtual void cancel() = 0;
    virtual bool isArmed() const = 0;
    // The armed moment (meaningful while isArmed()).
    virtual qint64 armedAt() const = 0;

signals:
    // The armed moment came, or the wall clock was set (the timer is then no longer armed).
    void woke();
};

} // namespace zac
