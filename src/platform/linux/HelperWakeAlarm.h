#pragma once

#include "platform/WakeAlarm.h"

#include <QDBusConnection>

namespace zac {

// The wake alarm set through the wake helper (zac-wake) on the system bus, which the bus starts
// when it is first called. Whether the machine can be woken is found out from here: the clock's
// wakealarm file (readable by everyone), the helper among the bus's services, and polkit's answer
// for this program, asked without any dialog.
class HelperWakeAlarm final : public WakeAlarm
{
    Q_OBJECT
public:
    // Nothing is asked before check(). wakeAlarmFile: the kernel's wakealarm of the first clock
    // unless given.
    explicit HelperWakeAlarm(const QDBusConnection &systemBus, QString wakeAlarmFile = {}, QObject *parent = nullptr);

    QString unavailableReason() const override { return m_reason; }
    void check() override;
    void setWakeTime(qint64 moment) override;
    void clearWakeTime() override;

private:
    void askPolkit();
    void call(const QString &method, const QVariantList &arguments);
    void setReason(const QString &reason);

    QDBusConnection m_bus;
    QString m_file;
    QString m_reason;
};

} // namespace zac
