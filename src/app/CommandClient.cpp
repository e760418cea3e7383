#include "app/CommandClient.h"

#include "app/SingleInstance.h"
#include "platform/ProcessProbe.h"
#include "remote/ClockBusObject.h"
#include "remote/ClockCommandLine.h"
#include "remote/ClockListing.h"
#include "remote/SocketCommands.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <utility>

namespace zac {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("zac::CommandClient", text);
}

constexpr int callTimeoutMs = 20000;

// A reply's value as the socket gives it: maps and lists of plain values.
QVariant plain(const QVariant &value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        return value;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() == QLatin1String("a{sv}")) {
        return qdbus_cast<QVariantMap>(argument);
    }
    QVariantList list;
    for (const QVariantMap &map : qdbus_cast<QList<QVariantMap>>(argument)) {
        list.append(map);
    }
    return list;
}

} // namespace

CommandClient::CommandClient(QString programPath, QString configFolder, QTextStream &out, QTextStream &err)
    : m_programPath(std::move(programPath)), m_configFolder(std::move(configFolder)), m_out(out), m_err(err)
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

int CommandClient::run(const ClockRequest &request)
{
    m_useBus = QDBusConnection::sessionBus().isConnected();
    if (!reachable()) {
        if (request.quit) {
            return 0; // no clock runs: there is nothing to end
        }
        if ((request.snoozeMinutes || request.stop) && !request.alarm && !request.alarmEnabled && !request.remindAt &&
            !request.list && !request.show && !request.hide) {
            // A clock started now would have nothing ringing to answer.
            return fail(ServiceReply::failed(tr("No clock runs: no alarm is ringing")));
        }
        if (!startClock()) {
            return 1;
        }
    }
    const auto step = [this](const QString &method, const QVariantList &arguments = {}) {
        const ServiceReply reply = call(method, arguments);
        return reply.ok() ? 0 : fail(reply);
    };
    int status = 0;
    if (request.alarm) {
        const AlarmRequest &alarm = *request.alarm;
        QVariantMap changes;
        if (alarm.frequency) {
            changes.insert(QStringLiteral("frequency"), *alarm.frequency);
        }
        if (alarm.message) {
            changes.insert(QStringLiteral("message"), *alarm.message);
        }
        if (alarm.action) {
            changes.insert(QStringLiteral("action"), *alarm.action);
            changes.insert(QStringLiteral("target"), alarm.target);
        }
        if ((status = step(QStringLiteral("SetAlarm"),
                           {alarm.time.toString(QStringLiteral("HH:mm:ss")), QVariant(changes)})) != 0) {
            return status;
        }
    }
    if (request.alarmEnabled && (status = step(QStringLiteral("SetAlarmEnabled"), {*request.alarmEnabled})) != 0) {
        return status;
    }
    if (request.remindAt &&
        (status = step(QStringLiteral("AddReminder"),
                       {request.remindAt->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), request.remindNote})) != 0) {
        return status;
    }
    if (request.snoozeMinutes && (status = step(QStringLiteral("Snooze"), {uint(*request.snoozeMinutes)})) != 0) {
        return status;
    }
    if (request.stop && (status = step(QStringLiteral("Stop"))) != 0) {
        return status;
    }
    if (request.show && (status = step(QStringLiteral("Show"))) != 0) {
        return status;
    }
    if (request.hide && (status = step(QStringLiteral("Hide"))) != 0) {
        return status;
    }
    if (request.list) {
        const ServiceReply alarm = call(QStringLiteral("GetAlarm"));
        if (!alarm.ok()) {
            return fail(alarm);
        }
        const ServiceReply reminders = call(QStringLiteral("GetReminders"));
        if (!reminders.ok()) {
            return fail(reminders);
        }
        if (request.json) {
            m_out << QString::fromUtf8(ClockListing::json(alarm.value.toMap(), reminders.value.toList()));
        } else {
            m_out << ClockListing::text(alarm.value.toMap(), reminders.value.toList());
        }
        m_out.flush();
    }
    if (request.quit && (status = step(QStringLiteral("Quit"))) != 0) {
        return status;
    }
    return 0;
}

bool CommandClient::reachable()
{
    if (m_useBus && QDBusConnection::sessionBus().interface()->isServiceRegistered(
                        QString::fromLatin1(ClockBusObject::serviceName))) {
        return true;
    }
    // A clock that is not on the bus (it started where none ran) still listens on its socket.
    const bool useBus = std::exchange(m_useBus, false);
    if (call(QStringLiteral("Ping")).ok()) {
        return true;
    }
    m_useBus = useBus;
    return false;
}

bool CommandClient::startClock()
{
    QProcess clock;
    clock.setProgram(m_programPath);
    clock.setArguments({QStringLiteral("--tray")});
    // The clock outlives this command: it must not hold the terminal's output open (a script's
    // "$(AlarmClock --list)" would wait for it), nor this command's folder.
    clock.setStandardInputFile(QProcess::nullDevice());
    clock.setStandardOutputFile(QProcess::nullDevice());
    clock.setStandardErrorFile(QProcess::nullDevice());
    clock.setWorkingDirectory(QDir::homePath());
    qint64 pid = 0;
    if (!clock.startDetached(&pid)) {
        m_err << tr("AlarmClock: the clock could not be started: %1").arg(clock.errorString()) << Qt::endl;
        return false;
    }
    const QDeadlineTimer deadline(startWaitMs);
    while (!deadline.hasExpired()) {
        if (reachable()) {
            return true;
        }
        // The clock started here ends at once when another start won the race, which is fine as
        // long as that clock listens; when none does, it could not start at all.
        if (!processRuns(pid) && !SingleInstance::sendCommand(
                                     m_configFolder, SocketCommands::encodeCall({QStringLiteral("Ping"), {}}), 500)) {
            break;
        }
        QThread::msleep(100);
    }
    if (reachable()) {
        return true;
    }
    m_err << tr("AlarmClock: the clock did not start (is there a desktop to show it on?)") << Qt::endl;
    return false;
}

ServiceReply CommandClient::call(const QString &method, const QVariantList &arguments)
{
    if (!m_useBus) {
        const auto answer =
            SingleInstance::sendCommand(m_configFolder, SocketCommands::encodeCall({method, arguments}), callTimeoutMs);
        if (!answer) {
            return ServiceReply::failed(tr("No clock answers"));
        }
        return SocketCommands::decodeReply(*answer);
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(ClockBusObject::serviceName),
                                                          QString::fromLatin1(ClockBusObject::objectPath),
                                                          QString::fromLatin1(ClockBusObject::interfaceName), method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs)) {
            return ServiceReply::refused(reply.errorMessage());
        }
        return ServiceReply::failed(reply.errorMessage());
    }
    return ServiceReply::done(reply.arguments().isEmpty() ? QVariant() : plain(reply.arguments().constFirst()));
}

int CommandClient::fail(const ServiceReply &reply)
{
    m_err << QStringLiteral("AlarmClock: ") << reply.message << Qt::endl;
    return reply.status == ServiceReply::Status::Refused ? ClockCommandLine::badInputStatus : 1;
}

} // namespace zac
