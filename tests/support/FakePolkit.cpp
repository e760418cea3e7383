/*
 * Answers polkit's CheckAuthorization as a virtual object on the bus at a given address, records
 * subject kind, subject name and action id of each call, and replies as answer says.
 */
#include "support/FakePolkit.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace zac {

namespace {
const QString connectionName = QStringLiteral("fake-polkit");
} // namespace

FakePolkit::~FakePolkit()
{
    QDBusConnection::disconnectFromBus(connectionName);
}

bool FakePolkit::registerOn(const QString &address)
{
    QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
    return bus.isConnected() &&
           bus.registerVirtualObject(QStringLiteral("/org/freedesktop/PolicyKit1/Authority"), this) &&
           bus.registerService(QStringLiteral("org.freedesktop.PolicyKit1"));
}

bool FakePolkit::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // Any other member or signature returns false, so this object leaves the message unhandled.
    if (message.member() != QLatin1String("CheckAuthorization") ||
        message.signature() != QLatin1String("(sa{sv})sa{ss}us")) {
        return false;
    }
    Check check;
    // The subject (sa{sv}) arrives as a QDBusArgument, taken apart by hand into its kind and its
    // details map.
    const auto subject = qvariant_cast<QDBusArgument>(message.arguments().at(0));
    QVariantMap details;
    subject.beginStructure();
    subject >> check.subjectKind >> details;
    subject.endStructure();
    const QVariant name = details.value(QStringLiteral("name"));
    // The value may come wrapped in a QDBusVariant; it is unwrapped before it is turned into a
    // string.
    check.subjectName =
        name.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(name).variant().toString() : name.toString();
    check.actionId = message.arguments().at(1).toString();
    checks.append(check);
    if (answer == Answer::Silent) {
        // The delayed reply keeps Qt from answering for this object, so the caller waits without
        // getting any reply.
        message.setDelayedReply(true);
        return true;
    }
    QDBusArgument result;
    result.beginStructure();
    // The reply structure: authorized as the test says, challenge false, and an empty details map.
    result << (answer == Answer::Allow) << false << QMap<QString, QString>();
    result.endStructure();
    QDBusConnection(connection).send(message.createReply(QVariant::fromValue(result)));
    return true;
}

QString FakePolkit::introspect(const QString &) const
{
    return {};
}

} // namespace zac
