/*
 * Plays the login manager on a private bus. startBus (or useBus) sets the address, registerService
 * puts this object under the login1 name on a named service connection, and clientConnection gives
 * the code under test a second named connection to the same bus. The exported slots record
 * PowerOff calls and hand out inhibitor pipes whose read ends stay here, so isHeld can learn
 * whether the client still holds one. The destructor drops both connections and closes every read
 * end.
 */
#include "support/FakeLoginService.h"

#include <QDBusMessage>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zac {

namespace {
// Qt keeps connections by name, so each side can be dropped by its name, and connectToBus with a
// name already in use returns that connection.
const QString serviceConnection = QStringLiteral("fake-login-service");
const QString clientConnectionName = QStringLiteral("fake-login-client");
} // namespace

FakeLoginService::FakeLoginService() = default;

FakeLoginService::~FakeLoginService()
{
    unregisterService();
    disconnectClient();
    for (const Inhibitor &inhibitor : std::as_const(inhibitors)) {
        ::close(inhibitor.readEnd);
    }
}

bool FakeLoginService::startBus()
{
    if (!m_bus.start()) {
        return false;
    }
    // Kept so that registerService and clientConnection reach this bus.
    m_address = m_bus.address();
    return true;
}

bool FakeLoginService::registerService()
{
    // Each step runs only if the one before succeeded; ExportAllSlots makes PowerOff and Inhibit
    // callable under the Manager interface named in the class info.
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, serviceConnection);
    return bus.isConnected() && bus.registerService(QStringLiteral("org.freedesktop.login1")) &&
           bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this, QDBusConnection::ExportAllSlots);
}

void FakeLoginService::unregisterService()
{
    QDBusConnection::disconnectFromBus(serviceConnection);
}

void FakeLoginService::disconnectClient()
{
    QDBusConnection::disconnectFromBus(clientConnectionName);
}

QDBusConnection FakeLoginService::clientConnection() const
{
    return QDBusConnection::connectToBus(m_address, clientConnectionName);
}

void FakeLoginService::sendPrepareForSleep(bool start)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << start;
    // Sent over the service connection, so it comes from the connection that owns the login1 name.
    QDBusConnection(serviceConnection).send(signal);
}

void FakeLoginService::PowerOff(bool interactive)
{
    // message() is the bus call being handled; the call is recorded before any error reply is
    // sent.
    calls.append({interactive, message().isInteractiveAuthorizationAllowed(), message().path()});
    // With errorName set, the call is still recorded, and the caller gets this error in place of
    // the empty reply.
    if (!errorName.isEmpty()) {
        sendErrorReply(errorName, QStringLiteral("refused by the test"));
    }
}

QDBusUnixFileDescriptor FakeLoginService::Inhibit(const QString &what, const QString &who, const QString &why,
                                                  const QString &mode)
{
    int ends[2];
    // O_CLOEXEC keeps the ends out of child processes, whose copies would otherwise keep the pipe
    // open.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("no pipe"));
        return {};
    }
    // The entry's index in inhibitors is the number that isHeld takes.
    inhibitors.append({what, who, why, mode, ends[0]});
    // The descriptor object keeps a copy: the write end stays open only where the client holds it.
    QDBusUnixFileDescriptor handed(ends[1]);
    ::close(ends[1]);
    return handed;
}

bool FakeLoginService::isHeld(int inhibitor) const
{
    // A zero timeout makes poll return at once: 0 means no data and no hang-up, so a write end is
    // still open; once every write end is closed the read end reports POLLHUP and poll returns 1.
    pollfd end{inhibitors.at(inhibitor).readEnd, POLLIN, 0};
    // Every write end closed: the reader sees the end of the pipe.
    return ::poll(&end, 1, 0) == 0;
}

int FakeLoginService::heldCount(const QString &what, const QString &mode) const
{
    int held = 0;
    // For example, two "sleep"/"delay" entries, one of them released by the client, give 1.
    for (int i = 0; i < inhibitors.size(); ++i) {
        if (inhibitors.at(i).what == what && inhibitors.at(i).mode == mode && isHeld(i)) {
            ++held;
        }
    }
    return held;
}

} // namespace zac
