/*
 * Turns bus-style calls and the clock's replies into compact JSON objects and back, for the local
 * socket. A call is an object with "method" and "arguments"; a reply carries "status" as a word,
 * "message" and "value". The decoders read whatever object the bytes hold: bytes that are not a
 * JSON object read as an empty object, which gives a call with no method and a reply with no known
 * status.
 */
#include "remote/SocketCommands.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zac::SocketCommands {

namespace {

// The status words in the enum's order: encodeReply picks a word by the enum's number and
// decodeReply turns its index back into the enum, so this list must follow the enum (Done 0,
// Refused 1, Failed 2).
const QStringList statusNames{QStringLiteral("done"), QStringLiteral("refused"), QStringLiteral("failed")};

} // namespace

QByteArray encodeCall(const Call &call)
{
    QJsonObject object;
    object.insert(QStringLiteral("method"), call.method);
    object.insert(QStringLiteral("arguments"), QJsonArray::fromVariantList(call.arguments));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Call decodeCall(const QByteArray &bytes)
{
    // Unreadable bytes give an empty object here, so the call has an empty method and no
    // arguments.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    return {object.value(QStringLiteral("method")).toString(),
            object.value(QStringLiteral("arguments")).toArray().toVariantList()};
}

QByteArray encodeReply(const ServiceReply &reply)
{
    QJsonObject object;
    object.insert(QStringLiteral("status"), statusNames.value(int(reply.status)));
    object.insert(QStringLiteral("message"), reply.message);
    object.insert(QStringLiteral("value"), QJsonValue::fromVariant(reply.value));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ServiceReply tooLong(qsizetype maxBytes)
{
    // %1 is maxBytes, the longest command the socket carries.
    return ServiceReply::refused(
        QCoreApplication::translate("zac::SocketCommands", "The command is too long for the clock: at most %1 bytes")
            .arg(maxBytes));
}

ServiceReply decodeReply(const QByteArray &bytes)
{
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // indexOf gives -1 for a missing or unknown word, as from empty bytes.
    const qsizetype status = statusNames.indexOf(object.value(QStringLiteral("status")).toString());
    if (status < 0) {
        // An answer with no known status never reads as done.
        return ServiceReply::failed(QStringLiteral("The clock gave no answer"));
    }
    return {ServiceReply::Status(status), object.value(QStringLiteral("message")).toString(),
            object.value(QStringLiteral("value")).toVariant()};
}

} // namespace zac::SocketCommands
