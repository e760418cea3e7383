#include "platform/linux/LinuxPower.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>

namespace zac {

namespace {

// An interactive request may wait while the user answers a password dialog; the bus's default
// of 25 seconds would cut the user off and look like an unreachable service.
constexpr int ReplyTimeoutMs = 10 * 60 * 1000;

} // namespace

LinuxPower::LinuxPower(QObject *parent)
    : LinuxPower(QDBusConnection::systemBus(), QStringLiteral("systemctl"), {QStringLiteral("poweroff")}, parent)
{
}

LinuxPower::LinuxPower(const QDBusConnection &bus, const QString &fallbackProgram, const QStringList &fallbackArguments,
                       QObject *parent)
    : QObject(parent), m_bus(bus), m_fallbackProgram(fallbackProgram), m_fallbackArguments(fallbackArguments)
{
}

void LinuxPower::requestPowerOff()
{
    setOutcome(Outcome::Pending);
    // A call on a connection that never came up finishes at once without ever notifying a watcher.
    if (!m_bus.isConnected()) {
        fallBack();
        return;
    }
    // Built by hand rather than through a QDBusInterface, whose constructor blocks on introspection.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true; // interactive: let the desktop ask the user where policy wants that
    call.setInteractiveAuthorizationAllowed(true);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &LinuxPower::onReply);
}

LinuxPower::Outcome LinuxPower::outcome() const
{
    return m_outcome;
}

void LinuxPower::onReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    if (!watcher->isError())
        setOutcome(Outcome::Accepted);
    else if (meansUnreachable(watcher->error()))
        fallBack();
    else
        setOutcome(Outcome::Refused);
}

void LinuxPower::fallBack()
{
    const bool started = QProcess::startDetached(m_fallbackProgram, m_fallbackArguments);
    setOutcome(started ? Outcome::FellBack : Outcome::FallbackFailed);
}

void LinuxPower::setOutcome(Outcome outcome)
{
    m_outcome = outcome;
    emit outcomeChanged(outcome);
}

bool LinuxPower::meansUnreachable(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return false;
    }
}

} // namespace zac
