/*
 * Turns logind's PrepareForSleep signal into aboutToSleep() and resumed(). It also forwards hold
 * and block requests to two inhibitor locks: a delay lock on sleep and a block lock on idle.
 */
#include "platform/linux/LogindSleepWatcher.h"

namespace zac {

LogindSleepWatcher::LogindSleepWatcher(const QDBusConnection &bus, QObject *parent)
    : SleepWatcher(parent), m_bus(bus), m_sleepDelay(bus, QStringLiteral("sleep"), QStringLiteral("delay"),
                                                     QStringLiteral("Setting the computer to wake for the next alarm")),
      m_idleBlock(bus, QStringLiteral("idle"), QStringLiteral("block"), QStringLiteral("An alarm is about to ring"))
{
    if (m_bus.isConnected()) {
        // Records whether the subscription succeeded. The slot is named as a string because this
        // connect overload takes the slot's signature.
        m_watching = m_bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                   this, SLOT(onPrepareForSleep(bool)));
    }
}

void LogindSleepWatcher::holdSleep(bool hold)
{
    m_sleepDelay.setWanted(hold);
}

void LogindSleepWatcher::blockIdleSleep(bool block)
{
    m_idleBlock.setWanted(block);
}

void LogindSleepWatcher::onPrepareForSleep(bool start)
{
    // logind sends true just before sleeping and false after waking.
    if (start) {
        emit aboutToSleep();
    } else {
        emit resumed();
    }
}

} // namespace zac
