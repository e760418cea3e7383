#include "info/NetworkState.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace zac::NetworkState {

namespace {

// NetworkManager's overall states that mean no connection at all: asleep, disconnected and
// disconnecting. Every other state (connecting, local, site, global, unknown) lets the attempt
// be made.
constexpr uint nmAsleep = 10;
constexpr uint nmDisconnected = 20;
constexpr uint nmDisconnecting = 30;

// The question is asked while the main window is up: a NetworkManager that does not answer at
// once is taken as no answer.
constexpr int answerWithinMs = 500;

} // namespace

bool mayBeOnline(const QDBusConnection &bus)
{
    // One property read, once, at start-up. The toolkit's network-information plugins would ask
    // the same, but loading them loads GLib's network monitor beside NetworkManager's (GIO and its
    // libraries), which then stay mapped for the whole run.
    if (!bus.isConnected()) {
        return true;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop/NetworkManager"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.freedesktop.NetworkManager") << QStringLiteral("State");
    const QDBusMessage answer = QDBusConnection(bus).call(ask, QDBus::Block, answerWithinMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return true;
    }
    bool isNumber = false;
    const uint state = answer.arguments().constFirst().value<QDBusVariant>().variant().toUInt(&isNumber);
    return !isNumber || (state != nmAsleep && state != nmDisconnected && state != nmDisconnecting);
}

} // namespace zac::NetworkState
