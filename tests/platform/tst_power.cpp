/*
 * Checks how LinuxPower turns one power-off request into an outcome. It asks the login service on
 * the given bus, then either stops there (Accepted, Refused) or runs the fallback program, which
 * it reports as FellBack or FallbackFailed. A FakeLoginService starts one dbus-daemon for the
 * whole run. Each test registers the service or leaves it out, builds a LinuxPower through
 * makePower, and waits for the outcome to leave Pending. The fallback here is the argument
 * recorder, so a record file shows that the fallback ran and with which arguments.
 */
#include <QDBusConnection>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ArgRecord.h"
#include "platform/linux/LinuxPower.h"
#include "support/FakeLoginService.h"

using namespace zac;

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

    QTemporaryDir m_dir;
    std::unique_ptr<FakeLoginService> m_login;
    QString m_out;
    // Counts the tests so that each gets its own record file (fallback-1, fallback-2, ...). A file
    // left by an earlier test can then never satisfy the checks of a later one.
    int m_round = 0;
};

void LinuxPowerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_login = std::make_unique<FakeLoginService>();
    if (!m_login->startBus())
        QFAIL("dbus-daemon is not installed: scripts/setup.sh --test installs it");
}

void LinuxPowerTest::cleanupTestCase()
{
    m_login.reset();
}

void LinuxPowerTest::init()
{
    // Runs before each test, so the first test writes to fallback-1.
    m_out = m_dir.filePath(QStringLiteral("fallback-%1").arg(++m_round));
}

void LinuxPowerTest::cleanup()
{
    // The bus lives across tests, so the service is removed and the client connection dropped
    // here. Each test then starts with no login service and a fresh connection.
    m_login->unregisterService();
    FakeLoginService::disconnectClient();
}

std::unique_ptr<LinuxPower> LinuxPowerTest::makePower(const QDBusConnection &bus)
{
    // The recorder takes m_out as the file to write and records the remaining arguments, so a test
    // expects just "poweroff" in the record.
    return std::make_unique<LinuxPower>(bus, QStringLiteral(ZAC_ARGRECORDER),
                                        QStringList{m_out, QStringLiteral("poweroff")});
}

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

    FakeLoginService &manager = *m_login;
    // The fake keeps its call log and error setting from the previous row, so both are reset
    // before the service goes on the bus.
    manager.calls.clear();
    manager.errorName = errorName;
    QVERIFY(manager.registerService());

    auto power = makePower(m_login->clientConnection());
    QSignalSpy outcomes(power.get(), &LinuxPower::outcomeChanged);
    power->requestPowerOff();
    QCOMPARE(power->outcome(), LinuxPower::Outcome::Pending); // the request does not wait for the answer
    QCOMPARE(waitForOutcome(*power), outcome);

    QCOMPARE(manager.calls.size(), 1);
    // The call must let the service ask the user for authorization rather than refuse outright.
    QCOMPARE(manager.calls[0].interactive, true);
    QCOMPARE(manager.calls[0].authorizationAllowed, true);
    QCOMPARE(manager.calls[0].path, QStringLiteral("/org/freedesktop/login1"));
    // Exactly two changes are announced for one request, the last being the move to the final
    // outcome.
    QCOMPARE(outcomes.size(), 2);

    if (outcome == LinuxPower::Outcome::FellBack) {
        // The recorder runs as a separate process, so its file can appear some time after the
        // outcome is set.
        QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000));
        QCOMPARE(readArgRecord(m_out)->arguments, QStringList{QStringLiteral("poweroff")});
    } else {
        QVERIFY(!QFile::exists(m_out)); // the fallback starts in the same step that sets the outcome
    }
}

void LinuxPowerTest::noLoginServiceStartsTheFallback()
{
    // No service is registered at this point, so the call to the login service fails and the
    // fallback runs.
    auto power = makePower(m_login->clientConnection());
    power->requestPowerOff();
    QCOMPARE(waitForOutcome(*power), LinuxPower::Outcome::FellBack);
    QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000));
    const auto record = readArgRecord(m_out);
    QVERIFY(record);
    QCOMPARE(record->arguments, QStringList{QStringLiteral("poweroff")});
}

void LinuxPowerTest::noBusStartsTheFallback()
{
    // An address that cannot be reached yields a disconnected connection. The request must then
    // fall back rather than stay Pending.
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
    // A fallback program that does not exist cannot start. With no service registered, the request
    // reaches it and ends as FallbackFailed.
    LinuxPower power(m_login->clientConnection(), QStringLiteral("/nonexistent/zac-no-systemctl"),
                     {QStringLiteral("poweroff")});
    power.requestPowerOff();
    QCOMPARE(waitForOutcome(power), LinuxPower::Outcome::FallbackFailed);
}

QTEST_GUILESS_MAIN(LinuxPowerTest)
#include "tst_power.moc"
