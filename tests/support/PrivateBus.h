#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zac {

// A message bus of a test's own (a dbus-daemon started here, stopped with the object): services
// that stand in for the desktop's and the system's are put on it, and nothing reaches the real ones.
// The bus allows everything and activates nothing, so a missing service is answered at once.
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the bus; false when dbus-daemon is not installed.
    bool start();
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

} // namespace zac
