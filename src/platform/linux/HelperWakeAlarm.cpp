/*
 * Finds out whether the machine can be woken, and sets or clears the wake time through the wake
 * helper on the system bus. check() runs a chain of tests: the wakealarm file must exist, the bus
 * must be connected, the helper must be among the bus's activatable names, and polkit must
 * authorize this caller. Each failed step stores a reason and stops the chain, while a yes from
 * polkit stores an empty reason. setWakeTime and clearWakeTime go through call(), which reports
 * every reply with answered() and can also change the reason.
 */
#include "platform/linux/HelperWakeAlarm.h"

#include "platform/wake/WakeRequest.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace zac {

namespace {

// The helper's answer comes well within logind's delay; a helper that hangs is given up on first
// by the clock, which never waits for it before letting the machine sleep.
constexpr int callTimeoutMs = 5000;

// Shared by the polkit check and by an AccessDenied reply from the helper, so both kinds of
// refusal show the same text.
QString refusedReason()
{
    return WakeAlarm::tr("The system does not let this program wake the computer.");
}

} // namespace

// An empty wakeAlarmFile selects the kernel's file for the first clock; the constructor itself
// asks nothing.
HelperWakeAlarm::HelperWakeAlarm(const QDBusConnection &systemBus, QString wakeAlarmFile, QObject *parent)
    : WakeAlarm(parent), m_bus(systemBus),
      m_file(wakeAlarmFile.isEmpty() ? QStringLiteral("/sys/class/rtc/rtc0/wakealarm") : std::move(wakeAlarmFile))
{
}

void HelperWakeAlarm::setReason(const QString &reason)
{
    // Only a real change emits availabilityChanged(), so two check() runs that end in the same
    // reason emit once, not twice.
    if (reason != m_reason) {
        m_reason = reason;
        emit availabilityChanged();
    }
}

void HelperWakeAlarm::check()
{
    // Only the file's existence is tested; it is not opened here.
    if (!QFileInfo::exists(m_file)) {
        setReason(tr("No clock in this computer can wake it from sleep."));
        return;
    }
    if (!m_bus.isConnected()) {
        setReason(tr("There is no system bus to reach the wake helper through."));
        return;
    }
    // ListActivatableNames lists the services the bus can start on demand, so a helper that is not
    // running yet still counts as installed. This call uses the bus's default timeout.
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // The watcher is the emitter of finished, so it is freed later rather than deleted inside
        // its own signal.
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> names = *watcher;
        // A failed list call is treated the same as a helper that is missing.
        if (names.isError() || !names.value().contains(QLatin1String(wake::serviceName))) {
            setReason(tr("The wake helper (zac-wake) is not installed."));
            return;
        }
        askPolkit();
    });
}

// Whether polkit would let this program set the wake time: the helper asks the same question
// about the same caller.
void HelperWakeAlarm::askPolkit()
{
    // A polkit subject of kind system-bus-name with this connection's unique name, which is the
    // caller the helper sees when it is called.
    QDBusArgument subject;
    subject.beginStructure();
    subject << QStringLiteral("system-bus-name") << QVariantMap{{QStringLiteral("name"), m_bus.baseService()}};
    subject.endStructure();
    QDBusArgument details;
    // The key and value types are given so that the empty map still carries the a{ss} signature
    // polkit expects.
    details.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    details.endMap();
    QDBusMessage check = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PolicyKit1"), QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
        QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"));
    // Flags 0 leave out user interaction, so polkit answers without showing a dialog; the
    // cancellation id is empty.
    check << QVariant::fromValue(subject) << QString::fromLatin1(wake::actionId) << QVariant::fromValue(details) << 0u
          << QString();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(check, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusMessage answer = watcher->reply();
        // An error, a timeout, or a reply of any other shape all count as a refusal.
        if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QLatin1String("(bba{ss})")) {
            setReason(refusedReason());
            return;
        }
        // The first argument is the (bba{ss}) result; only its two booleans are read, and the
        // details map is left unread.
        const auto result = qvariant_cast<QDBusArgument>(answer.arguments().constFirst());
        bool authorized = false;
        bool challenge = false;
        result.beginStructure();
        result >> authorized >> challenge;
        result.endStructure();
        // A challenge means a password dialog; the helper asks without one, so that is a refusal too.
        setReason(authorized ? QString() : refusedReason());
    });
}

void HelperWakeAlarm::setWakeTime(qint64 moment)
{
    // The moment goes out as an unsigned 64-bit value.
    call(QLatin1String(wake::setMethod), {QVariant::fromValue(qulonglong(moment))});
}

void HelperWakeAlarm::clearWakeTime()
{
    call(QLatin1String(wake::clearMethod), {});
}

// The call is asynchronous, and its outcome arrives only through answered(), never as a return
// value.
void HelperWakeAlarm::call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(wake::serviceName), QLatin1String(wake::objectPath), QLatin1String(wake::interfaceName), method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->isError()) {
            const QDBusError error = watcher->error();
            // Only these two errors change availability; any other error, a timeout for instance,
            // is reported but leaves the reason as it was.
            if (error.type() == QDBusError::AccessDenied) {
                setReason(refusedReason());
            } else if (error.type() == QDBusError::ServiceUnknown) {
                setReason(tr("The wake helper (zac-wake) is not installed."));
            }
            // answered() carries the error's text, or its name when the text is empty; on success
            // it carries an empty string.
            emit answered(error.message().isEmpty() ? error.name() : error.message());
            return;
        }
        emit answered({});
    });
}

} // namespace zac
