#pragma once

#include "platform/Notifications.h"

#include <QDBusConnection>

class QDBusPendingCallWatcher;

namespace zac {

// Notifications through the freedesktop notification service (org.freedesktop.Notifications on
// the session bus). Calls are built by hand and sent asynchronously: a missing service costs one
// error reply and nothing else.
class DBusNotifications final : public Notifications
{
    Q_OBJECT
public:
    static const QString snoozeKey;
    static const QString stopKey;

    // iconPath: the program's icon, by its absolute path.
    DBusNotifications(const QDBusConnection &bus, QString iconPath, QObject *parent = nullptr);

    void notify(const Note &note) override;
    void withdraw() override;

    // The service's id of the shown note; 0 when none is shown or its id has not come back yet.
    uint shownId() const { return m_id; }

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    void onNotifyReply(QDBusPendingCallWatcher *watcher, quint64 request);
    void closeOnService(uint id);

    QDBusConnection m_bus;
    QString m_iconPath;
    uint m_id = 0;
    // Counts notify() calls, so a late reply to an older one is known as such.
    quint64 m_request = 0;
    // withdraw() came before the service had answered with the id to close.
    bool m_withdrawPending = false;
};

} // namespace zac
