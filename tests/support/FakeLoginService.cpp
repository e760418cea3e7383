#include "support/FakeLoginService.h"

#include <QDBusMessage>

namespace zac {

namespace {
const QString serviceConnection = QStringLiteral("fake-login-service");
const QString clientConnectionName = QStringLiteral("fake-login-client");
} // namespace

FakeLoginService::FakeLoginService() = default;

FakeLoginService::~FakeLoginService()
{
    unregisterService();
    disconnectClient();
}

bool FakeLoginService::startBus()
{
    return m_bus.start();
}

bool FakeLoginService::registerService()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), serviceConnection);
    return bus.isConnected() && bus.registerService(QStringLiteral("org.freedesktop.login1")) &&
           bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this, QDBusConnection::ExportAllSlots);
}

void FakeLoginService::unregisterService()
{
    QDBusConnection::disconnectFromBus(serviceConnection);
}

void FakeLoginService::disconnectClient()
{
    QDBusConnection::disconnectFromBus(clientConnectionName);
}

QDBusConnection FakeLoginService::clientConnection() const
{
    return QDBusConnection::connectToBus(m_bus.address(), clientConnectionName);
}

void FakeLoginService::sendPrepareForSleep(bool start)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << start;
    QDBusConnection(serviceConnection).send(signal);
}

void FakeLoginService::PowerOff(bool interactive)
{
    calls.append({interactive, message().isInteractiveAuthorizationAllowed(), message().path()});
    if (!errorName.isEmpty()) {
        sendErrorReply(errorName, QStringLiteral("refused by the test"));
    }
}

} // namespace zac
