#include "platform/linux/DBusNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zac {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// Urgency levels of the hints.
constexpr uchar normalUrgency = 1;
constexpr uchar criticalUrgency = 2;

// The reason NotificationClosed gives for a note the user dismissed.
constexpr uint dismissedByUser = 2;

} // namespace

const QString DBusNotifications::snoozeKey = QStringLiteral("snooze");
const QString DBusNotifications::stopKey = QStringLiteral("stop");

DBusNotifications::DBusNotifications(const QDBusConnection &bus, QString iconPath, QObject *parent)
    : Notifications(parent), m_bus(bus), m_iconPath(std::move(iconPath))
{
    if (m_bus.isConnected()) {
        // Any sender: the service answers from its unique name, and a restarted service gets a new one.
        m_bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                      SLOT(onClosed(uint, uint)));
    }
}

void DBusNotifications::notify(const Note &note)
{
    if (!m_bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(note.critical ? criticalUrgency : normalUrgency));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("zorvane-alarm-clock"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-zorvane.alarm"));
    const QStringList actions{snoozeKey, tr("Snooze"), stopKey, tr("Stop")};
    // An alarm stays until it is answered; a reminder may go when the desktop's own time says so.
    const int expireTimeout = note.critical ? 0 : -1;
    call << QStringLiteral("Zorvane Alarm Clock") << m_id << m_iconPath << note.summary << note.body << actions << hints
         << expireTimeout;
    const quint64 request = ++m_request;
    m_withdrawPending = false;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher *w) { onNotifyReply(w, request); });
}

void DBusNotifications::onNotifyReply(QDBusPendingCallWatcher *watcher, quint64 request)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        return; // no service: the message window still shows
    }
    if (request != m_request) {
        return; // a newer note replaced this one meanwhile
    }
    m_id = reply.value();
    if (m_withdrawPending) {
        m_withdrawPending = false;
        withdraw();
    }
}

void DBusNotifications::withdraw()
{
    if (m_id == 0) {
        // The service has not answered yet (or never will): close it once the id is known.
        m_withdrawPending = m_request != 0;
        return;
    }
    closeOnService(m_id);
    m_id = 0;
}

void DBusNotifications::closeOnService(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << id;
    // The answer does not matter: a note already gone is fine.
    m_bus.asyncCall(call);
}

void DBusNotifications::onActionInvoked(uint id, const QString &key)
{
    if (id == 0 || id != m_id) {
        return; // another program's note
    }
    m_id = 0;
    if (key == snoozeKey) {
        emit snoozeInvoked();
    } else if (key == stopKey || key == QStringLiteral("default")) {
        emit stopInvoked();
    }
}

void DBusNotifications::onClosed(uint id, uint reason)
{
    if (id == 0 || id != m_id) {
        return;
    }
    m_id = 0;
    if (reason == dismissedByUser) {
        emit dismissed();
    }
}

} // namespace zac
