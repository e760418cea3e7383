/*
 * Runs a second dbus-daemon that behaves as a system bus for one test. start() looks up the test
 * user's name and writes a configuration whose socket lives in the temporary folder. It then
 * launches the daemon with the system bus address in its environment pointing at that socket, so
 * services it activates connect back to it. connect() and disconnect() open and close the test's
 * named connections to that bus, and the destructor stops the daemon.
 */
#include "support/SystemTestBus.h"

#include <QFile>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace zac {

SystemTestBus::~SystemTestBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
        }
    }
}

bool SystemTestBus::start(const QString &serviceFolder)
{
    // The user name fills the policy that lets this user own the wake helper's name; with no
    // password entry for the uid that policy cannot be written, so start() gives up.
    const passwd *user = getpwuid(getuid());
    if (!user) {
        return false;
    }
    const QString socket = m_dir.filePath(QStringLiteral("system_bus_socket"));
    // The socket path is fixed here, so the address is known before the daemon runs and its
    // printed address never has to be read.
    m_address = QStringLiteral("unix:path=") + socket;
    const QString services =
        serviceFolder.isEmpty() ? QString() : QStringLiteral("<servicedir>%1</servicedir>").arg(serviceFolder);
    // As the system's bus: nobody owns a name or calls a method unless a policy says so. The
    // helper's own policy comes from the packaging folder, as installed; only the owner of its name
    // differs, since here the helper runs as the test's user, not as root.
    const QString config =
        QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>system</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>%2"
            "<policy context=\"default\"><allow user=\"*\"/><deny own=\"*\"/><deny send_type=\"method_call\"/>"
            "<allow send_type=\"signal\"/>"
            "<allow send_requested_reply=\"true\" send_type=\"method_return\"/>"
            "<allow send_requested_reply=\"true\" send_type=\"error\"/>"
            "<allow receive_type=\"method_call\"/><allow receive_type=\"method_return\"/>"
            "<allow receive_type=\"error\"/><allow receive_type=\"signal\"/>"
            "<allow send_destination=\"org.freedesktop.DBus\" send_interface=\"org.freedesktop.DBus\"/>"
            "<allow own=\"org.freedesktop.PolicyKit1\"/><allow send_destination=\"org.freedesktop.PolicyKit1\"/>"
            "<allow own=\"org.freedesktop.login1\"/><allow send_destination=\"org.freedesktop.login1\"/>"
            "</policy>"
            "<include>%3</include>"
            "<policy user=\"%4\"><allow own=\"org.zorvane.AlarmClock.Wake\"/></policy>"
            "</busconfig>\n")
            .arg(socket, services, QStringLiteral(ZAC_SOURCE_DIR "/packaging/org.zorvane.AlarmClock.Wake.conf"),
                 QString::fromLocal8Bit(user->pw_name));
    const QString configPath = m_dir.filePath(QStringLiteral("system.conf"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        return false;
    }
    file.close();
    // What the bus starts finds the bus where a system service finds the system's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set on the daemon's own environment, which the services it activates inherit.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_daemon.setProcessEnvironment(environment);
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configPath,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The printed line is only waited for, not read: once it appears the daemon has taken its
    // configuration and is listening on the socket.
    return m_daemon.waitForStarted(5000) && QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 10000);
}

QDBusConnection SystemTestBus::connect(const QString &name) const
{
    return QDBusConnection::connectToBus(m_address, name);
}

void SystemTestBus::disconnect(const QString &name)
{
    // Closes the connection by the name it was opened under in connect().
    QDBusConnection::disconnectFromBus(name);
}

} // namespace zac
