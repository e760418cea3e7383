// The real program on the desktop session's bus: the command line's exit statuses and messages,
// the clock started hidden in the tray when none runs, calls made with gdbus and Qt D-Bus, the
// signals as a listener sees them, and the local socket where no session bus runs.

#include "support/DesktopWindows.h"

#include "app/SingleInstance.h"
#include "remote/SocketCommands.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <optional>

namespace {

const QString service = QStringLiteral("org.zorvane.AlarmClock");
const QString path = QStringLiteral("/org/zorvane/AlarmClock");
const QString interface = QStringLiteral("org.zorvane.AlarmClock1");

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

QDBusMessage callClock(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // The wait keeps the test's event loop running.
    return QDBusConnection::sessionBus().call(message, QDBus::BlockWithGui, 20000);
}

} // namespace

// Records the clock's signals with the moment each arrived, on a bus connection and a thread of
// its own: whatever the test's main thread waits for (a command line to end, a call's answer),
// the listener reads each signal as it comes, so a late arrival is the clock's, never the test's.
class Listener : public QObject
{
    Q_OBJECT
public:
    struct Change
    {
        QVariantMap properties;
        qint64 atMs; // on the test's steady clock (Listener::nowMs)
    };

    Listener()
    {
        m_thread.setObjectName(QStringLiteral("bus listener"));
        moveToThread(&m_thread);
        m_thread.start();
    }
    ~Listener() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    // Subscribes on a connection made for the listener alone; its signals are delivered on the
    // listener's thread.
    bool subscribe()
    {
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zac-test-listener"));
        return m_bus.isConnected() &&
               m_bus.connect(service, path, interface, QStringLiteral("AlarmRang"), this, SLOT(onAlarmRang(QString))) &&
               m_bus.connect(service, path, interface, QStringLiteral("ReminderDue"), this,
                             SLOT(onReminderDue(QString))) &&
               m_bus.connect(service, path, interface, QStringLiteral("Snoozed"), this, SLOT(onSnoozed(QString))) &&
               m_bus.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                             QStringLiteral("PropertiesChanged"), this,
                             SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    }
    void unsubscribe() { QDBusConnection::disconnectFromBus(QStringLiteral("zac-test-listener")); }

    static qint64 nowMs()
    {
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    }

    QStringList rang() const { return locked(m_rang); }
    QStringList due() const { return locked(m_due); }
    QStringList snoozed() const { return locked(m_snoozed); }
    QList<Change> changes() const { return locked(m_changes); }
    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_rang.clear();
        m_due.clear();
        m_snoozed.clear();
        m_changes.clear();
    }

public slots:
    void onAlarmRang(const QString &message) { record(m_rang, message); }
    void onReminderDue(const QString &note) { record(m_due, note); }
    void onSnoozed(const QString &until) { record(m_snoozed, until); }
    void onPropertiesChanged(const QString &, const QVariantMap &properties, const QStringList &)
    {
        record(m_changes, Change{properties, nowMs()});
    }

private:
    template <typename T> T locked(const T &value) const
    {
        const QMutexLocker lock(&m_mutex);
        return value;
    }
    template <typename T, typename V> void record(T &list, const V &value)
    {
        const QMutexLocker lock(&m_mutex);
        list << value;
    }

    QThread m_thread;
    QDBusConnection m_bus{QString()};
    mutable QMutex m_mutex;
    QStringList m_rang;
    QStringList m_due;
    QStringList m_snoozed;
    QList<Change> m_changes;
};

class BusTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    Listener m_listener;

    Result cli(const QStringList &arguments, const QProcessEnvironment &env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), arguments);
        Result result;
        // A clock started for the command may take long under the sanitizers. The wait keeps
        // the test's event loop running.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 90000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    Result cli(const QStringList &arguments) { return cli(arguments, m_env); }

    bool clockOnBus() const { return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value(); }

    // The process behind the bus name, or 0.
    qint64 clockPid() const
    {
        const auto pid = QDBusConnection::sessionBus().interface()->servicePid(service);
        return pid.isValid() ? pid.value() : 0;
    }

    // Whether the clock shows its main window, in any face wider than the tray icon's window.
    bool mainWindowShown(qint64 pid)
    {
        const QList<quint32> shown = zac::test::windowsOf(pid, {}, true);
        return std::any_of(shown.begin(), shown.end(),
                           [](quint32 id) { return zac::test::windowInfo(id).geometry.width() >= 300; });
    }

    void endClock()
    {
        const qint64 pid = clockPid();
        cli({QStringLiteral("--quit")});
        if (!QTest::qWaitFor([&] { return !clockOnBus(); }, 20000) && pid > 0) {
            QProcess::execute(QStringLiteral("kill"), {QString::number(pid)}); // only the clock this test started
        }
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsEmpty("DISPLAY")) {
            QFAIL("Needs the desktop session: tests/desktop-session.sh ctest ...");
        }
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY2(!clockOnBus(), "Another clock owns the name on this bus");
        QVERIFY(m_home.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));

        QVERIFY(m_listener.subscribe());
    }

    void cleanupTestCase()
    {
        endClock();
        m_listener.unsubscribe();
    }

    // Help and version need no clock and no display.
    void helpWithoutDisplay()
    {
        QProcessEnvironment bare = m_env;
        bare.remove(QStringLiteral("DISPLAY"));
        bare.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const Result help = cli({QStringLiteral("--help")}, bare);
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("--remind <WHEN>")));
        const Result version = cli({QStringLiteral("--version")}, bare);
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("Zorvane Alarm Clock Version ")));
        QVERIFY(!clockOnBus());
    }

    void commandStartsTheClockInTheTray()
    {
        QVERIFY(!clockOnBus());
        const Result result =
            cli({QStringLiteral("--alarm"), QStringLiteral("7:30 PM"), QStringLiteral("--message"),
                 QStringLiteral("Wake, up"), QStringLiteral("--frequency"), QStringLiteral("every hour")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QVERIFY(clockOnBus());
        const qint64 pid = clockPid();
        QVERIFY(pid > 0);
        QVERIFY(!mainWindowShown(pid));
        QCOMPARE(cli({QStringLiteral("--show")}).status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(pid), 10000);
        QCOMPARE(cli({QStringLiteral("--hide")}).status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindowShown(pid), 10000);
        QCOMPARE(clockPid(), pid); // one clock all along
    }

    // Exit status, standard output and standard error of commands against the running clock, in
    // order: each row sees what the rows before it did.
    void commands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("list") << QStringList{"--list"} << 0 << "Alarm:     7:30:00 PM (on)\nRepeats:   Every Hour\n"
                              << "";
        QTest::newRow("bad time") << QStringList{"--alarm", "25:00"} << 2 << ""
                                  << "AlarmClock: \"25:00\" is not a time";
        QTest::newRow("file address") << QStringList{"--alarm", "7:00", "--web", "file:///etc/passwd"} << 2 << ""
                                      << "only http and https addresses are opened";
        QTest::newRow("unknown option") << QStringList{"--snoze"} << 2 << ""
                                        << "Unknown option 'snoze'";
        QTest::newRow("past reminder") << QStringList{"--remind", "2001-01-01 9:00", "Old"} << 2 << ""
                                       << "has already passed";
        QTest::newRow("nothing changed") << QStringList{"--list"} << 0 << "Message:   Wake, up\nReminders: none\n"
                                         << "";
        QTest::newRow("web alarm") << QStringList{"--alarm", "6:15", "--web", "https://example.org/news"} << 0 << ""
                                   << "";
        QTest::newRow("reminder") << QStringList{"--remind", "+2h", "Tea,", "then; biscuits"} << 0 << ""
                                  << "";
        QTest::newRow("off") << QStringList{"--alarm-off"} << 0 << ""
                             << "";
        QTest::newRow("json") << QStringList{"--list", "--json"} << 0 << "\"note\": \"Tea, then; biscuits\""
                              << "";
        QTest::newRow("listed") << QStringList{"--list"} << 0
                                << "Alarm:     6:15:00 AM (off)\nRepeats:   Every Hour\nAction:    Launch Browser To A "
                                   "Website: https://example.org/news\n"
                                << "";
    }
    void commands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Result result = cli(arguments);
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
        QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.contains(err), qPrintable(result.err));
        QCOMPARE(result.status, status);
    }

    void gdbusAndQtDBus()
    {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"), {"introspect", "--session", "--dest", service, "--object-path", path});
        QVERIFY(gdbus.waitForFinished(20000));
        const QString introspection = QString::fromUtf8(gdbus.readAllStandardOutput());
        QVERIFY(introspection.contains(QStringLiteral("interface org.zorvane.AlarmClock1")));
        QVERIFY(introspection.contains(QStringLiteral("SetAlarm(in  s time,")));
        QVERIFY(introspection.contains(QStringLiteral("readonly b AlarmEnabled = false;")));

        gdbus.start(QStringLiteral("gdbus"),
                    {"call", "--session", "--dest", service, "--object-path", path, "--method", interface + ".SetAlarm",
                     "8:00", "{'action': <'web'>, 'target': <'file:///etc/passwd'>}"});
        QVERIFY(gdbus.waitForFinished(20000));
        QCOMPARE(gdbus.exitCode(), 1);
        QVERIFY(gdbus.readAllStandardError().contains("org.freedesktop.DBus.Error.InvalidArgs"));

        gdbus.start(QStringLiteral("gdbus"),
                    {"call", "--session", "--dest", service, "--object-path", path, "--method", interface + ".SetAlarm",
                     "21:05:30", "{'message': <'Lights out'>, 'action': <'beep'>}"});
        QVERIFY(gdbus.waitForFinished(20000));
        QCOMPARE(gdbus.exitCode(), 0);

        const QDBusMessage alarm = callClock(QStringLiteral("GetAlarm"));
        QCOMPARE(alarm.type(), QDBusMessage::ReplyMessage);
        const QVariantMap values = qdbus_cast<QVariantMap>(alarm.arguments().constFirst());
        QCOMPARE(values.value("timeText").toString(), QStringLiteral("9:05:30 PM"));
        QCOMPARE(values.value("message").toString(), QStringLiteral("Lights out"));
        QCOMPARE(values.value("action").toString(), QStringLiteral("beep"));

        QDBusMessage get = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
        get << interface << QStringLiteral("ReminderCount");
        const QDBusMessage count = QDBusConnection::sessionBus().call(get);
        QCOMPARE(count.arguments().constFirst().value<QDBusVariant>().variant().toInt(), 1);

        const QDBusMessage refused = callClock(QStringLiteral("AddReminder"), {"whenever", "x"});
        QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

        // A value of another type is refused, never converted: 42 is no message, no web address.
        for (const QString &changes :
             {QStringLiteral("{'message': <42>}"), QStringLiteral("{'action': <'web'>, 'target': <42>}")}) {
            gdbus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", service, "--object-path", path,
                                                  "--method", interface + ".SetAlarm", "8:00", changes});
            QVERIFY(gdbus.waitForFinished(20000));
            QCOMPARE(gdbus.exitCode(), 1);
            QVERIFY2(gdbus.readAllStandardError().contains("org.freedesktop.DBus.Error.InvalidArgs"),
                     qPrintable(changes));
        }
        QCOMPARE(qdbus_cast<QVariantMap>(callClock(QStringLiteral("GetAlarm")).arguments().constFirst()),
                 values); // nothing changed
        // A note past the limit is refused; control characters in one that is taken never reach
        // the terminal.
        QCOMPARE(callClock(QStringLiteral("AddReminder"), {"+1d", QString(1001, QLatin1Char('n'))}).errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(callClock(QStringLiteral("AddReminder"), {"+1d", "Bell\x1b]0;title\x07\x1b[2J"}).type(),
                 QDBusMessage::ReplyMessage);
        const Result listed = cli({QStringLiteral("--list")});
        QVERIFY2(listed.out.contains(QStringLiteral("Bell ]0;title  [2J")), qPrintable(listed.out));
        QVERIFY(!listed.out.contains(QChar(0x1b)));
        QVERIFY(introspection.contains(QStringLiteral("readonly s ClockFormat = 'auto';")));
    }

    // Every change is announced within a second, and the signals of a ringing alarm and a falling
    // reminder reach a listener.
    void signalsReachAListener()
    {
        m_listener.clear();
        QCOMPARE(callClock(QStringLiteral("SetAlarmEnabled"), {true}).type(), QDBusMessage::ReplyMessage);
        const qint64 answeredMs = Listener::nowMs();
        // Announcements of the calls before may still be on their way: the one wanted comes too.
        const auto enabledAt = [this]() -> std::optional<qint64> {
            for (const Listener::Change &change : m_listener.changes()) {
                if (change.properties.value("AlarmEnabled") == QVariant(true)) {
                    return change.atMs;
                }
            }
            return std::nullopt;
        };
        QTest::qWaitFor([&] { return enabledAt().has_value(); }, 1500);
        const std::optional<qint64> at = enabledAt();
        QStringList seen;
        for (const Listener::Change &change : m_listener.changes()) {
            seen << QStringLiteral("%1 at %2 ms")
                        .arg(QStringList(change.properties.keys()).join(QLatin1Char(',')))
                        .arg(change.atMs - answeredMs);
        }
        QVERIFY2(at, qPrintable(QStringLiteral("No announcement of AlarmEnabled=true within 1.5 s; announced: [%1]")
                                    .arg(seen.join(QStringLiteral("; ")))));
        QVERIFY2(*at - answeredMs <= 1000, qPrintable(seen.join(QStringLiteral("; "))));
        qInfo("AlarmEnabled announced %lld ms after the call's answer", *at - answeredMs);

        // The real clock rings on the real time: a reminder and the alarm a few seconds ahead.
        QCOMPARE(callClock(QStringLiteral("AddReminder"), {"+3s", "Kettle"}).type(), QDBusMessage::ReplyMessage);
        const QString soon = QTime::currentTime().addSecs(4).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(callClock(QStringLiteral("SetAlarm"), {soon, QVariantMap{{"message", "Time's up"}}}).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.due(), QStringList{"Kettle"}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.rang(), QStringList{"Time's up"}, 20000);
    }

    // The ringing alarm answered from the terminal: snoozed, then stopped; with nothing ringing the
    // answers fail and say why.
    void snoozeAndStop()
    {
        cli({QStringLiteral("--stop")}); // the alarm of the test before may still ring
        const Result idle = cli({QStringLiteral("--snooze")});
        QCOMPARE(idle.status, 1);
        QVERIFY2(idle.err.contains(QStringLiteral("No alarm is ringing")), qPrintable(idle.err));

        m_listener.clear();
        const QString soon = QTime::currentTime().addSecs(3).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(
            cli({QStringLiteral("--alarm"), soon, QStringLiteral("--message"), QStringLiteral("Snooze me")}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.rang(), QStringList{"Snooze me"}, 20000);
        const QDateTime asked = QDateTime::currentDateTime();
        const Result snoozed = cli({QStringLiteral("--snooze"), QStringLiteral("5")});
        QCOMPARE(snoozed.err, QString());
        QCOMPARE(snoozed.status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.snoozed().size(), 1, 10000);
        const QDateTime until = QDateTime::fromString(m_listener.snoozed().first(), Qt::ISODate);
        QVERIFY2(qAbs(asked.secsTo(until) - 300) < 30, qPrintable(m_listener.snoozed().first()));

        // --list shows the snooze as the main window does; the JSON holds its moment.
        const Result list = cli({QStringLiteral("--list")});
        QVERIFY2(list.out.contains(QStringLiteral("Snoozed:   until ")), qPrintable(list.out));
        const Result json = cli({QStringLiteral("--list"), QStringLiteral("--json")});
        QVERIFY2(json.out.contains(QStringLiteral("\"snoozedUntil\": \"") + m_listener.snoozed().first() + "\""),
                 qPrintable(json.out));

        QCOMPARE(cli({QStringLiteral("--stop")}).status, 0);
        const Result again = cli({QStringLiteral("--stop")});
        QCOMPARE(again.status, 1);
        QVERIFY(again.err.contains(QStringLiteral("nothing to stop")));
    }

    // Where no session bus runs, the command line reaches the clock over its local socket, and a
    // clock it starts there takes commands the same way.
    void withoutSessionBus()
    {
        QProcessEnvironment noBus = m_env;
        noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        const Result list = cli({QStringLiteral("--list")}, noBus);
        QCOMPARE(list.status, 0);
        QVERIFY2(list.out.contains(QStringLiteral("Message:   Snooze me")), qPrintable(list.out));
        QCOMPARE(cli({QStringLiteral("--alarm"), QStringLiteral("99:00")}, noBus).status, 2);

        endClock();
        QVERIFY(!clockOnBus());
        const Result started =
            cli({QStringLiteral("--remind"), QStringLiteral("+1d"), QStringLiteral("Socket")}, noBus);
        QCOMPARE(started.err, QString());
        QCOMPARE(started.status, 0);
        QVERIFY(!clockOnBus());
        const Result json = cli({QStringLiteral("--list"), QStringLiteral("--json")}, noBus);
        QCOMPARE(json.status, 0);
        QVERIFY2(json.out.contains(QStringLiteral("\"note\": \"Socket\"")), qPrintable(json.out));
        // A command too long for the socket is refused with the reason, not left unanswered.
        const auto answer = zac::SingleInstance::sendCommand(
            m_home.filePath(QStringLiteral("config/Zorvane/Zorvane Alarm Clock")),
            zac::SocketCommands::encodeCall(
                {QStringLiteral("AddReminder"), {QStringLiteral("+1d"), QString(2 * 1024 * 1024, QLatin1Char('n'))}}),
            20000);
        QVERIFY(answer);
        const zac::ServiceReply refused = zac::SocketCommands::decodeReply(*answer);
        QCOMPARE(refused.status, zac::ServiceReply::Status::Refused);
        QVERIFY2(refused.message.contains(QStringLiteral("too long")), qPrintable(refused.message));
        QCOMPARE(cli({QStringLiteral("--quit")}, noBus).status, 0);
        // Ended: the next --quit finds no clock, and starts none.
        QTRY_COMPARE_WITH_TIMEOUT(cli({QStringLiteral("--quit")}, noBus).status, 0, 20000);
    }

    void quitEndsTheClock()
    {
        QCOMPARE(cli({QStringLiteral("--hide")}).status, 0);
        QVERIFY(clockOnBus());
        QCOMPARE(cli({QStringLiteral("--quit")}).status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!clockOnBus(), 20000);
        QCOMPARE(cli({QStringLiteral("--quit")}).status, 0);
        QVERIFY(!clockOnBus());
    }
};

QTEST_GUILESS_MAIN(BusTest)
#include "tst_bus.moc"
