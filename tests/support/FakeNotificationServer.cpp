/*
 * Plays the desktop notification service on a private bus it starts itself. registerService
 * exports this object's slots under the Notifications name on one named connection, and
 * clientConnection gives the code under test another. Notify and CloseNotification record what
 * they receive; invokeAction and closeNotification send back, over the service connection, the
 * signals a user's click or dismissal would send. startBus comes first, since both connections use
 * its address.
 */
#include "support/FakeNotificationServer.h"

#include <QDBusMessage>

namespace zac {

namespace {
const QString serviceConnection = QStringLiteral("fake-notification-service");
const QString clientConnectionName = QStringLiteral("fake-notification-client");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

FakeNotificationServer::FakeNotificationServer() = default;

FakeNotificationServer::~FakeNotificationServer()
{
    unregisterService();
    disconnectClient();
}

bool FakeNotificationServer::startBus()
{
    return m_bus.start();
}

bool FakeNotificationServer::registerService()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), serviceConnection);
    return bus.isConnected() && bus.registerService(interface) &&
           bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
}

void FakeNotificationServer::unregisterService()
{
    QDBusConnection::disconnectFromBus(serviceConnection);
}

QDBusConnection FakeNotificationServer::clientConnection() const
{
    return QDBusConnection::connectToBus(m_bus.address(), clientConnectionName);
}

void FakeNotificationServer::disconnectClient()
{
    QDBusConnection::disconnectFromBus(clientConnectionName);
}

void FakeNotificationServer::invokeAction(uint id, const QString &key)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("ActionInvoked"));
    // Arguments in the order the signal carries them: the notification id, then the action key.
    signal << id << key;
    QDBusConnection(serviceConnection).send(signal);
}

void FakeNotificationServer::closeNotification(uint id, uint reason)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    QDBusConnection(serviceConnection).send(signal);
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &icon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int timeout)
{
    // A non-zero replacesId keeps that id; 0 takes the next counter value, so the first new
    // notification gets 41 and the next 42, while replacing 41 returns 41 and leaves the counter
    // alone.
    const uint id = replacesId != 0 ? replacesId : m_nextId++;
    notifications.append({appName, replacesId, icon, summary, body, actions, hints, timeout, id});
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    closed.append(id);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

} // namespace zac
