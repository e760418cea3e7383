#pragma once

#include <QObject>

namespace zac {

// Tells when the machine is about to sleep and when it woke up again.
class SleepWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The machine is going to sleep now: whatever must be kept must be written at once.
    void aboutToSleep();
    void resumed();
};

} // namespace zac
