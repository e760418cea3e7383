#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

namespace zac {

// One of logind's inhibitor locks, taken and dropped on demand. logind hands out a file
// descriptor; the lock lasts while it is open, so dropping it is closing it, at once and without
// asking anyone. Taking it is asked for in the background; a lock dropped before logind answered
// is closed as soon as it arrives.
class LogindInhibitor final : public QObject
{
    Q_OBJECT
public:
    // what: "sleep", "idle", ...; mode: "delay" or "block"; why: shown by the system's tools.
    LogindInhibitor(const QDBusConnection &bus, QString what, QString mode, QString why, QObject *parent = nullptr);

    void setWanted(bool wanted);
    bool isWanted() const { return m_wanted; }
    // Whether the lock is held now (logind answered and it was not dropped since).
    bool isHeld() const { return m_lock.isValid(); }

private:
    void request();

    QDBusConnection m_bus;
    QString m_what;
    QString m_mode;
    QString m_why;
    bool m_wanted = false;
    bool m_asking = false;
    QDBusUnixFileDescriptor m_lock;
};

} // namespace zac
