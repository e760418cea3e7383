// The alarm check driven by the second ticker over a fake clock: which seconds fire, how often,
// and what happens across noon, midnight, daylight-saving changes, late ticks and suspends. Each
// test runs with a ticker woken every second and again with one that sleeps until the alarm.

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "support/FakeClock.h"
#include "support/FakeWakeTimer.h"
#include "support/TickerModes.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace zac;

namespace {

// One alarm on a ticker over a fake clock; every firing is recorded with the second it fired in
// (a wall reading) and the alarm time the action saw.
struct AlarmRig
{
    explicit AlarmRig(const QDateTime &start) : clock(start)
    {
        settings.setAction(AlarmAction::Beep);
        if (test::sleepingTicker()) {
            ticker.start();
        }
    }

    void set(const QString &alarmTime, const QString &frequency)
    {
        settings.setAlarmTime(alarmTime);
        settings.setTimeSuffix(alarmTime.right(3));
        settings.setFrequency(frequency);
    }

    // Moves the clock on second by second, letting the ticker see each one; or, asleep, lets
    // the time pass, waking the ticker only when it asked to be.
    void tickSeconds(qint64 seconds)
    {
        if (test::sleepingTicker()) {
            test::passTime(clock, *timer, seconds * 1000);
            return;
        }
        for (qint64 i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }

    test::FakeClock clock;
    test::FakeWakeTimer *timer = new test::FakeWakeTimer;
    SecondTicker ticker{clock, std::unique_ptr<WakeTimer>(timer)};
    AlarmSettings settings;
    QList<QDateTime> firedAt;
    QStringList alarmTimeSeen;
    QList<int> offsetAtFiring;
    AlarmCheck check{settings, ticker, [this] {
                         firedAt << ticker.lastReported();
                         alarmTimeSeen << settings.alarmTime();
                         offsetAtFiring << clock.now().offsetFromUtc();
                     }};
};

// A wall reading as the ticker reports it.
QDateTime wall(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, QTimeZone::utc());
}

const QDate monday(2026, 1, 5);

} // namespace

class AlarmCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void repeatingAlarmFiresOnceAtEachTimeForAWeek();
    void onceAlarmFiresOnceADay();
    void eachSecondIsCheckedOnceWhateverTheTickRhythm_data();
    void eachSecondIsCheckedOnceWhateverTheTickRhythm();
    void switchedOffOverTheAlarmIsNotCaughtUp_data();
    void switchedOffOverTheAlarmIsNotCaughtUp();
    void alarmInTheSkippedHourFiresAtTheJump();
    void repeatingAlarmInTheSkippedHourRunsOnceAtTheJump();
    void onceAlarmInTheRepeatedHourFiresOnce();
    void eachOccurrenceInTheRepeatedHourFiresOnce_data();
    void eachOccurrenceInTheRepeatedHourFiresOnce();
    void suspendOverTheAlarmDoesNotFire();
    void alarmTimesTheClockNeverShowsNeverFire_data();
    void alarmTimesTheClockNeverShowsNeverFire();
    void alarmChangedByItsActionIsNotAdvanced();
    void frequencyCountsAsItStandsAtTheMatch();
};

void AlarmCheckTest::repeatingAlarmFiresOnceAtEachTimeForAWeek()
{
    AlarmRig rig(QDateTime(monday, QTime(23, 49, 59), QTimeZone::utc()));
    rig.set(QStringLiteral("11:50:00 PM"), QStringLiteral("Every 10 Minute"));
    rig.ticker.process();

    const qint64 week = 7 * 24 * 60 * 60;
    rig.tickSeconds(week);

    // Every ten minutes from Monday 11:50 PM to the next Monday 11:40 PM, through seven noons and
    // seven midnights.
    QCOMPARE(rig.firedAt.size(), 1008);
    const QDateTime first = wall(monday, QTime(23, 50, 0));
    for (int i = 0; i < rig.firedAt.size(); ++i) {
        QCOMPARE(rig.firedAt.at(i), first.addSecs(600LL * i));
        QCOMPARE(rig.alarmTimeSeen.at(i), timeText(rig.firedAt.at(i).time()));
    }
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("11:50:00 PM"));
    QCOMPARE(rig.settings.timeSuffix(), QStringLiteral(" PM"));
}

void AlarmCheckTest::onceAlarmFiresOnceADay()
{
    AlarmRig rig(QDateTime(monday, QTime(0, 0, 0), QTimeZone::utc()));
    rig.set(QStringLiteral("7:00:00 AM"), QStringLiteral("Once"));
    rig.ticker.process();

    rig.tickSeconds(7 * 24 * 60 * 60);

    QCOMPARE(rig.firedAt.size(), 7);
    for (int day = 0; day < 7; ++day) {
        QCOMPARE(rig.firedAt.at(day), wall(monday.addDays(day), QTime(7, 0, 0)));
    }
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("7:00:00 AM"));
}

void AlarmCheckTest::eachSecondIsCheckedOnceWhateverTheTickRhythm_data()
{
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("alarmTimeAfter");

    // Several ticks within one second (the old 850 ms rhythm) and late ticks that skip seconds.
    QTest::newRow("250 ms, once") << 250 << "Once"
                                  << "7:00:00 AM";
    QTest::newRow("850 ms, once") << 850 << "Once"
                                  << "7:00:00 AM";
    QTest::newRow("1 s, once") << 1000 << "Once"
                               << "7:00:00 AM";
    QTest::newRow("1.7 s, once") << 1700 << "Once"
                                 << "7:00:00 AM";
    QTest::newRow("5 s late tick, once") << 5000 << "Once"
                                         << "7:00:00 AM";
    QTest::newRow("850 ms, every hour") << 850 << "Every Hour"
                                        << "8:00:00 AM";
    QTest::newRow("5 s late tick, every hour") << 5000 << "Every Hour"
                                               << "8:00:00 AM";
}

void AlarmCheckTest::eachSecondIsCheckedOnceWhateverTheTickRhythm()
{
    QFETCH(int, tickMs);
    QFETCH(QString, frequency);
    QFETCH(QString, alarmTimeAfter);

    // The clock starts 3 ms into a second, as the real ticker wakes, and a late tick's second
    // boundary falls between two process() calls, so the alarm second is only ever replayed.
    AlarmRig rig(QDateTime(monday, QTime(6, 59, 38, 3), QTimeZone::utc()));
    rig.set(QStringLiteral("7:00:00 AM"), frequency);
    QSignalSpy fired(&rig.check, &AlarmCheck::fired);
    rig.ticker.process();
    while (rig.clock.now().time() < QTime(7, 0, 40)) {
        rig.clock.advanceMs(tickMs);
        rig.ticker.process();
    }

    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(fired.size(), 1);
    QCOMPARE(rig.firedAt.first(), wall(monday, QTime(7, 0, 0)));
    QCOMPARE(rig.settings.alarmTime(), alarmTimeAfter);
}

void AlarmCheckTest::switchedOffOverTheAlarmIsNotCaughtUp_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("alarmTimeAfterNextDay");

    QTest::newRow("once") << "Once"
                          << "7:00:00 AM";
    QTest::newRow("every 10 minutes") << "Every 10 Minute"
                                      << "7:10:00 AM";
}

void AlarmCheckTest::switchedOffOverTheAlarmIsNotCaughtUp()
{
    QFETCH(QString, frequency);
    QFETCH(QString, alarmTimeAfterNextDay);

    AlarmRig rig(QDateTime(monday, QTime(6, 59, 0), QTimeZone::utc()));
    rig.set(QStringLiteral("7:00:00 AM"), frequency);
    rig.ticker.process();

    rig.tickSeconds(30); // 6:59:30
    rig.settings.setAlarmEnabled(false);
    rig.tickSeconds(60); // 7:00:30, past the alarm
    rig.settings.setAlarmEnabled(true);
    rig.tickSeconds(30);

    QVERIFY(rig.firedAt.isEmpty());
    // A repeating alarm waits at the missed time rather than moving on to the next step.
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("7:00:00 AM"));

    // The next day the clock shows it again.
    rig.tickSeconds(24 * 60 * 60 - 60);
    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.firedAt.first(), wall(monday.addDays(1), QTime(7, 0, 0)));
    QCOMPARE(rig.settings.alarmTime(), alarmTimeAfterNextDay);
}

void AlarmCheckTest::alarmInTheSkippedHourFiresAtTheJump()
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) {
        QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
    }
    // On 2026-03-29 the clocks in Berlin go from 1:59:59 AM straight to 3:00:00 AM.
    AlarmRig rig(QDateTime(QDate(2026, 3, 29), QTime(1, 59, 30), berlin));
    rig.set(QStringLiteral("2:30:00 AM"), QStringLiteral("Once"));
    rig.ticker.process();

    rig.tickSeconds(29); // 1:59:59 AM
    QVERIFY(rig.firedAt.isEmpty());
    rig.tickSeconds(1); // 3:00:00 AM
    QCOMPARE(rig.clock.now().time(), QTime(3, 0, 0));
    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.firedAt.first().time(), QTime(2, 30, 0));
    QCOMPARE(rig.offsetAtFiring.first(), 2 * 3600); // fired at the jump, on summer time

    rig.tickSeconds(2 * 60 * 60);
    QCOMPARE(rig.firedAt.size(), 1);
}

// Several times of a repeating alarm fall into the skipped hour: the action runs once at the
// jump (a program is not started four times at once) and the alarm moves on past the jump.
void AlarmCheckTest::repeatingAlarmInTheSkippedHourRunsOnceAtTheJump()
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) {
        QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
    }
    AlarmRig rig(QDateTime(QDate(2026, 3, 29), QTime(1, 59, 30), berlin));
    rig.set(QStringLiteral("2:30:00 AM"), QStringLiteral("Every 10 Minute"));
    rig.ticker.process();

    rig.tickSeconds(30); // 1:59:59 AM -> 3:00:00 AM
    QCOMPARE(rig.clock.now().time(), QTime(3, 0, 0));
    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("3:10:00 AM"));

    rig.tickSeconds(10 * 60);
    QCOMPARE(rig.firedAt.size(), 2);
    QCOMPARE(rig.firedAt.last().time(), QTime(3, 10, 0));
}

void AlarmCheckTest::onceAlarmInTheRepeatedHourFiresOnce()
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) {
        QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
    }
    // On 2026-10-25 the clocks in Berlin go from 2:59:59 AM summer time back to 2:00:00 AM:
    // the clock shows 2:30:00 AM twice.
    const QDateTime start = QDateTime(QDate(2026, 10, 24), QTime(23, 59, 0), QTimeZone::utc()).toTimeZone(berlin);
    QCOMPARE(start.time(), QTime(1, 59, 0));
    AlarmRig rig(start);
    rig.set(QStringLiteral("2:30:00 AM"), QStringLiteral("Once"));
    rig.ticker.process();

    rig.tickSeconds(3 * 60 * 60); // until 3:59 AM winter time
    QCOMPARE(rig.clock.now().time(), QTime(3, 59, 0));

    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.firedAt.first().time(), QTime(2, 30, 0));
    QCOMPARE(rig.offsetAtFiring.first(), 2 * 3600); // the first 2:30, on summer time
}

void AlarmCheckTest::eachOccurrenceInTheRepeatedHourFiresOnce_data()
{
    QTest::addColumn<QTime>("setAtUtc"); // on 2026-10-25, or at the start when invalid
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QStringList>("firings"); // wall time and the UTC offset in hours then

    // In Berlin on 2026-10-25 the clocks go back at 01:00 UTC, from 2:59:59 AM summer time
    // (UTC+2) to 2:00:00 AM winter time (UTC+1). The clock runs from 1:50 AM summer time to
    // 3:05 AM winter time.
    QTest::newRow("once, set before the change") << QTime() << "2:30:00 AM"
                                                 << "Once" << QStringList{"2:30:00 AM +2"};
    // The main window shows "Current Time 2:00:10 AM" (winter time) as the alarm is set.
    QTest::newRow("once, set inside the repeated hour") << QTime(1, 0, 10) << "2:00:18 AM"
                                                        << "Once" << QStringList{"2:00:18 AM +1"};
    QTest::newRow("once, set in summer time after its time has passed") << QTime(0, 40, 0) << "2:30:00 AM"
                                                                        << "Once" << QStringList{"2:30:00 AM +1"};
    QTest::newRow("every 10 minutes, set before the change")
        << QTime() << "2:30:00 AM"
        << "Every 10 Minute" << QStringList{"2:30:00 AM +2", "2:40:00 AM +2", "2:50:00 AM +2", "3:00:00 AM +1"};
    QTest::newRow("every hour, set inside the repeated hour")
        << QTime(1, 0, 10) << "2:00:18 AM"
        << "Every Hour" << QStringList{"2:00:18 AM +1", "3:00:18 AM +1"};
}

// The rule is "each occurrence at most once", not "each wall second at most once": the repeated
// hour is checked, and only a wall time at which the alarm already went off is passed over.
void AlarmCheckTest::eachOccurrenceInTheRepeatedHourFiresOnce()
{
    QFETCH(QTime, setAtUtc);
    QFETCH(QString, alarmTime);
    QFETCH(QString, frequency);
    QFETCH(QStringList, firings);

    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) {
        QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
    }
    const QDate day(2026, 10, 25);
    AlarmRig rig(QDateTime(day.addDays(-1), QTime(23, 50, 0), QTimeZone::utc()).toTimeZone(berlin));
    QCOMPARE(rig.clock.now().time(), QTime(1, 50, 0));
    if (!setAtUtc.isValid()) {
        rig.set(alarmTime, frequency);
    }
    rig.ticker.process();
    const QDateTime setAt(day, setAtUtc, QTimeZone::utc());
    const QDateTime end(day, QTime(2, 5, 0), QTimeZone::utc());
    while (rig.clock.now() < end) {
        rig.tickSeconds(1);
        if (setAtUtc.isValid() && rig.clock.now() == setAt) {
            QVERIFY(rig.firedAt.isEmpty());
            rig.set(alarmTime, frequency);
        }
    }
    QCOMPARE(rig.clock.now().time(), QTime(3, 5, 0));

    QStringList actual;
    for (int i = 0; i < rig.firedAt.size(); ++i) {
        actual << QStringLiteral("%1 +%2").arg(timeText(rig.firedAt.at(i).time())).arg(rig.offsetAtFiring.at(i) / 3600);
    }
    QCOMPARE(actual, firings);
}

void AlarmCheckTest::suspendOverTheAlarmDoesNotFire()
{
    AlarmRig rig(QDateTime(monday, QTime(6, 58, 0), QTimeZone::utc()));
    rig.set(QStringLiteral("7:00:00 AM"), QStringLiteral("Every Minute"));
    rig.ticker.process();

    rig.tickSeconds(60);            // 6:59:00
    rig.clock.suspend(2 * 60 * 60); // wakes at 8:59:00
    rig.ticker.process();
    rig.tickSeconds(30);

    QVERIFY(rig.firedAt.isEmpty());
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("7:00:00 AM"));
}

void AlarmCheckTest::alarmTimesTheClockNeverShowsNeverFire_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QTime>("start");

    // Checked from the very first tick, when an unset alarm time and an empty clock text would
    // otherwise be two equal empty texts.
    QTest::newRow("empty") << "" << QTime(7, 0, 0);
    // Midnight is shown as 12:00:00 AM.
    QTest::newRow("hour 0") << "0:00:00 AM" << QTime(23, 59, 50);
    QTest::newRow("leading zero") << "07:00:00 AM" << QTime(6, 59, 50);
    QTest::newRow("small letters") << "7:00:00 am" << QTime(6, 59, 50);
    QTest::newRow("no seconds") << "7:00 AM" << QTime(6, 59, 50);
    QTest::newRow("24-hour") << "19:00:00" << QTime(18, 59, 50);
}

void AlarmCheckTest::alarmTimesTheClockNeverShowsNeverFire()
{
    QFETCH(QString, alarmTime);
    QFETCH(QTime, start);

    AlarmRig rig(QDateTime(monday, start, QTimeZone::utc()));
    rig.settings.setAlarmTime(alarmTime);
    rig.settings.setFrequency(QStringLiteral("Every Minute"));
    rig.ticker.process();
    rig.tickSeconds(20);

    QVERIFY(rig.firedAt.isEmpty());
    QCOMPARE(rig.settings.alarmTime(), alarmTime);
}

void AlarmCheckTest::alarmChangedByItsActionIsNotAdvanced()
{
    test::FakeClock clock(monday, QTime(7, 0, 0));
    SecondTicker ticker(clock);
    AlarmSettings settings;
    settings.setAlarmTime(QStringLiteral("7:00:00 AM"));
    settings.setTimeSuffix(QStringLiteral(" AM"));
    settings.setFrequency(QStringLiteral("Every 10 Minute"));
    AlarmCheck check(settings, ticker, [&settings] { settings.setAlarmTime(QStringLiteral("9:00:00 AM")); });

    ticker.process();

    QCOMPARE(settings.alarmTime(), QStringLiteral("9:00:00 AM"));
    QCOMPARE(settings.timeSuffix(), QStringLiteral(" AM"));
}

void AlarmCheckTest::frequencyCountsAsItStandsAtTheMatch()
{
    // The frequency is read when the alarm goes off, so a change made since the alarm was set
    // (without OK) decides the step.
    AlarmRig rig(QDateTime(monday, QTime(6, 59, 59), QTimeZone::utc()));
    rig.set(QStringLiteral("7:00:00 AM"), QStringLiteral("Once"));
    rig.ticker.process();
    rig.settings.setFrequency(QStringLiteral("Every 20 Minute"));
    rig.tickSeconds(1);

    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.settings.alarmTime(), QStringLiteral("7:20:00 AM"));
    QCOMPARE(rig.settings.timeSuffix(), QStringLiteral(" AM"));
}

ZAC_TEST_MAIN_BOTH_TICKERS(AlarmCheckTest)
#include "tst_check.moc"
