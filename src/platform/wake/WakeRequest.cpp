/*
 * Turns a D-Bus call into a WakeRequest. read checks the message type, interface, method and
 * arguments, and gives a Clear request, a Set request with its moment, or a refusal that carries a
 * D-Bus error name and text. writes then gives the lines each kind needs: Set gives "0" and then
 * the moment, Clear gives only "0", and a refusal gives nothing.
 */
#include "platform/wake/WakeRequest.h"

namespace zac::wake {

namespace {

// Fills only the error fields; read returns it at once.
WakeRequest refused(const QString &errorName, const QString &text)
{
    WakeRequest request;
    request.errorName = errorName;
    request.errorText = text;
    return request;
}

const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

} // namespace

WakeRequest WakeRequest::read(const QDBusMessage &call, qint64 nowSeconds)
{
    // Signals, replies and other interfaces are refused before the member is looked at.
    if (call.type() != QDBusMessage::MethodCallMessage || call.interface() != QLatin1String(interfaceName)) {
        return refused(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                       QStringLiteral("Only the interface %1 is offered here").arg(QLatin1String(interfaceName)));
    }
    if (call.member() == QLatin1String(clearMethod)) {
        // Clear does not depend on nowSeconds.
        if (!call.arguments().isEmpty()) {
            return refused(invalidArgs, QStringLiteral("ClearWakeTime takes no arguments"));
        }
        WakeRequest request;
        request.kind = Kind::Clear;
        return request;
    }
    if (call.member() != QLatin1String(setMethod)) {
        return refused(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                       QStringLiteral("Only SetWakeTime and ClearWakeTime are offered here"));
    }
    // Exactly one unsigned 64-bit number (D-Bus type t, which arrives as qulonglong), nothing else.
    if (call.arguments().size() != 1 || call.arguments().constFirst().metaType() != QMetaType::fromType<qulonglong>()) {
        // A uint32 or a signed number is refused as well, since only the exact type t matches.
        return refused(invalidArgs,
                       QStringLiteral("SetWakeTime takes one argument: the moment in seconds since 1970 (type t)"));
    }
    const qulonglong moment = call.arguments().constFirst().toULongLong();
    // A moment equal to now is refused too: with now at 1000, a moment of 1000 fails here.
    if (moment <= qulonglong(nowSeconds)) {
        return refused(invalidArgs,
                       QStringLiteral("The wake moment %1 is not after now (%2)").arg(moment).arg(nowSeconds));
    }
    // Subtracts only after the check above, so the difference cannot wrap; a moment of now +
    // maxAheadSeconds passes, and one more second is refused.
    if (moment - qulonglong(nowSeconds) > qulonglong(maxAheadSeconds)) {
        return refused(
            invalidArgs,
            QStringLiteral("The wake moment %1 is more than a year after now (%2)").arg(moment).arg(nowSeconds));
    }
    WakeRequest request;
    request.kind = Kind::Set;
    request.moment = qint64(moment);
    return request;
}

QList<QByteArray> WakeRequest::writes() const
{
    switch (kind) {
    case Kind::Set:
        // Each line ends with a newline; a moment of 5000 gives "0\n" and then "5000\n".
        return {QByteArrayLiteral("0\n"), QByteArray::number(moment) + '\n'};
    case Kind::Clear:
        return {QByteArrayLiteral("0\n")};
    // A refused request gives no lines.
    case Kind::Refused:
        break;
    }
    return {};
}

} // namespace zac::wake
