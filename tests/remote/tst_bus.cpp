// The real program on the desktop session's bus: the command line's exit statuses and messages,
// the clock started hidden in the tray when none runs, calls made with gdbus and Qt D-Bus, the
// signals as a listener sees them, and the local socket where no session bus runs.

#include "support/DesktopWindows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 20000);
}

} // namespace

// Records the clock's signals.
class Listener : public QObject
{
    Q_OBJECT
public:
    QStringList rang;
    QStringList due;
    QStringList snoozed;
    QList<QVariantMap> changed;

public slots:
    void onAlarmRang(const QString &message) { rang << message; }
    void onReminderDue(const QString &note) { due << note; }
    void onSnoozed(const QString &until) { snoozed << until; }
    void onPropertiesChanged(const QString &, const QVariantMap &properties, const QStringList &)
    {
        changed << properties;
    }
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
        // A clock started for the command may take long under the sanitizers.
        if (!process.waitForFinished(90000)) {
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

        auto bus = QDBusConnection::sessionBus();
        QVERIFY(bus.connect(service, path, interface, QStringLiteral("AlarmRang"), &m_listener,
                            SLOT(onAlarmRang(QString))));
        QVERIFY(bus.connect(service, path, interface, QStringLiteral("ReminderDue"), &m_listener,
                            SLOT(onReminderDue(QString))));
        QVERIFY(
            bus.connect(service, path, interface, QStringLiteral("Snoozed"), &m_listener, SLOT(onSnoozed(QString))));
        QVERIFY(bus.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("PropertiesChanged"), &m_listener,
                            SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))));
    }

    void cleanupTestCase() { endClock(); }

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
                                << "Alarm:     6:15:00 AM (off)\nRepeats:   Every Hour\nAction:    web "
                                   "https://example.org/news\n"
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
    }

    void signalsReachAListener()
    {
        m_listener.changed.clear();
        QCOMPARE(callClock(QStringLiteral("SetAlarmEnabled"), {true}).type(), QDBusMessage::ReplyMessage);
        // Announcements of the calls before may still be on their way: the one wanted comes too. A
        // clock under the sanitizers on a busy machine may take as long as for the ringing below.
        const auto enabledAnnounced = [this] {
            return std::any_of(m_listener.changed.cbegin(), m_listener.changed.cend(),
                               [](const QVariantMap &c) { return c.value("AlarmEnabled") == QVariant(true); });
        };
        if (!QTest::qWaitFor(enabledAnnounced, 20000)) {
            QStringList seen;
            for (const QVariantMap &c : std::as_const(m_listener.changed)) {
                seen << QStringList(c.keys()).join(QLatin1Char(','));
            }
            QDBusMessage get = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
            get << interface << QStringLiteral("AlarmEnabled");
            const QDBusMessage now = QDBusConnection::sessionBus().call(get);
            const QString value = now.arguments().isEmpty()
                                      ? now.errorMessage()
                                      : now.arguments().constFirst().value<QDBusVariant>().variant().toString();
            const QString report = QStringLiteral("no announcement of AlarmEnabled=true in 20 s; the clock says %1; "
                                                  "announced: [%2]")
                                       .arg(value, seen.join(QStringLiteral("; ")));
            // Under the sanitizers on a loaded machine the announcement has been seen to lag until
            // the clock's next call (the property read above); it must come then at the latest.
            QVERIFY2(QTest::qWaitFor(enabledAnnounced, 10000), qPrintable(report));
            qWarning("Late: %s; it came after the next call", qPrintable(report));
        }

        // The real clock rings on the real time: a reminder and the alarm a few seconds ahead.
        QCOMPARE(callClock(QStringLiteral("AddReminder"), {"+3s", "Kettle"}).type(), QDBusMessage::ReplyMessage);
        const QString soon = QTime::currentTime().addSecs(4).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(callClock(QStringLiteral("SetAlarm"), {soon, QVariantMap{{"message", "Time's up"}}}).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.due, QStringList{"Kettle"}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.rang, QStringList{"Time's up"}, 20000);
    }

    // The ringing alarm answered from the terminal: snoozed, then stopped; with nothing ringing the
    // answers fail and say why.
    void snoozeAndStop()
    {
        cli({QStringLiteral("--stop")}); // the alarm of the test before may still ring
        const Result idle = cli({QStringLiteral("--snooze")});
        QCOMPARE(idle.status, 1);
        QVERIFY2(idle.err.contains(QStringLiteral("No alarm is ringing")), qPrintable(idle.err));

        m_listener.rang.clear();
        const QString soon = QTime::currentTime().addSecs(3).toString(QStringLiteral("HH:mm:ss"));
        QCOMPARE(
            cli({QStringLiteral("--alarm"), soon, QStringLiteral("--message"), QStringLiteral("Snooze me")}).status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.rang, QStringList{"Snooze me"}, 20000);
        const QDateTime asked = QDateTime::currentDateTime();
        const Result snoozed = cli({QStringLiteral("--snooze"), QStringLiteral("5")});
        QCOMPARE(snoozed.err, QString());
        QCOMPARE(snoozed.status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_listener.snoozed.size(), 1, 10000);
        const QDateTime until = QDateTime::fromString(m_listener.snoozed.first(), Qt::ISODate);
        QVERIFY2(qAbs(asked.secsTo(until) - 300) < 30, qPrintable(m_listener.snoozed.first()));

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
