// The commands the running clock answers, whichever way they come: they change the alarm as OK
// in the Options window does, add reminders, refuse bad input without changing anything, and
// travel over the local socket as JSON.

#include "support/FakeClock.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakeSounds.h"

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "alarm/Snooze.h"
#include "common/SecondTicker.h"
#include "common/ShownTime.h"
#include "registry/Preferences.h"
#include "reminders/ReminderList.h"
#include "remote/ClockListing.h"
#include "remote/ClockService.h"
#include "remote/SocketCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zac;

namespace {

// Fixed moment the fake clock starts from, at 10:00.
const QDateTime start(QDate(2026, 12, 13), QTime(10, 0, 0));

// Members are constructed in declaration order, so the settings, the reminder list and the clock
// already exist when the service is built from them. The service must stay declared last.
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
    // The C locale fixes the AM/PM texts and the date forms the assertions compare against.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void setAlarmAsOkDoes()
    {
        Rig rig;
        // The changes map field names to values. The action name "web" becomes
        // AlarmAction::Browser, and the target is stored as the web address.
        const auto reply = rig.service.setAlarm(QStringLiteral("19:30"), {{"frequency", "Every Hour"},
                                                                          {"message", "Stretch"},
                                                                          {"action", "web"},
                                                                          {"target", "https://example.org/exercise"}});
        QVERIFY2(reply.ok(), qPrintable(reply.message));
        // The time is stored as 12-hour text with seconds, and the picker time is set to match, as
        // the Options window would show it.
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

        // alarm() reports the time in 24-hour HH:mm:ss form and the action by its command name,
        // not by its display text.
        const QVariantMap alarm = rig.service.alarm();
        QCOMPARE(alarm.value("time").toString(), QStringLiteral("06:00:00"));
        QCOMPARE(alarm.value("action").toString(), QStringLiteral("web"));
        QCOMPARE(alarm.value("target").toString(), QStringLiteral("https://example.org/exercise"));
        QCOMPARE(alarm.value("enabled").toBool(), true);
    }

    void programAction()
    {
        Rig rig;
        // A program target is stored whole, with its quotes and arguments, as the action file.
        QVERIFY(
            rig.service.setAlarm("7:00", {{"action", "program"}, {"target", "\"/opt/my player/play\" --loud"}}).ok());
        QCOMPARE(rig.alarm.action(), AlarmAction::Program);
        QCOMPARE(rig.alarm.actionFile(), QStringLiteral("\"/opt/my player/play\" --loud"));
    }

    void refusedChangesNothing_data()
    {
        // Each row is a setAlarm call that must be refused. The "why" column is a fragment of the
        // refusal message.
        QTest::addColumn<QString>("time");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("why");
        // The message in this row must not be applied even though it is valid on its own, because
        // the time is bad.
        QTest::newRow("bad time") << "7:75" << QVariantMap{{"message", "x"}} << "is not a time";
        QTest::newRow("unknown field") << "7:00" << QVariantMap{{"volume", 11}} << "Unknown alarm field";
        QTest::newRow("unknown action") << "7:00" << QVariantMap{{"action", "explode"}} << "Unknown action";
        // "none" is not an action name the service accepts.
        QTest::newRow("action none") << "7:00" << QVariantMap{{"action", "none"}} << "Unknown action";
        QTest::newRow("file address") << "7:00" << QVariantMap{{"action", "web"}, {"target", "file:///etc/passwd"}}
                                      << "only http and https";
        QTest::newRow("local program as web")
            << "7:00" << QVariantMap{{"action", "web"}, {"target", "/usr/bin/xterm"}} << "only http and https";
        QTest::newRow("empty program") << "7:00" << QVariantMap{{"action", "program"}, {"target", ""}}
                                       << "needs a command";
        // A relative name with no such file is refused.
        QTest::newRow("relative media") << "7:00" << QVariantMap{{"action", "media"}, {"target", "song.mp3"}}
                                        << "There is no media file";
        // A target is accepted only when the same call also names an action.
        QTest::newRow("target without action")
            << "7:00" << QVariantMap{{"target", "https://example.org"}} << "A target goes with an action";
        // Values of another type are refused, never converted ("42", "http://42").
        QTest::newRow("number as message") << "7:00" << QVariantMap{{"message", 42}} << "takes a text";
        QTest::newRow("number as web address")
            << "7:00" << QVariantMap{{"action", "web"}, {"target", 42}} << "takes a text";
        QTest::newRow("flag as frequency") << "7:00" << QVariantMap{{"frequency", true}} << "takes a text";
        QTest::newRow("list as action") << "7:00" << QVariantMap{{"action", QStringList{"beep"}}} << "takes a text";
        // Texts past their limits.
        const QString longest(ClockService::maxTextLength, QLatin1Char('m'));
        QTest::newRow("message too long") << "7:00" << QVariantMap{{"message", longest + 'm'}} << "too long";
        QTest::newRow("frequency too long") << "7:00" << QVariantMap{{"frequency", longest + 'm'}} << "too long";
        // The address adds maxTargetLength characters to a prefix, so it is always longer than the
        // limit.
        QTest::newRow("address too long")
            << "7:00"
            << QVariantMap{{"action", "web"},
                           {"target", "https://example.org/" + QString(ClockService::maxTargetLength, 'a')}}
            << "too long";
        QTest::newRow("program too long")
            << "7:00" << QVariantMap{{"action", "program"}, {"target", QString(ClockService::maxTargetLength + 1, 'p')}}
            << "too long";
        // The padding puts the text past maxTimeLength. It is refused as too long, although the
        // time without the blanks is valid.
        QTest::newRow("time too long") << QString(ClockService::maxTimeLength, ' ') + "7:00" << QVariantMap{}
                                       << "too long";
    }
    void refusedChangesNothing()
    {
        QFETCH(QString, time);
        QFETCH(QVariantMap, changes);
        QFETCH(QString, why);
        Rig rig;
        // Snapshot before the call, plus a spy on the time signal. A refusal must leave the whole
        // alarm as it was and emit nothing, so every field is checked before any is applied.
        const QVariantMap before = rig.service.alarm();
        QSignalSpy changed(&rig.alarm, &AlarmSettings::alarmTimeChanged);
        const auto reply = rig.service.setAlarm(time, changes);
        QCOMPARE(reply.status, ServiceReply::Status::Refused);
        QVERIFY2(reply.message.contains(why), qPrintable(reply.message));
        QCOMPARE(rig.service.alarm(), before);
        QCOMPARE(changed.size(), 0);
    }

    // A message and a frequency arrive on one line, as the Options window's fields keep them: a
    // control character (ESC, a line break, a tab) is a blank; the longest texts are taken whole.
    void textsArriveOnOneLine()
    {
        Rig rig;
        const QString longest(ClockService::maxTextLength, QLatin1Char('m'));
        // Trace: ESC, the newline and the tab each become a blank, giving "Wake [2J up now". The
        // BEL in the frequency gives "Ev ery day".
        QVERIFY(rig.service.setAlarm("7:00", {{"message", "Wake\x1b[2J\nup\tnow"}, {"frequency", "Ev\aery day"}}).ok());
        QCOMPARE(rig.alarm.alarmMessage(), QStringLiteral("Wake [2J up now"));
        QCOMPARE(rig.alarm.displayedMessage(), QStringLiteral("Wake [2J up now"));
        QCOMPARE(rig.alarm.frequency(), QStringLiteral("Ev ery day"));
        // A text of exactly maxTextLength is kept whole, not shortened.
        QVERIFY(rig.service.setAlarm("7:00", {{"message", longest}}).ok());
        QCOMPARE(rig.alarm.alarmMessage(), longest);
    }

    void mediaWithFullPath()
    {
        QTemporaryDir dir;
        QFile song(dir.filePath("song.wav"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        Rig rig;
        // The absolute path of an existing file is accepted and stored both as the sound file and
        // as the action file.
        QVERIFY(rig.service.setAlarm("7:00", {{"action", "media"}, {"target", song.fileName()}}).ok());
        QCOMPARE(rig.alarm.soundFile(), song.fileName());
        QCOMPARE(rig.alarm.actionFile(), song.fileName()); // what the Action page's file box shows
        QCOMPARE(rig.alarm.action(), AlarmAction::Media);
    }

    void addReminder()
    {
        Rig rig;
        // reminderAdded is emitted once for each reminder accepted.
        QSignalSpy added(&rig.service, &ClockService::reminderAdded);
        QVERIFY(rig.service.addReminder("+10m", "Tea\nis ready").ok());
        // "+10m" from 10:00 gives 10:10:00 AM on the same day, and its newline becomes a blank.
        // The "|" in the second note is kept as it is.
        QVERIFY(rig.service.addReminder("2026-12-24T19:30:00", "Presents|wrapped").ok());
        QCOMPARE(added.size(), 2);
        // Reminders are stored as 12-hour time text, day/month/year date text and the note.
        QCOMPARE(rig.reminders.reminders(), (QList<Reminder>{{"10:10:00 AM", "13/12/2026", "Tea is ready"},
                                                             {"7:30:00 PM", "24/12/2026", "Presents|wrapped"}}));

        // A note on one line, control characters as blanks; one past the limit is refused.
        QVERIFY(rig.service.addReminder("+20m", "Bell\x1b]0;title\x07 rings").ok());
        QCOMPARE(rig.reminders.at(2).remindMessage, QStringLiteral("Bell ]0;title  rings"));
        // maxTextLength is accepted; one more character is refused. An over-long moment text is
        // refused too.
        QVERIFY(rig.service.addReminder("+30m", QString(ClockService::maxTextLength, 'n')).ok());
        const auto tooLong = rig.service.addReminder("+40m", QString(ClockService::maxTextLength + 1, 'n'));
        QCOMPARE(tooLong.status, ServiceReply::Status::Refused);
        QVERIFY2(tooLong.message.contains("too long"), qPrintable(tooLong.message));
        QCOMPARE(rig.service.addReminder(QString(ClockService::maxTimeLength + 1, '+'), "x").status,
                 ServiceReply::Status::Refused);
        QCOMPARE(rig.reminders.count(), 4);
        // The higher index is removed first, so the lower index still points at the right
        // reminder.
        rig.reminders.removeAt(3);
        rig.reminders.removeAt(2);

        const auto past = rig.service.addReminder("2026-12-01T09:00", "Old");
        QCOMPARE(past.status, ServiceReply::Status::Refused);
        QCOMPARE(rig.reminders.count(), 2);
        QCOMPARE(rig.service.reminderCount(), 2);

        // The clock moves to 11:00. The 10:10 reminder is now past; the later one is not.
        rig.clock.advance(3600);
        const QVariantList listed = rig.service.reminders();
        QCOMPARE(listed.size(), 2);
        // "due" is the moment in ISO form, local time with no zone.
        QCOMPARE(listed[0].toMap().value("due").toString(), QStringLiteral("2026-12-13T10:10:00"));
        QCOMPARE(listed[0].toMap().value("past").toBool(), true);
        QCOMPARE(listed[1].toMap().value("past").toBool(), false);
        QCOMPARE(listed[1].toMap().value("note").toString(), QStringLiteral("Presents|wrapped"));
    }

    // The local socket's way: a call and its answer as JSON, the same commands and refusals.
    void overTheSocket()
    {
        Rig rig;
        // Every command makes a full trip: the call is encoded to JSON and decoded, dispatched by
        // method name, and the reply is encoded and decoded. A mismatch on either side shows up
        // here.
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
        // SetAlarmEnabled takes a boolean; the text "yes" is refused.
        QCOMPARE(round("SetAlarmEnabled", {"yes"}).status, ServiceReply::Status::Refused);
        // Arguments of another type are refused as over the bus, never converted.
        QCOMPARE(round("AddReminder", {"+1h", 42}).status, ServiceReply::Status::Refused);
        QCOMPARE(round("AddReminder", {3600, "Call"}).status, ServiceReply::Status::Refused);
        QCOMPARE(round("SetAlarm", {"8:15", QVariantMap{{"message", 42}}}).status, ServiceReply::Status::Refused);
        // Snooze takes a whole number. A text, a boolean and a fraction are each refused.
        QCOMPARE(round("Snooze", {"5"}).status, ServiceReply::Status::Refused);
        QCOMPARE(round("Snooze", {true}).status, ServiceReply::Status::Refused);
        QCOMPARE(round("Snooze", {2.5}).status, ServiceReply::Status::Refused);
        // Refused means the input is bad. Failed means valid input that could not be carried out,
        // here because nothing is ringing.
        QCOMPARE(round("Snooze", {5}).status, ServiceReply::Status::Failed); // a number: but nothing rings
        // The refused calls above left the reminders and the message untouched.
        QCOMPARE(rig.reminders.count(), 1);
        QCOMPARE(rig.alarm.alarmMessage(), QStringLiteral("Bus"));
        // An unknown method name is refused.
        QCOMPARE(round("Format", {}).status, ServiceReply::Status::Refused);
        // Decoding empty bytes gives a Failed reply.
        QCOMPARE(SocketCommands::decodeReply({}).status, ServiceReply::Status::Failed);

        QSignalSpy shown(&rig.service, &ClockService::showRequested);
        // Show emits showRequested exactly once.
        QVERIFY(round("Show", {}).ok());
        QCOMPARE(shown.size(), 1);
    }

    void listing()
    {
        Rig rig;
        QVERIFY(rig.service.setAlarm("7:30 PM", {{"message", "Wake"}}).ok());
        QVERIFY(rig.service.addReminder("2026-12-24 19:30", "Presents").ok());
        // The first ten rows, in the order they fall due.
        const QList<ReminderRow> rows = rig.service.reminderPage(0, 10).rows;
        const QString text = ClockListing::text(rig.service.alarm(), rows);
        // The labels are padded so every value starts in the same column.
        QVERIFY2(text.contains("Alarm:     7:30:00 PM (on)\n"), qPrintable(text));
        QVERIFY(text.contains("Message:   Wake\n"));
        // With no action given, the alarm keeps the beep action.
        QVERIFY(text.contains("Action:    Play Beep Sound\n"));
        QVERIFY(text.contains("  24/12/2026 7:30:00 PM   Presents\n"));
        // The Snoozed line appears only while a snooze is in progress; the JSON gives an empty
        // snoozedUntil instead.
        QVERIFY(!text.contains("Snoozed"));

        const QJsonDocument json = QJsonDocument::fromJson(ClockListing::json(rig.service.alarm(), rows));
        QCOMPARE(json["alarm"]["time"].toString(), QStringLiteral("19:30:00"));
        QCOMPARE(json["alarm"]["enabled"].toBool(), true);
        QCOMPARE(json["alarm"]["snoozedUntil"].toString(), QString());
        QCOMPARE(json["reminders"][0]["due"].toString(), QStringLiteral("2026-12-24T19:30:00"));
        QCOMPARE(json["reminders"][0]["note"].toString(), QStringLiteral("Presents"));

        AlarmSettings empty;
        // An alarm with no time lists as "not set" and still shows (on).
        QVERIFY(ClockListing::text(ClockService(empty, rig.reminders, rig.clock).alarm(), {})
                    .contains("Alarm:     not set (on)"));
    }

    // The JSON written piece by piece is the document QJsonDocument would write, byte for byte,
    // whatever the texts hold.
    void jsonIsTheDocument_data()
    {
        QTest::addColumn<int>("reminders");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("several") << 4;
    }
    void jsonIsTheDocument()
    {
        QFETCH(int, reminders);
        // The message gathers characters JSON writes specially: quotes, a backslash, low control
        // characters, letters outside ASCII, a character outside the Basic Multilingual Plane and
        // the short escapes.
        const QVariantMap alarm{
            {"time", "07:30:00"},        {"timeText", "7:30:00 AM"},
            {"frequency", "Every Hour"}, {"message", "\"Up\"\\ \x01\x1f\u00e9\u20ac\U0001F600\t\r\n\b\f"},
            {"action", "web"},           {"target", "https://example.org/?a=1&b=\"2\""},
            {"enabled", false},          {"snoozedUntil", ""}};
        QList<ReminderRow> rows;
        QJsonArray array;
        for (int i = 0; i < reminders; ++i) {
            // The due day changes with i, and past alternates, so each row is distinct.
            const ReminderRow row{QStringLiteral("2026-12-2%1T19:30:00").arg(i), "7:30:00 PM", "12/2/2026",
                                  QStringLiteral("Note %1 \x1b[2J \"q\" \\ \u00fc").arg(i), i % 2 == 0};
            rows << row;
            array.append(QJsonObject{
                {"due", row.due}, {"time", row.time}, {"date", row.date}, {"note", row.note}, {"past", row.past}});
        }
        // QJsonObject keeps its keys sorted, so toJson writes them in alphabetical order.
        // ClockListing::json must produce that order and its indentation byte for byte.
        QJsonObject root{{"alarm", QJsonObject::fromVariantMap(alarm)}, {"reminders", array}};
        QCOMPARE(ClockListing::json(alarm, rows), QJsonDocument(root).toJson(QJsonDocument::Indented));
    }

    // The reminders come in the order they fall due, whatever order they were added in; those
    // whose moment cannot be read come last. Pages of that order fit together.
    void remindersInTheOrderTheyFallDue()
    {
        Rig rig;
        // Added out of order. One date cannot be read, and two reminders share a moment.
        rig.reminders.append(QList<Reminder>{{"9:00:00 AM", "no date", "Unreadable"},
                                             {"8:00:00 AM", "20/12/2026", "Third"},
                                             {"7:00:00 PM", "14/12/2026", "Second"},
                                             {"9:00:00 AM", "13/12/2026", "First (past)"},
                                             {"8:00:00 AM", "20/12/2026", "Fourth"}});
        const quint64 revision = rig.reminders.revision();
        QStringList notes;
        // Pages of two start at 0, 2 and 4, so their sizes are 2, 2 and 1: qMin(2, 5 - 4) is 1 for
        // the last.
        for (int first = 0; first < 5; first += 2) {
            const ReminderRows page = rig.service.reminderPage(first, 2);
            QCOMPARE(page.total, 5);
            QCOMPARE(page.revision, revision);
            QCOMPARE(page.rows.size(), qMin(2, 5 - first));
            for (const ReminderRow &row : page.rows) {
                notes << row.note;
            }
        }
        // Third and Fourth fall due at the same moment and keep the order they were added in. The
        // unreadable one comes last.
        QCOMPARE(notes, (QStringList{"First (past)", "Second", "Third", "Fourth", "Unreadable"}));
        QCOMPARE(rig.service.reminders().constFirst().toMap().value("note").toString(), QStringLiteral("First (past)"));
        // A reminder whose moment cannot be read has an empty due and counts as past.
        QCOMPARE(rig.service.reminderPage(4, 10).rows.constFirst(),
                 (ReminderRow{QString(), "9:00:00 AM", "no date", "Unreadable", true}));
        QCOMPARE(rig.service.reminderPage(0, 1).rows.constFirst().past, true);
        QCOMPARE(rig.service.reminderPage(1, 1).rows.constFirst().due, QStringLiteral("2026-12-14T19:00:00"));
        // A page starting at the total, or with negative numbers, is empty rather than an error.
        QVERIFY(rig.service.reminderPage(5, 10).rows.isEmpty());
        QVERIFY(rig.service.reminderPage(-3, -1).rows.isEmpty());
        // The new reminder falls due at 10:01, so it sorts just after the past 9:00 one. Adding it
        // changes the revision.
        QVERIFY(rig.service.addReminder("+1m", "Newest").ok());
        QVERIFY(rig.service.reminderPage(0, 1).revision != revision);
        QCOMPARE(rig.service.reminderPage(1, 1).rows.constFirst().note, QStringLiteral("Newest"));

        // The same over the socket, each reminder as a list of its fields.
        const auto page =
            SocketCommands::decodeReply(SocketCommands::encodeReply(rig.service.dispatch("GetReminderPage", {1, 2})));
        QVERIFY(page.ok());
        const QVariantList rows = page.value.toMap().value("reminders").toList();
        QCOMPARE(page.value.toMap().value("total").toInt(), 6);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toList().value(3).toString(), QStringLiteral("Newest"));
        // Over dispatch the numbers must be integers, and a negative first row is refused, unlike
        // the direct call, which returns an empty page.
        QCOMPARE(rig.service.dispatch("GetReminderPage", {"1", 2}).status, ServiceReply::Status::Refused);
        QCOMPARE(rig.service.dispatch("GetReminderPage", {-1, 2}).status, ServiceReply::Status::Refused);
    }

    // --list shows times as the windows do: by the Preferences' choice, or by the language; the
    // frequency and the action in the user's language; a snooze in progress.
    void listingAsTheWindowsShowIt()
    {
        // The clock starts at 7:30 so that a 10-minute snooze ends at 7:40.
        test::FakeClock clock{QDateTime(QDate(2026, 1, 5), QTime(7, 30, 0))};
        AlarmSettings alarm;
        ReminderList reminders;
        SecondTicker ticker{clock};
        QStringList log;
        FakeSounds sounds{log};
        FakeMediaPlayer player{log};
        Preferences preferences{nullptr};
        Snooze snooze{clock, ticker, sounds, player, preferences};
        ClockService service{alarm, reminders, clock};
        // The service reads the snooze through this link to list its end.
        service.attachSnooze(snooze);
        QVERIFY(
            service
                .setAlarm("19:30", {{"frequency", "Every Hour"}, {"action", "web"}, {"target", "https://example.org/"}})
                .ok());
        QVERIFY(service.addReminder("2026-01-05T21:05:00", "Tea").ok());
        // The alarm must be ringing before it can be snoozed; snoozing it for 10 minutes from 7:30
        // gives 7:40.
        snooze.ring(AlarmRing{QStringLiteral("Wake"), AlarmRing::Sound::Beep, QString()});
        QVERIFY(snooze.snooze(10));
        QCOMPARE(service.alarm().value("snoozedUntil").toString(), QStringLiteral("2026-01-05T07:40:00"));
        const auto listed = [&] { return ClockListing::text(service.alarm(), service.reminderPage(0, 10).rows); };

        // ShownTime's format is global, so the same listing changes with it.
        ShownTime::setFormat(ClockFormat::TwentyFourHour);
        QString text = listed();
        QVERIFY2(text.contains("Alarm:     19:30:00 (on)\n"), qPrintable(text));
        QVERIFY2(text.contains("Snoozed:   until 07:40:00\n"), qPrintable(text));
        QVERIFY2(text.contains(" 21:05:00 "), qPrintable(text));
        QVERIFY2(text.contains("Action:    Launch Browser To A Website: https://example.org/\n"), qPrintable(text));
        ShownTime::setFormat(ClockFormat::TwelveHour);
        QVERIFY(listed().contains("Alarm:     7:30:00 PM (on)\n"));
        QVERIFY(listed().contains("Snoozed:   until 7:40:00 AM\n"));

        // Auto: the language decides.
        ShownTime::setFormat(ClockFormat::Auto);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("zac_de"), QStringLiteral(ZAC_APP_DIR "/translations")));
        // The translator and the locale are taken back before any check, so a failing check does
        // not leave German active for later tests.
        QCoreApplication::installTranslator(&german);
        text = listed();
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString englishText = listed();
        QLocale::setDefault(QLocale::c());
        QVERIFY2(text.contains(" 19:30:00 "), qPrintable(text));
        // Either the frequency's translation or the German phrase itself is accepted, as long as
        // no English text remains.
        QVERIFY2(text.contains(shownFrequency("Every Hour")) || text.contains("Jede Stunde"), qPrintable(text));
        QVERIFY2(!text.contains("Every Hour") && !text.contains("Launch Browser"), qPrintable(text));
        // Under Auto, US English gives the 12-hour form.
        QVERIFY2(englishText.contains("7:30:00 PM"), qPrintable(englishText));

        // The JSON keeps its fixed forms.
        const QJsonDocument json =
            QJsonDocument::fromJson(ClockListing::json(service.alarm(), service.reminderPage(0, 10).rows));
        // The JSON ignores the display settings: 12-hour time text, the frequency as stored, the
        // action's command name and an ISO snooze end.
        QCOMPARE(json["alarm"]["timeText"].toString(), QStringLiteral("7:30:00 PM"));
        QCOMPARE(json["alarm"]["frequency"].toString(), QStringLiteral("Every Hour"));
        QCOMPARE(json["alarm"]["action"].toString(), QStringLiteral("web"));
        QCOMPARE(json["alarm"]["snoozedUntil"].toString(), QStringLiteral("2026-01-05T07:40:00"));
        QCOMPARE(json["reminders"][0]["time"].toString(), QStringLiteral("9:05:00 PM"));
    }

    // A control character that reached the list another way (a file edited by hand) still never
    // reaches the terminal raw.
    void listingPrintsNoControlCharacters()
    {
        const QVariantMap alarm{{"timeText", "7:30:00 AM"},
                                {"message", "Bell\x1b]0;x\x07"},
                                {"frequency", "\x1bX"},
                                {"action", "program"},
                                {"target", "run \x1b[2J"}};
        // The second row's note holds a control character from the C1 range, beyond the low ASCII
        // ones.
        const QString text = ClockListing::text(
            alarm, {ReminderRow{"", "\x1b[31m", "\x1b", "Note\x1b[0m", true},
                    ReminderRow{"2027-01-01T00:00:00", "12:00:00 AM", "1/1/2027", "\u009b1m", false}});
        // Only the newline may be a control character in the printed listing. This covers both ESC
        // and the C1 character.
        for (const QChar c : text) {
            QVERIFY2(c == QLatin1Char('\n') || c.category() != QChar::Other_Control, qPrintable(text));
        }
    }
};

// Builds main() around a non-GUI application object; the moc include follows because the Q_OBJECT
// class is in this file.
QTEST_GUILESS_MAIN(ServiceTest)
#include "tst_service.moc"
