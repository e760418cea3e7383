// What rang while the program was not watching: a sleep reported by a stand-in login manager on a
// private bus, a start after a day switched off, a start after a crash; all on a fake clock and a
// real registry store.

#include "alarm/AlarmList.h"
#include "alarm/AlarmSettings.h"
#include "alarm/AlarmTime.h"
#include "app/MissedWatcher.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "platform/linux/LogindSleepWatcher.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "support/FakeClock.h"
#include "support/FakeLoginService.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zac;

namespace {

// Builds a moment in January 2026 in UTC, which has no daylight-saving jumps, so a suspend of 10 *
// 3600 seconds from at(5, 22:00) lands exactly on at(6, 8:00).
QDateTime at(int day, const QTime &time)
{
    return QDateTime(QDate(2026, 1, day), time, QTimeZone::utc());
}

// The third field is the note, read back later as remindMessage.
Reminder reminder(int day, const QTime &time, const QString &note)
{
    return {timeText(time), ReminderDates::dateText(QDate(2026, 1, day)), note};
}

// Expected text of one report line: the short date in the default locale, the time, two spaces,
// then the kind and its text, such as "Alarm: Wake up".
QString line(int day, const QTime &time, const QString &what)
{
    return QStringLiteral("%1 %2  %3")
        .arg(QLocale().toString(QDate(2026, 1, day), QLocale::ShortFormat), timeText(time), what);
}

// One run of the program: its clock, ticker, alarm, reminders and the watcher over a store that
// outlives it.
struct Run
{
    // The alarm is set to 7:00 before the watcher is built. The store is handed to the
    // LastRunRecord, so two Runs over the same file share the last-run time. A null sleep watcher
    // leaves only the ticker to see a gap.
    Run(const QDateTime &start, std::shared_ptr<RegistryBackend> store, SleepWatcher *sleep) : clock(start)
    {
        alarm.setAlarmTime(AlarmTime(QTime(7, 0)));
        alarm.setAlarmMessage(QStringLiteral("Wake up"));
        watcher = std::make_unique<MissedWatcher>(clock, ticker, alarms, reminders, preferences,
                                                  LastRunRecord(std::move(store)), sleep);
    }

    // Members are built in this order: the ticker needs the clock, the alarm reference needs the
    // list, and the watcher comes last so it is destroyed first, before what it refers to.
    test::FakeClock clock;
    SecondTicker ticker{clock};
    AlarmList alarms;
    AlarmSettings &alarm = alarms.first();
    ReminderList reminders;
    Preferences preferences{nullptr};
    std::unique_ptr<MissedWatcher> watcher;
};

} // namespace

class MissedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sleepAcrossAnAlarmAndTwoReminders();
    void startAfterADaySwitchedOff();
    void longSleepListsTheNewest();
    void startAfterACrashReportsNothing();
    void switchedOffInThePreferences();

private:
    // Each call opens a new store on the same file in this test's directory, so a later Run, or a
    // check through LastRunRecord, reads what an earlier one wrote.
    std::shared_ptr<RegistryBackend> store() const
    {
        return std::make_shared<SqliteRegistryStore>(m_dir->filePath(QStringLiteral("registry.sqlite")));
    }

    FakeLoginService m_login;
    // Recreated in init(), so every test starts with an empty registry.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void MissedTest::initTestCase()
{
    // Without a bus the login service cannot run, so the whole case fails here rather than
    // skipping.
    if (!m_login.startBus())
        QFAIL("dbus-daemon is not installed: scripts/setup.sh --test installs it");
    QVERIFY(m_login.registerService());
}

void MissedTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void MissedTest::sleepAcrossAnAlarmAndTwoReminders()
{
    LogindSleepWatcher sleep(m_login.clientConnection());
    // The run starts at 22:00 on day 5. The alarm at 7:00 falls inside the coming sleep.
    Run run(at(5, QTime(22, 0)), store(), &sleep);
    run.reminders.append(reminder(6, QTime(3, 0), QStringLiteral("Call")));
    // Appended after 3:00 but listed before it: the report orders entries by time.
    run.reminders.append(reminder(6, QTime(1, 0), QStringLiteral("Bins")));
    // 9:00 is after the 8:00 wake, so this reminder is neither listed nor removed.
    run.reminders.append(reminder(6, QTime(9, 0), QStringLiteral("Later")));
    run.watcher->start();
    QSignalSpy missed(run.watcher.get(), &MissedWatcher::missed);
    // A first tick gives the ticker its starting time.
    run.ticker.process();

    // The last-run time is written when sleep is announced. The signal crosses the bus, so the
    // test waits up to 10 s.
    m_login.sendPrepareForSleep(true);
    QVERIFY(QTest::qWaitFor([&] { return LastRunRecord(store()).read().has_value(); }, 10000));
    QCOMPARE(*LastRunRecord(store()).read(), at(5, QTime(22, 0)));
    run.clock.suspend(10 * 3600); // to 8:00 the next morning
    m_login.sendPrepareForSleep(false);
    // On wake the record is cleared again.
    QVERIFY(QTest::qWaitFor([&] { return !LastRunRecord(store()).read().has_value(); }, 10000));
    QCOMPARE(missed.size(), 0); // the ticker has not seen the gap yet
    run.ticker.process();

    QCOMPARE(missed.size(), 1);
    const QStringList lines = missed.at(0).at(0).toString().split(u'\n');
    // Reminders and the alarm are interleaved by time: 1:00, 3:00, 7:00.
    QCOMPARE(lines.mid(0, 4), (QStringList{QStringLiteral("Missed while the computer was asleep:"),
                                           line(6, QTime(1, 0), QStringLiteral("Reminder: Bins")),
                                           line(6, QTime(3, 0), QStringLiteral("Reminder: Call")),
                                           line(6, QTime(7, 0), QStringLiteral("Alarm: Wake up"))}));
    // The missed reminders stay until the user has read the report.
    QCOMPARE(run.reminders.count(), 3);
    // Confirming removes the two missed reminders, so 3 become 1.
    run.watcher->confirm();
    QCOMPARE(run.reminders.count(), 1);
    QCOMPARE(run.reminders.at(0).remindMessage, QStringLiteral("Later"));
}

void MissedTest::startAfterADaySwitchedOff()
{
    {
        // Runs from 8:00 on day 5 and exits cleanly, leaving that time in the store. The block
        // ends it before the next run opens the file.
        Run first(at(5, QTime(8, 0)), store(), nullptr);
        first.watcher->start();
        first.watcher->recordExit();
    }
    Run next(at(6, QTime(9, 0)), store(), nullptr);
    next.reminders.append(reminder(5, QTime(20, 0), QStringLiteral("Dinner")));
    // 7:00 on day 5 is before the last run, and so is that morning's alarm. Only the 20:00
    // reminder and the 7:00 alarm on day 6 fall in the gap.
    next.reminders.append(reminder(5, QTime(7, 0), QStringLiteral("Before the last run")));
    // The spy is made before start(), because here the report comes from start() itself.
    QSignalSpy missed(next.watcher.get(), &MissedWatcher::missed);
    next.watcher->start();
    QCOMPARE(missed.size(), 1);
    const QStringList lines = missed.at(0).at(0).toString().split(u'\n');
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("Missed while the clock was not running:"),
                                           line(5, QTime(20, 0), QStringLiteral("Reminder: Dinner")),
                                           line(6, QTime(7, 0), QStringLiteral("Alarm: Wake up"))}));
    QVERIFY(!LastRunRecord(store()).read()); // running now: a crash would leave no time
}

void MissedTest::longSleepListsTheNewest()
{
    // Two weeks away with the daily alarm: the last twelve mornings are listed, newest last, and
    // the two oldest are counted above them.
    Run run(at(1, QTime(22, 0)), store(), nullptr);
    QSignalSpy missed(run.watcher.get(), &MissedWatcher::missed);
    run.ticker.process();
    // From 22:00 on day 1 to 22:00 on day 15, mornings 2 to 15 give 14 alarms. Days 4 to 15 are
    // listed and days 2 and 3 are counted, so there are a header, a count, twelve entries and a
    // closing line: 15 lines.
    run.clock.suspend(14 * 86400);
    run.ticker.process();
    QCOMPARE(missed.size(), 1);
    const QStringList lines = missed.at(0).at(0).toString().split(u'\n');
    QCOMPARE(lines.size(), 1 + 1 + 12 + 1);
    QCOMPARE(lines.at(1), QStringLiteral("Earlier times of the alarm, not listed: 2"));
    QCOMPARE(lines.at(2), line(4, QTime(7, 0), QStringLiteral("Alarm: Wake up")));
    QCOMPARE(lines.at(13), line(15, QTime(7, 0), QStringLiteral("Alarm: Wake up")));
    QCOMPARE(lines.last(), QStringLiteral("Nothing was run late: no program, web page or shutdown."));
}

void MissedTest::startAfterACrashReportsNothing()
{
    {
        Run crashed(at(5, QTime(8, 0)), store(), nullptr);
        // start() clears the record and nothing writes it again, so the next start has no
        // reference time.
        crashed.watcher->start(); // and never exits
    }
    Run next(at(6, QTime(9, 0)), store(), nullptr);
    QSignalSpy missed(next.watcher.get(), &MissedWatcher::missed);
    next.watcher->start();
    QCOMPARE(missed.size(), 0);
}

void MissedTest::switchedOffInThePreferences()
{
    Run run(at(5, QTime(6, 0)), store(), nullptr);
    // The report is switched off; 6:00 plus three hours passes the 7:00 alarm, which would
    // otherwise be reported.
    run.preferences.setMissedReport(false);
    QSignalSpy missed(run.watcher.get(), &MissedWatcher::missed);
    run.ticker.process();
    run.clock.suspend(3 * 3600);
    run.ticker.process();
    QCOMPARE(missed.size(), 0);
}

QTEST_GUILESS_MAIN(MissedTest)
#include "tst_missed.moc"
