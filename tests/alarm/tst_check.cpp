// The alarm check driven by the second ticker over a fake clock: which seconds fire, how often,
// and what happens across noon, midnight, daylight-saving changes, late ticks and suspends. Each
// test runs with a ticker woken every second and again with one that sleeps until the alarm.

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmSettings.h"
#include "alarm/AlarmTime.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"
#include "common/TimeText.h"
#include "common/WallTime.h"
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
        settings.setAlarmTime(AlarmTime::fromText(alarmTime).value_or(AlarmTime()));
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
    QString alarmTimeBeforeGap;
    QList<QDateTime> firedAt;
    QStringList alarmTimeSeen;
    QList<int> offsetAtFiring;
    AlarmCheck check{settings, ticker, [this] {
                         firedAt << ticker.lastReported();
                         alarmTimeSeen << settings.alarmTime().text();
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
    void repeatingAlarmMovesOnAfterAGap_data();
    void repeatingAlarmMovesOnAfterAGap();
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
    QCOMPARE(rig.settings.alarmTime().text(), QStringLiteral("11:50:00 PM"));
    QCOMPARE(rig.settings.alarmTime().text().right(3), QStringLiteral(" PM"));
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
    QCOMPARE(rig.settings.alarmTime().text(), QStringLiteral("7:00:00 AM"));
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
    QCOMPARE(rig.settings.alarmTime().text(), alarmTimeAfter);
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
    QCOMPARE(rig.settings.alarmTime().text(), QStringLiteral("7:00:00 AM"));

    // The next day the clock shows it again.
    rig.tickSeconds(24 * 60 * 60 - 60);
    QCOMPARE(rig.firedAt.size(), 1);
    QCOMPARE(rig.firedAt.first(), wall(monday.addDays(1), QTime(7, 0, 0)));
    QCOMPARE(rig.settings.alarmTime().text(), alarmTimeAfterNextDay);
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
    QCOMPARE(rig.settings.alarmTime().text(), QStringLiteral("3:10:00 AM"));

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

void AlarmCheckTest::repeatingAlarmMovesOnAfterAGap_data()
{
    QTest::addColumn<QTime>("start"); // on a Monday
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("before");  // seconds ticked one by one before the gap
    QTest::addColumn<QString>("gap"); // "suspend", "clock set" or "late tick"
    QTest::addColumn<int>("gapSeconds");
    QTest::addColumn<bool>("switchedOff");   // the alarm is off over the gap
    QTest::addColumn<QStringList>("missed"); // count, first, last; empty: no report
    QTest::addColumn<QString>("alarmTimeAfterGap");
    QTest::addColumn<int>("after"); // seconds ticked one by one after the gap
    QTest::addColumn<QStringList>("firings");
    QTest::addColumn<QString>("alarmTimeAtEnd");

    // The machine sleeps (or the clock is set on) right after the alarm rang at 9:10:32: the
    // alarm moves on to its first time after the wake-up and rings there.
    for (const char *gap : {"suspend", "clock set"}) {
        QTest::addRow("every minute, %s", gap)
            << QTime(9, 10, 30) << "9:10:32 AM"
            << "Every Minute" << 3 << gap << 300 << false << QStringList{"5", "9:11:32 AM", "9:15:32 AM"}
            << "9:16:32 AM" << 60 << QStringList{"9:10:32 AM", "9:16:32 AM"} << "9:17:32 AM";
    }
    QTest::newRow("every 10 minutes, over midnight")
        << QTime(23, 49, 58) << "11:50:00 PM"
        << "Every 10 Minute" << 3 << "suspend" << 45 * 60 << false << QStringList{"4", "12:00:00 AM", "12:30:00 AM"}
        << "12:40:00 AM" << 10 * 60 << QStringList{"11:50:00 PM", "12:40:00 AM"} << "12:50:00 AM";
    QTest::newRow("every 30 minutes, over noon")
        << QTime(11, 29, 59) << "11:30:00 AM"
        << "Every 30 Minute" << 2 << "suspend" << 74 * 60 << false << QStringList{"2", "12:00:00 PM", "12:30:00 PM"}
        << "1:00:00 PM" << 20 * 60 << QStringList{"11:30:00 AM", "1:00:00 PM"} << "1:30:00 PM";
    // Woken at the very second of an occurrence: that one is not missed, it rings.
    QTest::newRow("every hour, woken on an occurrence")
        << QTime(10, 14, 59) << "10:15:00 AM"
        << "Every Hour" << 1 << "clock set" << 2 * 60 * 60 << false << QStringList{"1", "11:15:00 AM", "11:15:00 AM"}
        << "1:15:00 PM" << 60 << QStringList{"10:15:00 AM", "12:15:00 PM"} << "1:15:00 PM";
    // Held up for longer than the ticker replays: the replayed last minute is checked as usual.
    QTest::newRow("every minute, late tick")
        << QTime(9, 10, 30) << "9:10:32 AM"
        << "Every Minute" << 3 << "late tick" << 300 << false << QStringList{"4", "9:11:32 AM", "9:14:32 AM"}
        << "9:16:32 AM" << 60 << QStringList{"9:10:32 AM", "9:15:32 AM", "9:16:32 AM"} << "9:17:32 AM";
    // A "Once" alarm has nothing to move on to; it rings the next day.
    QTest::newRow("once") << QTime(6, 58, 0) << "7:00:00 AM"
                          << "Once" << 60 << "suspend" << 2 * 60 * 60 << false
                          << QStringList{"1", "7:00:00 AM", "7:00:00 AM"} << "7:00:00 AM" << 30 << QStringList{}
                          << "7:00:00 AM";
    QTest::newRow("every minute, a suspend of a day") << QTime(6, 58, 0) << "7:00:00 AM"
                                                      << "Every Minute" << 60 << "suspend" << 24 * 60 * 60 + 30 << false
                                                      << QStringList{"1440", "7:00:00 AM", "6:59:00 AM"} << "7:00:00 AM"
                                                      << 60 << QStringList{"7:00:00 AM"} << "7:01:00 AM";
    // Set back, the clock skipped nothing: the alarm waits for its time.
    QTest::newRow("clock set back") << QTime(9, 10, 30) << "9:10:32 AM"
                                    << "Every Minute" << 3 << "clock set" << -600 << false << QStringList{}
                                    << "9:11:32 AM" << 60 << QStringList{"9:10:32 AM"} << "9:11:32 AM";
    // Switched off, the alarm missed nothing and waits at its time, as over any other stretch.
    QTest::newRow("switched off") << QTime(9, 10, 30) << "9:10:32 AM"
                                  << "Every Minute" << 3 << "suspend" << 300 << true << QStringList{} << "9:11:32 AM"
                                  << 60 << QStringList{"9:10:32 AM"} << "9:11:32 AM";
}

// After any gap in the ticker's report the seconds are not replayed: a repeating alarm moves on
// to its first time at or after the wake-up, on its own grid, without running for what it missed;
// the schedule lists the missed times for the report.
void AlarmCheckTest::repeatingAlarmMovesOnAfterAGap()
{
    QFETCH(QTime, start);
    QFETCH(QString, alarmTime);
    QFETCH(QString, frequency);
    QFETCH(int, before);
    QFETCH(QString, gap);
    QFETCH(int, gapSeconds);
    QFETCH(bool, switchedOff);
    QFETCH(QStringList, missed);
    QFETCH(QString, alarmTimeAfterGap);
    QFETCH(int, after);
    QFETCH(QStringList, firings);
    QFETCH(QString, alarmTimeAtEnd);

    AlarmRig rig(QDateTime(monday, start, QTimeZone::utc()));
    rig.set(alarmTime, frequency);
    // What the missed report would list for the gap: the schedule's times in it, for the alarm as
    // it stood before the check moved it on.
    QList<AlarmSchedule::Span> reports;
    connect(&rig.ticker, &SecondTicker::resumedAfterGap, this, [&](const TickerGap &gap) {
        if (rig.settings.alarmEnabled()) {
            reports << AlarmSchedule(parseTimeText(rig.alarmTimeBeforeGap).value_or(QTime()), frequency)
                           .between(WallTime::of(gap.lastReported), WallTime::of(gap.resumed));
        }
    });
    rig.ticker.process();
    rig.tickSeconds(before);
    rig.alarmTimeBeforeGap = rig.settings.alarmTime().text();

    rig.settings.setAlarmEnabled(!switchedOff);
    if (gap == "suspend") {
        rig.clock.suspend(gapSeconds);
    } else if (gap == "clock set") {
        rig.clock.setWall(rig.clock.now().addSecs(gapSeconds));
    } else {
        rig.clock.advance(gapSeconds);
    }
    rig.ticker.process();
    rig.settings.setAlarmEnabled(true);
    QCOMPARE(rig.settings.alarmTime().text(), alarmTimeAfterGap);
    const int reported = reports.isEmpty() ? 0 : reports.first().total;
    QCOMPARE(reported, missed.isEmpty() ? 0 : missed.at(0).toInt());
    if (!missed.isEmpty()) {
        QCOMPARE(timeText(reports.first().first.time()), missed.at(1));
        QCOMPARE(timeText(reports.first().last.time()), missed.at(2));
        QVERIFY(reports.first().first <= reports.first().last);
    }

    rig.tickSeconds(after);
    QStringList actual;
    for (const QDateTime &firedAt : std::as_const(rig.firedAt)) {
        actual << timeText(firedAt.time());
    }
    QCOMPARE(actual, firings);
    QCOMPARE(rig.settings.alarmTime().text(), alarmTimeAtEnd);
}

void AlarmCheckTest::alarmTimesTheClockNeverShowsNeverFire_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QTime>("start");

    // Checked from the very first tick, when an unset alarm time and an empty clock text would
    // otherwise be two equal empty texts.
    QTest::newRow("empty") << "" << QTime(7, 0, 0);
    // Midnight is shown as 12:00:00 AM; "0:00:00 AM" is what a file saved without a time holds.
    // (Texts the clock never shows, such as "07:00:00 AM", can't be an alarm time at all.)
    QTest::newRow("hour 0") << "0:00:00 AM" << QTime(23, 59, 50);
}

void AlarmCheckTest::alarmTimesTheClockNeverShowsNeverFire()
{
    QFETCH(QString, alarmTime);
    QFETCH(QTime, start);

    AlarmRig rig(QDateTime(monday, start, QTimeZone::utc()));
    const std::optional<AlarmTime> time = AlarmTime::fromText(alarmTime);
    QVERIFY(time && !time->isSet());
    rig.settings.setAlarmTime(*time);
    rig.settings.setFrequency(QStringLiteral("Every Minute"));
    rig.ticker.process();
    rig.tickSeconds(20);
    rig.clock.suspend(60 * 60);
    rig.ticker.process();

    QVERIFY(rig.firedAt.isEmpty());
    QCOMPARE(rig.settings.alarmTime().text(), alarmTime);
}

void AlarmCheckTest::alarmChangedByItsActionIsNotAdvanced()
{
    test::FakeClock clock(monday, QTime(7, 0, 0));
    SecondTicker ticker(clock);
    AlarmSettings settings;
    settings.setAlarmTime(AlarmTime(QTime(7, 0, 0)));
    settings.setFrequency(QStringLiteral("Every 10 Minute"));
    AlarmCheck check(settings, ticker, [&settings] { settings.setAlarmTime(AlarmTime(QTime(9, 0, 0))); });

    ticker.process();

    QCOMPARE(settings.alarmTime().text(), QStringLiteral("9:00:00 AM"));
    QCOMPARE(settings.alarmTime().text().right(3), QStringLiteral(" AM"));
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
    QCOMPARE(rig.settings.alarmTime().text(), QStringLiteral("7:20:00 AM"));
    QCOMPARE(rig.settings.alarmTime().text().right(3), QStringLiteral(" AM"));
}

ZAC_TEST_MAIN_BOTH_TICKERS(AlarmCheckTest)
#include "tst_check.moc"
