#pragma once

#include <QDBusVirtualObject>
#include <QString>
#include <functional>

namespace zac::wake {

// The helper's one object on the system bus. Each call is read (WakeRequest), its caller is checked
// with polkit, and only then is the real-time clock's wake alarm written. The file is the one the
// helper was built with; nothing of the caller's reaches it but a number the request has checked.
class WakeService final : public QDBusVirtualObject
{
public:
    // called() runs at every call, so the helper can end once it has been idle for a while.
    WakeService(QString wakeAlarmFile, std::function<void()> called);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    // Whether polkit lets the caller (its unique bus name) set the wake time; why not in *why.
    static bool authorized(const QString &caller, const QDBusConnection &bus, QString *why);
    // Writes each text to the wake alarm file in turn; false and the reason in *error on failure.
    bool write(const QList<QByteArray> &texts, QString *error) const;

    QString m_file;
    std::function<void()> m_called;
};

} // namespace zac::wake
