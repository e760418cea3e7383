#pragma once

#include <QObject>

namespace zac {

// Tells when the machine is about to sleep and when it woke up again, and holds sleep back for the
// program where the system lets it.
class SleepWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Holds the machine's sleeps back while set (a delay: each sleep waits, for a moment at most,
    // until it is released), so that the program can get ready for the sleep aboutToSleep()
    // announces. Released, the sleep goes on. Where the system offers no such hold, nothing.
    virtual void holdSleep(bool hold) { Q_UNUSED(hold) }
    // Keeps the desktop's idle suspend from putting the machine to sleep while set; a sleep the
    // user asks for still happens. Where the system offers no such block, nothing.
    virtual void blockIdleSleep(bool block) { Q_UNUSED(block) }

signals:
    // The machine is going to sleep now: whatever must be kept must be written at once.
    void aboutToSleep();
    void resumed();
};

} // namespace zac
