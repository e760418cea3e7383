#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zac {

// A system bus of a test's own: a second dbus-daemon configured as the system's is (method calls
// are refused unless a policy lets them through), with the wake helper's real bus policy from
// packaging/, an activation folder, and room for the stand-ins of polkit and logind. The test's
// build of the wake helper is started by this bus on demand, as the real one is by the system's.
class SystemTestBus
{
public:
    SystemTestBus() = default;
    ~SystemTestBus();
    SystemTestBus(const SystemTestBus &) = delete;
    SystemTestBus &operator=(const SystemTestBus &) = delete;

    // Starts the bus. serviceFolder holds the activation files (empty: nothing can be started);
    // false when dbus-daemon is not installed or refuses the configuration.
    bool start(const QString &serviceFolder);
    QString address() const { return m_address; }
    // A connection of the test's own to the bus, by name (closed with disconnect()).
    QDBusConnection connect(const QString &name) const;
    static void disconnect(const QString &name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

} // namespace zac
