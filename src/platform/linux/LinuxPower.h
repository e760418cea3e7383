#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include "platform/Power.h"

class QDBusError;
class QDBusPendingCallWatcher;

namespace zac {

// Asks logind to power the machine off (org.freedesktop.login1.Manager.PowerOff, interactive,
// so that the desktop may ask the user for permission). Where logind cannot be reached at all
// (no system bus, no login service, an interface without the method) it starts
// "systemctl poweroff" instead. A refusal by logind (the user declined, policy forbids it) is
// final: the fallback would only ask the same service again.
class LinuxPower final : public QObject, public Power
{
    Q_OBJECT
public:
    enum class Outcome {
        None,           // nothing asked yet
        Pending,        // waiting for the login service's answer
        Accepted,       // the login service took the request
        Refused,        // the login service answered with an error
        FellBack,       // the login service was unreachable; the fallback program started
        FallbackFailed, // ... and the fallback program could not be started either
    };
    Q_ENUM(Outcome)

    // The real services: the system bus and "systemctl poweroff".
    explicit LinuxPower(QObject *parent = nullptr);
    // Tests put a private bus with a stand-in login service and a harmless program here.
    LinuxPower(const QDBusConnection &bus, const QString &fallbackProgram, const QStringList &fallbackArguments,
               QObject *parent = nullptr);

    void requestPowerOff() override;

    Outcome outcome() const;

signals:
    void outcomeChanged(zac::LinuxPower::Outcome outcome);

private:
    void onReply(QDBusPendingCallWatcher *watcher);
    void fallBack();
    void setOutcome(Outcome outcome);
    static bool meansUnreachable(const QDBusError &error);

    QDBusConnection m_bus;
    QString m_fallbackProgram;
    QStringList m_fallbackArguments;
    Outcome m_outcome = Outcome::None;
};

} // namespace zac
