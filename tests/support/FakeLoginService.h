#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include "support/PrivateBus.h"

namespace zac {

// A stand-in for the login manager on a private message bus of its own (a dbus-daemon started
// here): its power-off service and its sleep signal, tested without reaching the system.
class FakeLoginService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    struct Call
    {
        bool interactive;
        bool authorizationAllowed;
        QString path;
    };

    FakeLoginService();
    ~FakeLoginService() override;

    // Starts the bus; false when dbus-daemon is not installed.
    bool startBus();
    // Puts the service on the bus under the login manager's name, and takes it off again.
    bool registerService();
    void unregisterService();
    // A connection of the client under test to the private bus.
    QDBusConnection clientConnection() const;
    // Closes the client connection, so the next test starts with a fresh one.
    static void disconnectClient();

    // Sends logind's PrepareForSleep(start) from the service, as before and after a suspend.
    void sendPrepareForSleep(bool start);

    QList<Call> calls;
    QString errorName; // empty: accept the request

public slots:
    void PowerOff(bool interactive);

private:
    PrivateBus m_bus;
};

} // namespace zac
