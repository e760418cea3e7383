// The commands the running clock answers, whichever way they come: they change the alarm as OK
// in the Options window does, add reminders, refuse bad input without changing anything, and
// travel over the local socket as JSON.

#include "support/FakeClock.h"

#include "alarm/AlarmSettings.h"
#include "reminders/ReminderList.h"
#include "remote/ClockListing.h"
#include "remote/ClockService.h"
#include "remote/SocketCommands.h"

#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

const QDateTime start(QDate(2026, 12, 13), QTime(10, 0, 0));

struct Rig
{
    AlarmSettings alarm;
    ReminderList reminders;
    test::FakeClock clock{start};
    ClockService service{alarm, reminders, clock};
};

} // namespace

class ServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void setAlarmAsOkDoes()
    {
        Rig rig;
        const auto reply = rig.service.setAlarm(QStringLiteral("19:30"), {{"frequency", "Every Hour"},
                                                                          {"message", "Stretch"},
                                                                          {"action", "web"},
                                                                          {"target", "https://example.org/exercise"}});
        QVERIFY2(reply.ok(), qPrintable(reply.message));
        QCOMPARE(rig.alarm.alarmTime().text(), QStringLiteral("7:30:00 PM"));
        QCOMPARE(rig.alarm.pickedTime(), QTime(19, 30)); // the Options window's picker shows it
        QCOMPARE(rig.alarm.frequency(), QStringLiteral("Every Hour"));
        QCOMPARE(rig.alarm.alarmMessage(), QStringLiteral("Stretch"));
        QCOMPARE(rig.alarm.displayedMessage(), QStringLiteral("Stretch"));
        QCOMPARE(rig.alarm.action(), AlarmAction::Browser);
        QCOMPARE(rig.alarm.actionText(), QStringLiteral("Launch Browser To A Website"));
        QCOMPARE(rig.alarm.webAddress(), QStringLiteral("https://example.org/exercise"));

        // What is not given stays.
        QVERIFY(rig.service.setAlarm(QStringLiteral("6:00 AM"), {}).ok());
        QCOMPARE(rig.alarm.alarmTime().text(), QStringLiteral("6:00:00 AM"));
        QCOMPARE(rig.alarm.frequency(), QStringLiteral("Every Hour"));
        QCOMPARE(rig.alarm.action(), AlarmAction::Browser);

        const QVariantMap alarm = rig.service.alarm();
        QCOMPARE(alarm.value("time").toString(), QStringLiteral("06:00:00"));
        QCOMPARE(alarm.value("action").toString(), QStringLiteral("web"));
        QCOMPARE(alarm.value("target").toString(), QStringLiteral("https://example.org/exercise"));
        QCOMPARE(alarm.value("enabled").toBool(), true);
    }

    void programAction()
    {
        Rig rig;
        QVERIFY(
            rig.service.setAlarm("7:00", {{"action", "program"}, {"target", "\"/opt/my player/play\" --loud"}}).ok());
        QCOMPARE(rig.alarm.action(), AlarmAction::Program);
        QCOMPARE(rig.alarm.actionFile(), QStringLiteral("\"/opt/my player/play\" --loud"));
    }

    void refusedChangesNothing_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("why");
        QTest::newRow("bad time") << "7:75" << QVariantMap{{"message", "x"}} << "is not a time";
        QTest::newRow("unknown field") << "7:00" << QVariantMap{{"volume", 11}} << "Unknown alarm field";
        QTest::newRow("unknown action") << "7:00" << QVariantMap{{"action", "explode"}} << "Unknown action";
        QTest::newRow("action none") << "7:00" << QVariantMap{{"action", "none"}} << "Unknown action";
        QTest::newRow("file address") << "7:00" << QVariantMap{{"action", "web"}, {"target", "file:///etc/passwd"}}
                                      << "only http and https";
        QTest::newRow("local program as web")
            << "7:00" << QVariantMap{{"action", "web"}, {"target", "/usr/bin/xterm"}} << "only http and https";
        QTest::newRow("empty program") << "7:00" << QVariantMap{{"action", "program"}, {"target", ""}}
                                       << "needs a command";
        QTest::newRow("relative media") << "7:00" << QVariantMap{{"action", "media"}, {"target", "song.mp3"}}
                                        << "There is no media file";
        QTest::newRow("target without action")
            << "7:00" << QVariantMap{{"target", "https://example.org"}} << "A target goes with an action";
    }
    void refusedChangesNothing()
    {
        QFETCH(QString, time);
        QFETCH(QVariantMap, changes);
        QFETCH(QString, why);
        Rig rig;
        const QVariantMap before = rig.service.alarm();
        QSignalSpy changed(&rig.alarm, &AlarmSettings::alarmTimeChanged);
        const auto reply = rig.service.setAlarm(time, changes);
        QCOMPARE(reply.status, ServiceReply::Status::Refused);
        QVERIFY2(reply.message.contains(why), qPrintable(reply.message));
        QCOMPARE(rig.service.alarm(), before);
        QCOMPARE(changed.size(), 0);
    }

    void mediaWithFullPath()
    {
        QTemporaryDir dir;
        QFile song(dir.filePath("song.wav"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        Rig rig;
        QVERIFY(rig.service.setAlarm("7:00", {{"action", "media"}, {"target", song.fileName()}}).ok());
        QCOMPARE(rig.alarm.soundFile(), song.fileName());
        QCOMPARE(rig.alarm.actionFile(), song.fileName()); // what the Action page's file box shows
        QCOMPARE(rig.alarm.action(), AlarmAction::Media);
    }

    void addReminder()
    {
        Rig rig;
        QSignalSpy added(&rig.service, &ClockService::reminderAdded);
        QVERIFY(rig.service.addReminder("+10m", "Tea\nis ready").ok());
        QVERIFY(rig.service.addReminder("2026-12-24T19:30:00", "Presents|wrapped").ok());
        QCOMPARE(added.size(), 2);
        QCOMPARE(rig.reminders.reminders(), (QList<Reminder>{{"10:10:00 AM", "12/13/2026", "Tea is ready"},
                                                             {"7:30:00 PM", "12/24/2026", "Presents|wrapped"}}));

        const auto past = rig.service.addReminder("2026-12-01T09:00", "Old");
        QCOMPARE(past.status, ServiceReply::Status::Refused);
        QCOMPARE(rig.reminders.count(), 2);
        QCOMPARE(rig.service.reminderCount(), 2);

        rig.clock.advance(3600);
        const QVariantList listed = rig.service.reminders();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[0].toMap().value("due").toString(), QStringLiteral("2026-12-13T10:10:00"));
        QCOMPARE(listed[0].toMap().value("past").toBool(), true);
        QCOMPARE(listed[1].toMap().value("past").toBool(), false);
        QCOMPARE(listed[1].toMap().value("note").toString(), QStringLiteral("Presents|wrapped"));
    }

    // The local socket's way: a call and its answer as JSON, the same commands and refusals.
    void overTheSocket()
    {
        Rig rig;
        const auto round = [&](const QString &method, const QVariantList &arguments) {
            const auto call = SocketCommands::decodeCall(SocketCommands::encodeCall({method, arguments}));
            return SocketCommands::decodeReply(
                SocketCommands::encodeReply(rig.service.dispatch(call.method, call.arguments)));
        };
        QVERIFY(round("SetAlarm", {"8:15", QVariantMap{{"message", "Bus"}}}).ok());
        QCOMPARE(rig.alarm.alarmTime().text(), QStringLiteral("8:15:00 AM"));
        QVERIFY(round("SetAlarmEnabled", {false}).ok());
        QCOMPARE(rig.alarm.alarmEnabled(), false);
        QVERIFY(round("AddReminder", {"+1h", "Call back"}).ok());
        QCOMPARE(rig.reminders.count(), 1);

        const auto alarm = round("GetAlarm", {});
        QCOMPARE(alarm.value.toMap().value("message").toString(), QStringLiteral("Bus"));
        const auto reminders = round("GetReminders", {});
        QCOMPARE(reminders.value.toList().size(), 1);

        const auto refused = round("SetAlarm", {"8:15", QVariantMap{{"action", "web"}, {"target", "ftp://x"}}});
        QCOMPARE(refused.status, ServiceReply::Status::Refused);
        QVERIFY(refused.message.contains("only http and https"));
        QCOMPARE(round("SetAlarmEnabled", {"yes"}).status, ServiceReply::Status::Refused);
        QCOMPARE(round("Format", {}).status, ServiceReply::Status::Refused);
        QCOMPARE(SocketCommands::decodeReply({}).status, ServiceReply::Status::Failed);

        QSignalSpy shown(&rig.service, &ClockService::showRequested);
        QVERIFY(round("Show", {}).ok());
        QCOMPARE(shown.size(), 1);
    }

    void listing()
    {
        Rig rig;
        QVERIFY(rig.service.setAlarm("7:30 PM", {{"message", "Wake"}}).ok());
        QVERIFY(rig.service.addReminder("2026-12-24 19:30", "Presents").ok());
        const QString text = ClockListing::text(rig.service.alarm(), rig.service.reminders());
        QVERIFY2(text.contains("Alarm:     7:30:00 PM (on)\n"), qPrintable(text));
        QVERIFY(text.contains("Message:   Wake\n"));
        QVERIFY(text.contains("  24/12/2026 7:30:00 PM   Presents\n"));

        const QJsonDocument json =
            QJsonDocument::fromJson(ClockListing::json(rig.service.alarm(), rig.service.reminders()));
        QCOMPARE(json["alarm"]["time"].toString(), QStringLiteral("19:30:00"));
        QCOMPARE(json["alarm"]["enabled"].toBool(), true);
        QCOMPARE(json["reminders"][0]["due"].toString(), QStringLiteral("2026-12-24T19:30:00"));
        QCOMPARE(json["reminders"][0]["note"].toString(), QStringLiteral("Presents"));

        AlarmSettings empty;
        QVERIFY(ClockListing::text(ClockService(empty, rig.reminders, rig.clock).alarm(), {})
                    .contains("Alarm:     not set (on)"));
    }
};

QTEST_GUILESS_MAIN(ServiceTest)
#include "tst_service.moc"
