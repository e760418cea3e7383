/*
 * Exercises LinuxPower against a private dbus-daemon started once in initTestCase, whose address
 * is read from the daemon's first output line. Each test opens named connections ("login-service"
 * for the fake logind, "power-client" for LinuxPower), and cleanup drops them so the next test
 * starts fresh. FakeLoginManager, exported at the logind path, records every PowerOff call and
 * answers with a chosen error or a plain reply. The fallback program is the argument recorder,
 * writing into a file that init names anew for each test or data row, so a test proves the
 * fallback ran by finding that file.
 */
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ArgRecord.h"
#include "platform/linux/LinuxPower.h"

using namespace zac;

namespace {

// Stands in for logind's manager object: records PowerOff calls and answers as told.
class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // One PowerOff message as the fake saw it: its argument, the message's
    // interactive-authorization flag, and the object path it was sent to.
    struct Call
    {
        bool interactive;
        bool authorizationAllowed;
        QString path;
    };

    QList<Call> calls;
    QString errorName; // empty: accept the request

public slots:
    // Exported by ExportAllSlots under its own name; with errorName set it replies with that
    // error, otherwise QtDBus sends the empty success reply when the slot returns.
    void PowerOff(bool interactive)
    {
        // message() is only meaningful inside a slot invoked from the bus, so the flags are
        // captured here.
        calls.append({interactive, message().isInteractiveAuthorizationAllowed(), message().path()});
        if (!errorName.isEmpty())
            sendErrorReply(errorName, QStringLiteral("refused by the test"));
    }
};

} // namespace

// Runs LinuxPower against a private message bus of its own (a dbus-daemon started here), with a
// stand-in login service on it or none, and the argument recorder as the fallback program: no
// request ever reaches the real system.
class LinuxPowerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void answersOfTheLoginService_data();
    void answersOfTheLoginService();
    void noLoginServiceStartsTheFallback();
    void noBusStartsTheFallback();
    void failingFallbackIsReported();

private:
    std::unique_ptr<LinuxPower> makePower(const QDBusConnection &bus);
    static LinuxPower::Outcome waitForOutcome(LinuxPower &power);

    // Holds bus.conf and every round's fallback file; all of it goes away with the test object.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_out;
    int m_round = 0;
};

void LinuxPowerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The bus allows everything and activates nothing, so a missing service is answered at once.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // A daemon that cannot be started skips the whole case rather than failing it.
    if (!m_daemon.waitForStarted(5000))
        QSKIP("dbus-daemon is not installed");
    // --print-address writes the bus address as the first line on stdout; --nofork keeps the
    // daemon a child, so cleanupTestCase can stop it.
    QVERIFY(QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 10000));
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void LinuxPowerTest::cleanupTestCase()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
}

void LinuxPowerTest::init()
{
    // init also runs before each data row, so no row can find a file left by an earlier one.
    m_out = m_dir.filePath(QStringLiteral("fallback-%1").arg(++m_round));
}

void LinuxPowerTest::cleanup()
{
    // connectToBus with a known name returns the existing connection, so both must be dropped;
    // closing login-service also releases org.freedesktop.login1 even when a failed check skipped
    // the unregisterService call.
    QDBusConnection::disconnectFromBus(QStringLiteral("login-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("power-client"));
}

std::unique_ptr<LinuxPower> LinuxPowerTest::makePower(const QDBusConnection &bus)
{
    // With ZAC_ARGRECORDER_OUT unset, the recorder takes m_out as its output file and records only
    // "poweroff".
    return std::make_unique<LinuxPower>(bus, QStringLiteral(ZAC_ARGRECORDER),
                                        QStringList{m_out, QStringLiteral("poweroff")});
}

// qWaitFor keeps the event loop running, so the D-Bus reply and the fallback start can be
// delivered while waiting up to 30 s.
LinuxPower::Outcome LinuxPowerTest::waitForOutcome(LinuxPower &power)
{
    // On a timeout the outcome is still Pending, which the caller's comparison reports.
    [[maybe_unused]] const bool answered =
        QTest::qWaitFor([&] { return power.outcome() != LinuxPower::Outcome::Pending; }, 30000);
    return power.outcome();
}

void LinuxPowerTest::answersOfTheLoginService_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<LinuxPower::Outcome>("outcome");
    // An empty error name makes the fake send a normal reply.
    QTest::newRow("accepted") << QString() << LinuxPower::Outcome::Accepted;
    // The user said no, or policy forbids it: asking again through systemctl would only repeat that.
    QTest::newRow("access denied") << QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")
                                   << LinuxPower::Outcome::Refused;
    QTest::newRow("authorization needed")
        << QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")
        << LinuxPower::Outcome::Refused;
    QTest::newRow("blocked by an inhibitor")
        << QStringLiteral("org.freedesktop.login1.OperationInProgress") << LinuxPower::Outcome::Refused;
    // A login service without this method cannot do it at all.
    QTest::newRow("method unknown") << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")
                                    << LinuxPower::Outcome::FellBack;
}

void LinuxPowerTest::answersOfTheLoginService()
{
    QFETCH(QString, errorName);
    QFETCH(LinuxPower::Outcome, outcome);

    // The fake gets its own connection, so the call travels through the daemon like a real one.
    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("login-service"));
    QVERIFY(service.isConnected());
    FakeLoginManager manager;
    manager.errorName = errorName;
    QVERIFY(
        service.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.login1")));

    auto power = makePower(QDBusConnection::connectToBus(m_address, QStringLiteral("power-client")));
    // Across the request and its answer exactly two changes are expected, checked once the outcome
    // is final.
    QSignalSpy outcomes(power.get(), &LinuxPower::outcomeChanged);
    power->requestPowerOff();
    QCOMPARE(power->outcome(), LinuxPower::Outcome::Pending); // the request does not wait for the answer
    QCOMPARE(waitForOutcome(*power), outcome);

    // Exactly one call, asking for interactive authorization, sent to the logind object path.
    QCOMPARE(manager.calls.size(), 1);
    QCOMPARE(manager.calls[0].interactive, true);
    QCOMPARE(manager.calls[0].authorizationAllowed, true);
    QCOMPARE(manager.calls[0].path, QStringLiteral("/org/freedesktop/login1"));
    QCOMPARE(outcomes.size(), 2);

    if (outcome == LinuxPower::Outcome::FellBack) {
        // The recorder is a separate process, so its file can appear after the outcome; poll up to
        // 15 s.
        QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000));
        QCOMPARE(readArgRecord(m_out)->arguments, QStringList{QStringLiteral("poweroff")});
    } else {
        QVERIFY(!QFile::exists(m_out)); // the fallback starts in the same step that sets the outcome
    }
    // Done last so the name is gone before the next row registers it again.
    service.unregisterService(QStringLiteral("org.freedesktop.login1"));
}

void LinuxPowerTest::noLoginServiceStartsTheFallback()
{
    // No connection registers org.freedesktop.login1 here, and the bus activates nothing, so the
    // call fails at once.
    auto power = makePower(QDBusConnection::connectToBus(m_address, QStringLiteral("power-client")));
    power->requestPowerOff();
    QCOMPARE(waitForOutcome(*power), LinuxPower::Outcome::FellBack);
    QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000));
    const auto record = readArgRecord(m_out);
    QVERIFY(record);
    QCOMPARE(record->arguments, QStringList{QStringLiteral("poweroff")});
}

void LinuxPowerTest::noBusStartsTheFallback()
{
    // Nothing listens at that path, so the connection never opens and LinuxPower has no bus at
    // all.
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/zac-bus"), QStringLiteral("power-client"));
    QVERIFY(!bus.isConnected());
    auto power = makePower(bus);
    power->requestPowerOff();
    QCOMPARE(waitForOutcome(*power), LinuxPower::Outcome::FellBack);
    QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000));
}

void LinuxPowerTest::failingFallbackIsReported()
{
    // No login service is on the bus, so the fallback is tried, and a program path that does not
    // exist cannot start.
    LinuxPower power(QDBusConnection::connectToBus(m_address, QStringLiteral("power-client")),
                     QStringLiteral("/nonexistent/zac-no-systemctl"), {QStringLiteral("poweroff")});
    power.requestPowerOff();
    QCOMPARE(waitForOutcome(power), LinuxPower::Outcome::FallbackFailed);
}

// A QCoreApplication suffices: nothing here needs a display.
QTEST_GUILESS_MAIN(LinuxPowerTest)
#include "LinuxPowerTest.moc"
