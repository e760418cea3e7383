/*
 * Takes and drops a single logind inhibitor lock on demand. setWanted(true) sends Inhibit
 * asynchronously, unless a lock is already held or a request is still pending; setWanted(false)
 * closes the held descriptor at once. The reply's descriptor is kept only if the lock is still
 * wanted when the reply arrives.
 */
#include "platform/linux/LogindInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zac {

LogindInhibitor::LogindInhibitor(const QDBusConnection &bus, QString what, QString mode, QString why, QObject *parent)
    : QObject(parent), m_bus(bus), m_what(std::move(what)), m_mode(std::move(mode)), m_why(std::move(why))
{
}

void LogindInhibitor::setWanted(bool wanted)
{
    m_wanted = wanted;
    if (!wanted) {
        m_lock = QDBusUnixFileDescriptor(); // closes it: the lock ends here
        return;
    }
    // Example: true, then false, then true before logind answers. The second true sends nothing
    // because m_asking is set, and the late reply is kept because m_wanted is true again.
    if (!m_lock.isValid() && !m_asking) {
        request();
    }
}

void LogindInhibitor::request()
{
    // With no bus, the lock stays wanted but not held; a later setWanted(true) asks again.
    if (!m_bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << m_what << QStringLiteral("Zorvane Alarm Clock") << m_why << m_mode;
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // This is cleared before the error check, so that after a failure the next setWanted(true)
        // can send a new request.
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError()) {
            qWarning("logind did not give the %s lock: %s", qPrintable(m_what), qPrintable(reply.error().message()));
            return;
        }
        // A lock no longer wanted closes with the reply, when the watcher goes.
        if (m_wanted) {
            m_lock = reply.value();
        }
    });
}

} // namespace zac
