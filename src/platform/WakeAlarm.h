#pragma once

#include <QObject>
#include <QString>

namespace zac {

// Sets when the sleeping machine wakes by itself: the real-time clock's wake alarm, set by a
// helper with the privilege to do so. One moment at a time; a new one replaces the old.
class WakeAlarm : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Why the machine cannot be woken from here (no clock that can wake it, no helper, refused by
    // the system), for the user to read; empty when it can, as far as is known.
    virtual QString unavailableReason() const = 0;
    // Looks again whether it can, in the background; availabilityChanged() tells the outcome.
    virtual void check() = 0;

    // Asks for the machine to wake at the moment (seconds since 1970, on the system's clock), or
    // not at all. Returns at once; answered() follows.
    virtual void setWakeTime(qint64 moment) = 0;
    virtual void clearWakeTime() = 0;

signals:
    void availabilityChanged();
    // The last request was carried out (error empty) or failed, and why.
    void answered(const QString &error);
};

} // namespace zac
