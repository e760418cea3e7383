#pragma once

#include "platform/SleepWatcher.h"
#include "platform/linux/LogindInhibitor.h"

#include <QDBusConnection>

namespace zac {

// Listens to logind's PrepareForSleep signal on the system bus, and holds sleep back with logind's
// inhibitor locks. Without a system bus or logind it never reports anything and holds nothing, and
// the program falls back on noticing the gap in the wall clock.
class LogindSleepWatcher final : public SleepWatcher
{
    Q_OBJECT
public:
    explicit LogindSleepWatcher(const QDBusConnection &bus, QObject *parent = nullptr);

    // Whether the signal could be subscribed to.
    bool isWatching() const { return m_watching; }

    void holdSleep(bool hold) override;
    void blockIdleSleep(bool block) override;

private slots:
    void onPrepareForSleep(bool start);

private:
    QDBusConnection m_bus;
    bool m_watching = false;
    LogindInhibitor m_sleepDelay;
    LogindInhibitor m_idleBlock;
};

} // namespace zac
