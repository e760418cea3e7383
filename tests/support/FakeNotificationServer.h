#pragma once

#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace zac {

// A stand-in for the desktop's notification service (org.freedesktop.Notifications) on a private
// bus of its own: it records each call and sends the signals a user's click would.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification
    {
        QString appName;
        uint replacesId;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
        uint id; // the id given back
    };

    FakeNotificationServer();
    ~FakeNotificationServer() override;

    bool startBus();
    bool registerService();
    void unregisterService();
    QDBusConnection clientConnection() const;
    static void disconnectClient();

    // What a click on an action, or a dismissal, sends.
    void invokeAction(uint id, const QString &key);
    void closeNotification(uint id, uint reason);

    QList<Notification> notifications;
    QList<uint> closed; // ids of CloseNotification calls

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();

private:
    PrivateBus m_bus;
    uint m_nextId = 41;
};

} // namespace zac
