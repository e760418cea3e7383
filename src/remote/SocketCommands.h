#pragma once

#include "remote/ServiceReply.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace zac {

// The commands and answers that travel over the local socket where no session bus runs: the bus
// methods' names and arguments, as JSON.
namespace SocketCommands {

struct Call
{
    QString method;
    QVariantList arguments;
};

QByteArray encodeCall(const Call &call);
// No method when the bytes are not a call.
Call decodeCall(const QByteArray &bytes);

QByteArray encodeReply(const ServiceReply &reply);
// The refusal of a command longer than the socket carries (maxBytes, the command as JSON).
ServiceReply tooLong(qsizetype maxBytes);
// An empty or unreadable answer is a failure (the clock is still starting, or is not ours).
ServiceReply decodeReply(const QByteArray &bytes);

} // namespace SocketCommands

} // namespace zac
