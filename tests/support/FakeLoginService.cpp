#include "support/FakeLoginService.h"

#include <QDBusMessage>
#include <QFile>
#include <QTest>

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
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
        }
    }
}

bool FakeLoginService::startBus()
{
    // The bus allows everything and activates nothing, so a missing service is answered at once.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 10000)) {
        return false;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return !m_address.isEmpty();
}

bool FakeLoginService::registerService()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, serviceConnection);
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
    return QDBusConnection::connectToBus(m_address, clientConnectionName);
}

void FakeLoginService::PowerOff(bool interactive)
{
    calls.append({interactive, message().isInteractiveAuthorizationAllowed(), message().path()});
    if (!errorName.isEmpty()) {
        sendErrorReply(errorName, QStringLiteral("refused by the test"));
    }
}

} // namespace zac
