/*
 * Carries a parsed command-line request to a running clock and turns the outcome into an exit
 * status and text on the given streams. run() first settles the transport: the session bus when it
 * is connected and the clock's service is registered on it, otherwise the clock's local socket,
 * probed with a Ping. When neither answers, it starts a hidden tray clock and polls until that
 * clock answers. Each requested change is then sent as one method call in a fixed order, and the
 * first failure ends the run. call(), property() and reminderPage() each take the bus or the
 * socket path according to m_useBus, which reachable() sets before any request is sent.
 */
#include "app/CommandClient.h"

#include "app/SingleInstance.h"
#include "common/ShownTime.h"
#include "platform/ProcessProbe.h"
#include "remote/ClockBusObject.h"
#include "remote/ClockCommandLine.h"
#include "remote/ClockListing.h"
#include "remote/ReminderRowBus.h"
#include "remote/SocketCommands.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <utility>

namespace zac {

namespace {

// The class is no QObject and has no tr() of its own, so texts are looked up under the
// CommandClient context by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("zac::CommandClient", text);
}

// Applies to every bus call and every socket command, so a clock busy with a long reminder page
// still has 20 seconds to answer.
constexpr int callTimeoutMs = 20000;

// A reply's value as the socket gives it: maps and lists of plain values.
QVariant plain(const QVariant &value)
{
    // Plain values pass unchanged; only composite bus values arrive wrapped in a QDBusArgument and
    // need unpacking.
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        return value;
    }
    const auto argument = value.value<QDBusArgument>();
    // The a{sv} signature is a string-keyed map of variants, which is the shape of GetAlarm's
    // answer; any other signature is read as a list of such maps.
    if (argument.currentSignature() == QLatin1String("a{sv}")) {
        return qdbus_cast<QVariantMap>(argument);
    }
    QVariantList list;
    // Each map is appended as a QVariant, so the list has the same shape as the socket's decoded
    // reply.
    for (const QVariantMap &map : qdbus_cast<QList<QVariantMap>>(argument)) {
        list.append(map);
    }
    return list;
}

} // namespace

CommandClient::CommandClient(QString programPath, QString configFolder, QTextStream &out, QTextStream &err)
    : m_programPath(std::move(programPath)), m_configFolder(std::move(configFolder)), m_out(out), m_err(err)
{
    // The custom types must be known to the bus type system before a reply holding them is
    // demarshalled, as reminderPage() does with its ReminderRow list.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<ReminderRow>();
    qDBusRegisterMetaType<QList<ReminderRow>>();
}

int CommandClient::run(const ClockRequest &request)
{
    // A connected session bus is only a first guess; reachable() switches to the socket when the
    // clock's service is not registered on the bus.
    m_useBus = QDBusConnection::sessionBus().isConnected();
    if (!reachable()) {
        if (request.quit) {
            return 0; // no clock runs: there is nothing to end
        }
        // Snooze or Stop on its own needs an alarm that is ringing, so no clock is started for it;
        // when any other action is asked for as well, a clock is started.
        if ((request.snoozeMinutes || request.stop) && !request.alarm && !request.alarmEnabled && !request.remindAt &&
            !request.list && !request.show && !request.hide) {
            // A clock started now would have nothing ringing to answer.
            return fail(ServiceReply::failed(tr("No clock runs: no alarm is ringing")));
        }
        // startClock() reports its own failure on err, so only the status is returned here.
        if (!startClock()) {
            return 1;
        }
    }
    // Maps a reply to an exit status: 0 when it went through, otherwise fail()'s status, which is
    // 1 or the bad-input status for a refusal.
    const auto step = [this](const QString &method, const QVariantList &arguments = {}) {
        const ServiceReply reply = call(method, arguments);
        return reply.ok() ? 0 : fail(reply);
    };
    int status = 0;
    // The steps run in this order: the alarm's time and changes, enabling, a reminder, snooze,
    // stop, show, hide, the listing, and quit last, so a request that changes things and then
    // quits only ends the clock after its changes are answered.
    if (request.alarm) {
        const AlarmRequest &alarm = *request.alarm;
        // Only the fields the request sets are put into the map; the time is always sent.
        QVariantMap changes;
        if (alarm.frequency) {
            changes.insert(QStringLiteral("frequency"), *alarm.frequency);
        }
        if (alarm.message) {
            changes.insert(QStringLiteral("message"), *alarm.message);
        }
        if (alarm.action) {
            changes.insert(QStringLiteral("action"), *alarm.action);
            // An action always goes together with its target, even when the target is empty.
            changes.insert(QStringLiteral("target"), alarm.target);
        }
        // The time goes as text with seconds, for example 07:30:00.
        if ((status = step(QStringLiteral("SetAlarm"),
                           {alarm.time.toString(QStringLiteral("HH:mm:ss")), QVariant(changes)})) != 0) {
            return status;
        }
    }
    if (request.alarmEnabled && (status = step(QStringLiteral("SetAlarmEnabled"), {*request.alarmEnabled})) != 0) {
        return status;
    }
    // The moment goes as ISO-style text without a time zone, together with the note, which may be
    // empty.
    if (request.remindAt &&
        (status = step(QStringLiteral("AddReminder"),
                       {request.remindAt->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), request.remindNote})) != 0) {
        return status;
    }
    // The minutes go as an unsigned number.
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
    if (request.list && (status = list(request.json)) != 0) {
        return status;
    }
    if (request.quit && (status = step(QStringLiteral("Quit"))) != 0) {
        return status;
    }
    return 0;
}

// Tries the bus first, then the socket. m_useBus ends up false when only the socket answered, so
// every later call goes over the socket too.
bool CommandClient::reachable()
{
    if (m_useBus && QDBusConnection::sessionBus().interface()->isServiceRegistered(
                        QString::fromLatin1(ClockBusObject::serviceName))) {
        return true;
    }
    // A clock that is not on the bus (it started where none ran) still listens on its socket.
    const bool useBus = std::exchange(m_useBus, false);
    // This Ping goes over the socket, because m_useBus was just cleared.
    if (call(QStringLiteral("Ping")).ok()) {
        return true;
    }
    // Restored when nothing answered, so a clock started afterwards can still be found on the bus.
    m_useBus = useBus;
    return false;
}

// Starts the same program detached with --tray and checks every 100 ms, for up to startWaitMs,
// whether it answers.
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
    // startDetached() reports the new process's id, which the loop uses to tell whether that
    // process still runs.
    if (!clock.startDetached(&pid)) {
        m_err << tr("AlarmClock: the clock could not be started: %1").arg(clock.errorString()) << Qt::endl;
        return false;
    }
    // reachable() can itself wait on the socket, so a deadline rather than a count of tries bounds
    // the whole wait.
    const QDeadlineTimer deadline(startWaitMs);
    while (!deadline.hasExpired()) {
        if (reachable()) {
            return true;
        }
        // The clock started here ends at once when another start won the race, which is fine as
        // long as that clock listens; when none does, it could not start at all.
        if (!processRuns(pid) && !SingleInstance::sendCommand(
                                     m_configFolder, SocketCommands::encodeCall({QStringLiteral("Ping"), {}}), 500)) {
            // Leaving the loop still leads to one more try below, so a clock that came up at this
            // very moment is found.
            break;
        }
        QThread::msleep(100);
    }
    // One last try after the deadline or the break, since the clock may have come up during the
    // final sleep.
    if (reachable()) {
        return true;
    }
    m_err << tr("AlarmClock: the clock did not start (is there a desktop to show it on?)") << Qt::endl;
    return false;
}

// Over the socket the call is encoded as one command, sent, and its reply decoded; over the bus it
// is a blocking method call on the clock's object. Both paths give a ServiceReply, so callers do
// not depend on the transport.
ServiceReply CommandClient::call(const QString &method, const QVariantList &arguments)
{
    if (!m_useBus) {
        const QByteArray command = SocketCommands::encodeCall({method, arguments});
        // A command longer than the socket accepts is refused here and never sent.
        if (command.size() > SingleInstance::maxCommandBytes) {
            return SocketCommands::tooLong(SingleInstance::maxCommandBytes);
        }
        const auto answer = SingleInstance::sendCommand(m_configFolder, command, callTimeoutMs);
        if (!answer) {
            // No answer within callTimeoutMs counts as a failure, which gives exit status 1.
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
        // An InvalidArgs error means the clock refused the input, which fail() maps to the
        // bad-input status; any other error is a plain failure.
        if (reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs)) {
            return ServiceReply::refused(reply.errorMessage());
        }
        return ServiceReply::failed(reply.errorMessage());
    }
    // Only the first reply argument is kept, unwrapped by plain() so bus and socket replies look
    // alike; a reply without arguments gives an invalid value.
    return ServiceReply::done(reply.arguments().isEmpty() ? QVariant() : plain(reply.arguments().constFirst()));
}

// Fetches the alarm, the clock's time format and the reminders page by page. The whole listing is
// built in memory and written only at the end.
int CommandClient::list(bool json)
{
    const ServiceReply alarm = call(QStringLiteral("GetAlarm"));
    if (!alarm.ok()) {
        return fail(alarm);
    }
    // Times as the clock's windows show them: its Preferences' choice, in this terminal's language.
    const QString formatName = property(QStringLiteral("ClockFormat")).toString();
    // Any other answer, including none, selects the automatic format.
    ShownTime::setFormat(formatName == QLatin1String("12")   ? ClockFormat::TwelveHour
                         : formatName == QLatin1String("24") ? ClockFormat::TwentyFourHour
                                                             : ClockFormat::Auto);
    // The reminders come in pages and are written as they come, into one buffer that goes out
    // when the list is whole: pages of one revision of the list, read again from the start should
    // the list change meanwhile (a reminder fell due or was added).
    QByteArray out;
    // The listing is read at most maxListAttempts + 1 times, which is 4 with the value of 3; after
    // that last read the buffer is written as it stands.
    for (int attempt = 0;; ++attempt) {
        out.clear();
        // The first page's revision; every later page of the same read must carry it.
        std::optional<quint64> revision;
        bool changed = false;
        // first counts the rows taken so far and is also the index where the next page starts.
        for (int first = 0;;) {
            const std::optional<ReminderRows> page = reminderPage(first);
            // reminderPage() has already reported the failure on err.
            if (!page) {
                return 1;
            }
            // The head is written once, from the first page, because the text head needs that
            // page's total.
            if (!revision) {
                revision = page->revision;
                out += json ? ClockListing::jsonHead(alarm.value.toMap())
                            : ClockListing::textHead(alarm.value.toMap(), page->total).toUtf8();
            } else if (*revision != page->revision) {
                changed = true;
                break;
            }
            const qsizetype before = out.size();
            for (const ReminderRow &row : page->rows) {
                // first == 0 is true only for the listing's very first row, because first grows
                // with each row.
                out += json ? ClockListing::jsonRow(row, first == 0) : ClockListing::textRow(row).toUtf8();
                ++first;
            }
            // The guess is made after a full first page when more rows follow. For example, 5000
            // rows taking 400000 bytes out of 12000 in all give 80 bytes a row for 7000 more rows,
            // plus a tenth: 616000 more bytes are reserved.
            if (first == page->rows.size() && first > 0 && page->total > first) {
                // The whole listing's size, guessed from its first page, is taken at once: a buffer
                // that doubles as it grows would hold up to twice as much, and a copy besides.
                out.reserve(out.size() + (out.size() - before) / first * (page->total - first) * 11 / 10);
            }
            // An empty page also ends the read, so a total larger than the rows that come cannot
            // keep the loop going forever.
            if (page->rows.isEmpty() || first >= page->total) {
                if (json) {
                    // The tail is told whether any row was written.
                    out += ClockListing::jsonTail(first > 0);
                }
                break;
            }
        }
        if (!changed || attempt == maxListAttempts) {
            break;
        }
    }
    // Text already queued in the stream goes out first. The UTF-8 bytes are then written straight
    // to the device, bypassing the stream's own encoding; a stream without a device gets them as
    // text instead.
    m_out.flush();
    if (QIODevice *device = m_out.device()) {
        device->write(out);
    } else {
        m_out << QString::fromUtf8(out);
    }
    m_out.flush();
    return 0;
}

// Over the socket the clock's Get takes the interface and the name as arguments. Over the bus the
// call goes to the standard Properties interface, whose value arrives wrapped in a QDBusVariant.
QVariant CommandClient::property(const QString &name)
{
    const QVariantList arguments{QString::fromLatin1(ClockBusObject::interfaceName), name};
    if (!m_useBus) {
        return call(QStringLiteral("Get"), arguments).value;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(ClockBusObject::serviceName), QString::fromLatin1(ClockBusObject::objectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, callTimeoutMs);
    // A reply without arguments gives an invalid value, which list() treats as the automatic
    // format.
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// Asks for up to listPageSize rows starting at first. The socket reply is a map holding the
// revision, the total and a list of five-field rows; the bus reply has three arguments: revision,
// total and the rows as ReminderRow values.
std::optional<ReminderRows> CommandClient::reminderPage(int first)
{
    if (!m_useBus) {
        const ServiceReply reply = call(QStringLiteral("GetReminderPage"), {first, listPageSize});
        if (!reply.ok()) {
            fail(reply);
            return std::nullopt;
        }
        const QVariantMap value = reply.value.toMap();
        // The revision is read through its text form and converted to a 64-bit number.
        ReminderRows page{value.value(QStringLiteral("revision")).toString().toULongLong(),
                          value.value(QStringLiteral("total")).toInt(),
                          {}};
        const QVariantList rows = value.value(QStringLiteral("reminders")).toList();
        page.rows.reserve(rows.size());
        for (const QVariant &entry : rows) {
            const QVariantList fields = entry.toList();
            // A row with fewer fields gets empty strings and false for the missing ones, because
            // QList::value() returns defaults.
            page.rows.append(ReminderRow{fields.value(0).toString(), fields.value(1).toString(),
                                         fields.value(2).toString(), fields.value(3).toString(),
                                         fields.value(4).toBool()});
        }
        return page;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(ClockBusObject::serviceName), QString::fromLatin1(ClockBusObject::objectPath),
        QString::fromLatin1(ClockBusObject::interfaceName), QStringLiteral("GetReminderPage"));
    // The bus signature takes unsigned integers for the start and the page size.
    message << uint(first) << uint(listPageSize);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, callTimeoutMs);
    // A reply that does not have exactly three arguments also counts as a failure.
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().size() != 3) {
        fail(ServiceReply::failed(reply.errorMessage()));
        return std::nullopt;
    }
    ReminderRows page{reply.arguments().at(0).toULongLong(), int(reply.arguments().at(1).toUInt()), {}};
    // The rows are demarshalled with the ReminderRow types registered in the constructor.
    reply.arguments().at(2).value<QDBusArgument>() >> page.rows;
    return page;
}

// Writes the reply's message to err and returns the bad-input status for a refusal, or 1 for any
// other failure.
int CommandClient::fail(const ServiceReply &reply)
{
    m_err << QStringLiteral("AlarmClock: ") << reply.message << Qt::endl;
    return reply.status == ServiceReply::Status::Refused ? ClockCommandLine::badInputStatus : 1;
}

} // namespace zac
