// The wake helper (zac-wake) as the system bus starts it: the test's build of it, which writes a
// stand-in for the real-time clock's wakealarm (a pipe here, so every write is seen in order), on a
// system bus of the test's own with the helper's real bus policy and a stand-in polkit.
#include "platform/wake/WakeRequest.h"
#include "support/FakePolkit.h"
#include "support/SystemTestBus.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zac;

namespace {

// Every call goes through the connection registered under this name, so its unique name
// (baseService) is the caller that polkit should be asked about.
const QString clientName = QStringLiteral("wake-test-client");

// The interface defaults to the helper's own. The bus-policy test overrides it to reach interfaces
// that the policy must block.
QDBusMessage wakeCall(const QString &method, const QVariantList &arguments,
                      const QString &interface = QLatin1String(wake::interfaceName))
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(wake::serviceName),
                                                       QLatin1String(wake::objectPath), interface, method);
    call.setArguments(arguments);
    return call;
}

// Seconds since the epoch, the unit SetWakeTime is given (as an unsigned 64-bit value).
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// Lets the polkit answer be used as a column of the refusal table.
Q_DECLARE_METATYPE(FakePolkit::Answer)

class WakeHelperTest : public QObject
{
    Q_OBJECT

    SystemTestBus m_bus;
    FakePolkit m_polkit;
    int m_rtc = -1; // the reading end of the stand-in wakealarm

    // Everything the helper wrote to the stand-in since the last look.
    QByteArray written() const
    {
        QByteArray all;
        char buffer[256];
        ssize_t n;
        // The FIFO is non-blocking: read returns -1 (EAGAIN) when it is empty and a writer is
        // attached, or 0 when no writer is attached. Both end the loop, so only what is already
        // queued is returned and the test never blocks.
        while ((n = ::read(m_rtc, buffer, sizeof buffer)) > 0) {
            all.append(buffer, n);
        }
        return all;
    }

    // Calls and waits with the event loop running: the stand-in polkit the helper asks lives here.
    QDBusMessage call(const QDBusMessage &message)
    {
        // Replies are awaited through qWaitFor, not a blocking call, because this thread's event
        // loop must keep running to answer the helper's polkit check. A blocking call would stall
        // until the 20 s timeout. The outer wait is 30 s, longer than the call's own timeout.
        const QDBusPendingCall pending = m_bus.connect(clientName).asyncCall(message, 20000);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 30000)) {
            // A timeout returns an invalid message, which fails the type comparisons in the tests.
            return {};
        }
        return pending.reply();
    }

private slots:
    void initTestCase()
    {
        const QString rtc = QStringLiteral(ZAC_TEST_WAKE_ALARM_FILE);
        QDir().mkpath(QFileInfo(rtc).path());
        // An earlier file would make mkfifo fail with EEXIST, so it is removed first.
        QFile::remove(rtc);
        QCOMPARE(::mkfifo(rtc.toLocal8Bit().constData(), 0600), 0);
        // The read end is opened non-blocking, so open does not wait for a writer. It stays open
        // for the whole test case, so the helper always finds a reader when it opens the pipe to
        // write.
        m_rtc = ::open(rtc.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(m_rtc >= 0);
        // The service directory lets the bus start the helper on its first call, using the
        // helper's real bus policy.
        if (!m_bus.start(QStringLiteral(ZAC_TEST_WAKE_SERVICE_DIR)))
            QFAIL("dbus-daemon is not installed or refused the helper's bus policy: scripts/setup.sh --test");
        QVERIFY(m_polkit.registerOn(m_bus.address()));
        // The client connection is made once here, and every test reuses it by name.
        QVERIFY(m_bus.connect(clientName).isConnected());
    }

    void cleanupTestCase()
    {
        // The connection is dropped before the pipe is closed and removed.
        SystemTestBus::disconnect(clientName);
        ::close(m_rtc);
        QFile::remove(QStringLiteral(ZAC_TEST_WAKE_ALARM_FILE));
    }

    void init()
    {
        // Each test starts from an allowing polkit with no recorded checks.
        m_polkit.answer = FakePolkit::Answer::Allow;
        m_polkit.checks.clear();
        // Drains whatever earlier tests left in the pipe, so each test sees only its own writes.
        written();
    }

    // The bus starts the helper; polkit is asked about the caller itself; the clock is cleared,
    // then given the moment.
    void allowedCallerSetsAndClears()
    {
        // An hour ahead, well inside the accepted range of after now and at most a year ahead.
        const qint64 moment = now() + 3600;
        const QDBusMessage set =
            call(wakeCall(QStringLiteral("SetWakeTime"), {QVariant::fromValue(qulonglong(moment))}));
        QVERIFY2(set.type() == QDBusMessage::ReplyMessage, qPrintable(set.errorMessage()));
        // The helper writes "0\n" to clear the alarm before writing the moment. For a moment of
        // 5000 the pipe would receive "0\n5000\n".
        QCOMPARE(written(), QByteArray("0\n") + QByteArray::number(moment) + '\n');
        QCOMPARE(m_polkit.checks.size(), 1);
        QCOMPARE(m_polkit.checks.first().subjectKind, QStringLiteral("system-bus-name"));
        QCOMPARE(m_polkit.checks.first().subjectName, m_bus.connect(clientName).baseService());
        // The check names the set-wake-time action, for both setting and clearing.
        QCOMPARE(m_polkit.checks.first().actionId, QStringLiteral("org.zorvane.alarmclock.set-wake-time"));

        const QDBusMessage clear = call(wakeCall(QStringLiteral("ClearWakeTime"), {}));
        QVERIFY2(clear.type() == QDBusMessage::ReplyMessage, qPrintable(clear.errorMessage()));
        // Clearing writes only the "0\n" reset.
        QCOMPARE(written(), QByteArray("0\n"));
        QCOMPARE(m_polkit.checks.size(), 2);
        QCOMPARE(m_polkit.checks.last().subjectName, m_bus.connect(clientName).baseService());

        // A year ahead is still taken.
        const qint64 yearAhead = now() + 365LL * 24 * 3600;
        QCOMPARE(call(wakeCall(QStringLiteral("SetWakeTime"), {QVariant::fromValue(qulonglong(yearAhead))})).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(written(), QByteArray("0\n") + QByteArray::number(yearAhead) + '\n');
    }

    void refusedCallsChangeNothing_data()
    {
        QTest::addColumn<FakePolkit::Answer>("polkit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("asksPolkit");

        // Argument errors come back as InvalidArgs, and polkit refusals or silence as
        // AccessDenied.
        const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
        const QString denied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
        const auto at = [](qint64 seconds) { return QVariantList{QVariant::fromValue(qulonglong(seconds))}; };
        QTest::newRow("refused caller sets")
            << FakePolkit::Answer::Refuse << "SetWakeTime" << at(now() + 3600) << denied << "Not authorized" << true;
        QTest::newRow("refused caller clears")
            << FakePolkit::Answer::Refuse << "ClearWakeTime" << QVariantList() << denied << "Not authorized" << true;
        // Polkit that gives no answer is treated as a denial, with its own message.
        QTest::newRow("polkit not there") << FakePolkit::Answer::Silent << "SetWakeTime" << at(now() + 3600) << denied
                                          << "polkit could not be asked" << true;
        QTest::newRow("in the past") << FakePolkit::Answer::Allow << "SetWakeTime" << at(now() - 60) << invalid
                                     << "is not after now" << false;
        QTest::newRow("zero") << FakePolkit::Answer::Allow << "SetWakeTime" << at(0) << invalid << "is not after now"
                              << false;
        QTest::newRow("beyond a year") << FakePolkit::Answer::Allow << "SetWakeTime" << at(now() + 367LL * 24 * 3600)
                                       << invalid << "more than a year" << false;
        // The largest 64-bit value is rejected by the range check ("more than a year"), not
        // accepted by wrapping around.
        QTest::newRow("largest number") << FakePolkit::Answer::Allow << "SetWakeTime"
                                        << QVariantList{QVariant::fromValue(~qulonglong(0))} << invalid
                                        << "more than a year" << false;
        // A signed 64-bit value has D-Bus signature x, not t, so the call is refused for its
        // argument type even though the number itself is in range.
        QTest::newRow("signed number") << FakePolkit::Answer::Allow << "SetWakeTime"
                                       << QVariantList{QVariant::fromValue(qlonglong(now() + 3600))} << invalid
                                       << "type t" << false;
        QTest::newRow("text") << FakePolkit::Answer::Allow << "SetWakeTime"
                              << QVariantList{QStringLiteral("/etc/passwd")} << invalid << "type t" << false;
        QTest::newRow("two numbers") << FakePolkit::Answer::Allow << "SetWakeTime"
                                     << QVariantList{QVariant::fromValue(qulonglong(now() + 3600)),
                                                     QVariant::fromValue(qulonglong(1))}
                                     << invalid << "type t" << false;
        QTest::newRow("nothing") << FakePolkit::Answer::Allow << "SetWakeTime" << QVariantList() << invalid << "type t"
                                 << false;
        QTest::newRow("clear with an argument") << FakePolkit::Answer::Allow << "ClearWakeTime" << at(now() + 3600)
                                                << invalid << "takes no arguments" << false;
    }

    void refusedCallsChangeNothing()
    {
        QFETCH(FakePolkit::Answer, polkit);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, says);
        QFETCH(bool, asksPolkit);
        m_polkit.answer = polkit;
        const QDBusMessage reply = call(wakeCall(method, arguments));
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), error);
        QVERIFY2(reply.errorMessage().contains(says), qPrintable(reply.errorMessage()));
        // No refused call may write anything, not even the "0\n" reset.
        QCOMPARE(written(), QByteArray());
        QCOMPARE(m_polkit.checks.size(), asksPolkit ? 1 : 0);
    }

    // The bus itself lets nobody reach anything else of the helper: other members, other
    // interfaces, its name.
    void busLetsOnlyTheTwoMethodsThrough_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        // A method on the helper's interface other than the two it exposes.
        QTest::newRow("other member") << QString::fromLatin1(wake::interfaceName) << "SetWakeAlarm";
        QTest::newRow("introspection") << "org.freedesktop.DBus.Introspectable"
                                       << "Introspect";
        QTest::newRow("properties") << "org.freedesktop.DBus.Properties"
                                    << "GetAll";
        // The right method name, but on an interface the policy does not allow.
        QTest::newRow("other interface") << "org.zorvane.AlarmClock1"
                                         << "SetWakeTime";
    }

    void busLetsOnlyTheTwoMethodsThrough()
    {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        const QDBusMessage reply = call(wakeCall(method, {}, interface));
        // dbus-daemon rejects all four rows under its policy, so the helper is never reached:
        // nothing is written and polkit is never asked.
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        QCOMPARE(written(), QByteArray());
        QCOMPARE(m_polkit.checks.size(), 0);
    }

    // The installed helper writes the kernel's file, fixed when it was built.
    void installedHelperWritesTheKernelsFile()
    {
        // Reads the installed binary, not the test build that writes to the pipe.
        QFile helper(QStringLiteral(ZAC_APP_DIR "/zac-wake"));
        QVERIFY(helper.open(QIODevice::ReadOnly));
        const QByteArray program = helper.readAll();
        // The path is kept as the program's text (UTF-16).
        const auto text = [](const QString &path) {
            // The raw UTF-16 bytes of the path, two per character: "/sys" becomes 8 bytes.
            return QByteArray(reinterpret_cast<const char *>(path.utf16()), path.size() * 2);
        };
        QVERIFY(program.contains(text(QStringLiteral("/sys/class/rtc/rtc0/wakealarm"))));
        // The installed binary must not contain the test path, so it cannot be pointed at that
        // file.
        QVERIFY(!program.contains(text(QStringLiteral(ZAC_TEST_WAKE_ALARM_FILE))));
        // It links no windowing library.
        QVERIFY(!program.contains("libQt6Gui"));
        QVERIFY(!program.contains("libQt6Widgets"));
    }
};

QTEST_GUILESS_MAIN(WakeHelperTest)
#include "tst_wakehelper.moc"
