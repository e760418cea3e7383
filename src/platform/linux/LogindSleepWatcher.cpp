#include "platform/linux/LogindSleepWatcher.h"

namespace zac {

LogindSleepWatcher::LogindSleepWatcher(const QDBusConnection &bus, QObject *parent) : SleepWatcher(parent), m_bus(bus)
{
    if (m_bus.isConnected()) {
        m_watching = m_bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                   this, SLOT(onPrepareForSleep(bool)));
    }
}

void LogindSleepWatcher::onPrepareForSleep(bool start)
{
    if (start) {
        emit aboutToSleep();
    } else {
        emit resumed();
    }
}

} // namespace zac
