/*
 * Serves the wake helper's D-Bus object. Each incoming message is read into a WakeRequest, and a
 * malformed call is answered with the request's own error. A well-formed call is checked with
 * polkit's CheckAuthorization against the caller's bus name, and only an authorized call reaches
 * write(), which opens the wake alarm file once per text. Every path through handleMessage sends
 * exactly one reply, error or success, and claims the message. The object keeps nothing between
 * calls beyond the file path and the callback.
 */
#include "platform/wake/WakeService.h"

#include "platform/wake/WakeRequest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDateTime>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zac::wake {

namespace {

// Long enough for polkit to look the caller up; a caller waits no longer than this for an answer.
constexpr int polkitTimeoutMs = 10000;

} // namespace

WakeService::WakeService(QString wakeAlarmFile, std::function<void()> called)
    : m_file(std::move(wakeAlarmFile)), m_called(std::move(called))
{
}

bool WakeService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // The callback runs before anything else, even for calls that will be refused, so any message
    // at all restarts whatever countdown the callback keeps.
    if (m_called) {
        m_called();
    }
    // The request is parsed before the caller is checked, so a malformed call never costs a polkit
    // round trip.
    const WakeRequest request = WakeRequest::read(message, QDateTime::currentSecsSinceEpoch());
    QDBusConnection bus(connection);
    if (request.kind == WakeRequest::Kind::Refused) {
        bus.send(message.createErrorReply(request.errorName, request.errorText));
        return true;
    }
    QString why;
    // Authorization comes after parsing and before any write. A denial and a failure to reach
    // polkit are both answered with AccessDenied, with the reason text.
    if (!authorized(message.service(), bus, &why)) {
        bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), why));
        return true;
    }
    QString error;
    // The first failed write stops the sequence, and its text goes back as a Failed error. A clear
    // that already succeeded is not undone when the moment's own write fails.
    if (!write(request.writes(), &error)) {
        bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), error));
        return true;
    }
    bus.send(message.createReply());
    return true;
}

bool WakeService::authorized(const QString &caller, const QDBusConnection &bus, QString *why)
{
    // CheckAuthorization(subject (sa{sv}), action s, details a{ss}, flags u, cancellation id s):
    // the subject is the caller's bus name, which the bus itself vouches for.
    QDBusArgument subject;
    subject.beginStructure();
    subject << QStringLiteral("system-bus-name") << QVariantMap{{QStringLiteral("name"), caller}};
    subject.endStructure();
    QDBusMessage check = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PolicyKit1"), QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
        QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"));
    QDBusArgument details;
    details.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    details.endMap();
    check << QVariant::fromValue(subject) << QString::fromLatin1(actionId) << QVariant::fromValue(details) << 0u
          << QString();
    // This blocks the helper until polkit answers or the timeout passes. No other call is served
    // meanwhile, since the event loop does not run during the wait.
    const QDBusMessage answer = bus.call(check, QDBus::Block, polkitTimeoutMs);
    // Anything but a reply of shape (bba{ss}) counts as not authorized, with polkit's error
    // message as the reason. That covers an error, a timeout or an unexpected shape.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QLatin1String("(bba{ss})")) {
        *why = QStringLiteral("polkit could not be asked: %1").arg(answer.errorMessage());
        return false;
    }
    // The result structure is (is_authorized, is_challenge, details). Only the first field
    // decides; the other two are read just to consume the structure.
    const auto result = qvariant_cast<QDBusArgument>(answer.arguments().constFirst());
    bool isAuthorized = false;
    bool isChallenge = false;
    QMap<QString, QString> resultDetails;
    result.beginStructure();
    result >> isAuthorized >> isChallenge >> resultDetails;
    result.endStructure();
    if (!isAuthorized) {
        *why = QStringLiteral("Not authorized by polkit to set the wake time (%1)").arg(QLatin1String(actionId));
    }
    return isAuthorized;
}

bool WakeService::write(const QList<QByteArray> &texts, QString *error) const
{
    // The kernel takes each write to wakealarm whole; the file cannot be replaced, only written.
    for (const QByteArray &text : texts) {
        // The file is opened afresh for every text, so each write starts at offset 0 of a
        // truncated file. O_NOFOLLOW refuses a symbolic link in the last path component.
        const int fd = ::open(m_file.toLocal8Bit().constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            *error = QStringLiteral("%1: %2").arg(m_file, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
        // errno is saved before close(), which may overwrite it.
        const int writeErrno = errno;
        const bool closed = ::close(fd) == 0;
        // A short write and a failed close both fail the whole sequence; the reason given is the
        // errno left by write().
        if (written != text.size() || !closed) {
            *error = QStringLiteral("%1: %2").arg(m_file, QString::fromLocal8Bit(std::strerror(writeErrno)));
            return false;
        }
    }
    return true;
}

// The path argument is ignored. Only the two methods are described, with SetWakeTime's single
// argument of D-Bus type t.
QString WakeService::introspect(const QString &) const
{
    return QStringLiteral(
               "<interface name=\"%1\">"
               "<method name=\"SetWakeTime\"><arg name=\"unix_seconds\" type=\"t\" direction=\"in\"/></method>"
               "<method name=\"ClearWakeTime\"/>"
               "</interface>")
        .arg(QLatin1String(interfaceName));
}

} // namespace zac::wake
