#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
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
    // An inhibitor handed out: what it holds back and how. The client holds it while it keeps the
    // file descriptor open; the service keeps the other end of the pipe to tell.
    struct Inhibitor
    {
        QString what; // "sleep", "idle", ...
        QString who;
        QString why;
        QString mode; // "delay" or "block"
        int readEnd;
    };

    FakeLoginService();
    ~FakeLoginService() override;

    // Starts the bus; false when dbus-daemon is not installed.
    bool startBus();
    // Uses a bus started elsewhere (a system bus of the test's own) instead of its own.
    void useBus(const QString &address) { m_address = address; }
    // Puts the service on the bus under the login manager's name, and takes it off again.
    bool registerService();
    void unregisterService();
    // A connection of the client under test to the private bus.
    QDBusConnection clientConnection() const;
    // Closes the client connection, so the next test starts with a fresh one.
    static void disconnectClient();

    // Sends logind's PrepareForSleep(start) from the service, as before and after a suspend.
    void sendPrepareForSleep(bool start);

    // Whether the client still holds the inhibitor (its descriptor is open somewhere).
    bool isHeld(int inhibitor) const;
    // The inhibitors of one kind the client holds now.
    int heldCount(const QString &what, const QString &mode) const;

    QList<Call> calls;
    QList<Inhibitor> inhibitors;
    QString errorName; // empty: accept the request

public slots:
    void PowerOff(bool interactive);
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode);

private:
    PrivateBus m_bus;
    QString m_address;
};

} // namespace zac
