/*
 * Tests the 12-hour time text and its parser, then SecondTicker driven by a FakeClock through
 * explicit process() calls. Each call emits ticked, and emits secondStarted once for each new wall
 * second with the second, a wake-up number shared by the seconds of that call, and a flag that
 * marks seconds repeated after clocks go back. A late call replays the seconds it missed, up to
 * maxReplaySeconds of elapsed time. A suspend or a wall clock that is set reports only the second
 * it lands in. Before any skip, the ticker emits resumedAfterGap with its cause. The last test
 * runs the real clock and timer through an event loop.
 */
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using zac::test::FakeClock;

namespace {

// Turns the first argument of each secondStarted emission into its 12-hour text, so that whole
// sequences compare as string lists.
QStringList reportedTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const auto &args : spy) {
        texts << timeText(args.at(0).toDateTime().time());
    }
    return texts;
}

} // namespace

class TestTime : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix the format: hour 0 reads as 12 AM and hour 12 as 12 PM, the hour has no leading
    // zero, minutes and seconds have two digits, and milliseconds are dropped.
    void timeText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QTime(7, 5, 0) << "7:05:00 AM";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("just after midnight") << QTime(0, 59, 59) << "12:59:59 AM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "12:00:00 PM";
        QTest::newRow("afternoon") << QTime(13, 30, 15) << "1:30:15 PM";
        QTest::newRow("last second") << QTime(23, 59, 59) << "11:59:59 PM";
        QTest::newRow("milliseconds ignored") << QTime(10, 0, 1, 999) << "10:00:01 AM";
    }
    void timeText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(zac::timeText(time), text);
        // A round trip through parseTimeText returns the time cut to whole seconds, so
        // 10:00:01.999 parses back as 10:00:01.
        QCOMPARE(parseTimeText(text), std::optional<QTime>(QTime(time.hour(), time.minute(), time.second())));
    }

    void parseRejects_data()
    {
        QTest::addColumn<QString>("text");
        // Each row breaks one rule of the format: a zero hour, an hour over 12, a padded hour, a
        // one-digit minute, no space or a lower-case marker, 24-hour form, minute 60, or
        // surrounding blanks.
        for (const char *bad : {"", "0:00:00 AM", "13:00:00 PM", "07:05:00 AM", "7:5:00 AM", "7:05:00AM", "7:05:00 am",
                                "19:30:00", "7:60:00 AM", " 7:05:00 AM", "7:05:00 AM "}) {
            QTest::newRow(bad) << QString(bad);
        }
        // Nothing may follow the time, not even a line end.
        QTest::newRow("LF after") << QStringLiteral("7:05:00 AM\n");
        QTest::newRow("CR LF after") << QStringLiteral("7:05:00 AM\r\n");
        QTest::newRow("LF before") << QStringLiteral("\n7:05:00 AM");
    }
    void parseRejects()
    {
        QFETCH(QString, text);
        QCOMPARE(parseTimeText(text), std::nullopt);
    }

    // Each call after the turn of a second reports that second once; calls within the same
    // second report nothing more.
    void tickerReportsEachSecondOnce()
    {
        // Starting 3 ms into 11:59:58, the advances land at 11:59:58.403 (same second),
        // 11:59:59.003 and 12:00:00.003.
        FakeClock clock(QDate(2026, 6, 1), QTime(11, 59, 58, 3));
        SecondTicker ticker(clock);
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        QSignalSpy ticks(&ticker, &SecondTicker::ticked);
        ticker.process();
        clock.advanceMs(400);
        ticker.process(); // same second
        clock.advanceMs(600);
        ticker.process();
        clock.advanceMs(1000);
        ticker.process();
        QCOMPARE(reportedTexts(seconds), (QStringList{"11:59:58 AM", "11:59:59 AM", "12:00:00 PM"}));
        // ticked fires on every process() call (four of them), while secondStarted fires only for
        // the three new seconds.
        QCOMPARE(ticks.size(), 4);
    }

    void lateTickReplaysSkippedSecondsInOrder()
    {
        FakeClock clock(QDate(2026, 6, 1), QTime(8, 0, 0, 2));
        SecondTicker ticker(clock);
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        ticker.process();
        // advance counts whole seconds: from 8:00:00.002 the clock moves to 8:00:04.002, and the
        // second call replays 8:00:01 through 8:00:04 in order.
        clock.advance(4);
        ticker.process();
        QCOMPARE(reportedTexts(seconds),
                 (QStringList{"8:00:00 AM", "8:00:01 AM", "8:00:02 AM", "8:00:03 AM", "8:00:04 AM"}));
    }

    void lateTickReplaysAtMostAMinute()
    {
        FakeClock clock(QDate(2026, 6, 1), QTime(8, 0, 0));
        SecondTicker ticker(clock);
        ticker.process();
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        // Five minutes late, only the newest seconds are replayed: the count equals
        // maxReplaySeconds, and a first of 8:04:01 with a last of 8:05:00 fixes that count at 60.
        clock.advance(300);
        ticker.process();
        QCOMPARE(seconds.size(), SecondTicker::maxReplaySeconds);
        QCOMPARE(reportedTexts(seconds).first(), QString("8:04:01 AM"));
        QCOMPARE(reportedTexts(seconds).last(), QString("8:05:00 AM"));
    }

    void daylightSavingForwardReplaysSkippedHour()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid()) {
            QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
        }
        FakeClock clock(QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59), berlin));
        SecondTicker ticker(clock);
        ticker.process();
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        // One elapsed second moves the Berlin wall clock across the skipped hour, yet all 3600
        // skipped wall seconds plus 3:00:00 are reported, so the replay cap limits elapsed time,
        // not wall seconds.
        clock.advance(1); // 01:59:59 CET -> 03:00:00 CEST
        QCOMPARE(clock.now().time(), QTime(3, 0, 0));
        ticker.process();
        const QStringList texts = reportedTexts(seconds);
        QCOMPARE(texts.size(), 3601);
        QCOMPARE(texts.first(), QString("2:00:00 AM"));
        QVERIFY(texts.contains("2:30:00 AM"));
        QCOMPARE(texts.last(), QString("3:00:00 AM"));
    }

    // When the clocks go back, the repeated hour is reported again, each second once, marked as
    // repeated; the seconds after it are new again.
    void daylightSavingBackwardRepeatsTheHourMarked()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid()) {
            QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
        }
        // 02:59:58 summer time, one hour and two seconds before the clocks go back.
        FakeClock clock(QDateTime(QDate(2026, 10, 25), QTime(0, 59, 58), QTimeZone::utc()).toTimeZone(berlin));
        QCOMPARE(clock.now().time(), QTime(2, 59, 58));
        SecondTicker ticker(clock);
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        ticker.process();
        clock.advance(1);
        ticker.process();
        clock.advance(1); // the wall clock goes back to 02:00:00
        QCOMPARE(clock.now().time(), QTime(2, 0, 0));
        // 3600 one-second steps cover the repeated hour from 2:00:00 to 2:59:59 winter time, one
        // call per second, before the final call at 3:00:00.
        for (int i = 0; i < 3600; ++i) {
            ticker.process();
            clock.advance(1);
        }
        ticker.process(); // 03:00:00 winter time
        const QStringList texts = reportedTexts(seconds);
        QCOMPARE(texts.size(), 2 + 3600 + 1);
        QCOMPARE(texts.mid(0, 3), (QStringList{"2:59:58 AM", "2:59:59 AM", "2:00:00 AM"}));
        QCOMPARE(texts.at(2 + 1800), QString("2:30:00 AM"));
        QCOMPARE(texts.at(2 + 3599), QString("2:59:59 AM"));
        QCOMPARE(texts.last(), QString("3:00:00 AM"));
        for (int i = 0; i < seconds.size(); ++i) {
            // Only indices 2 to 3601 are flagged; the two summer-time seconds before and 3:00:00
            // after are not repeated.
            const bool repeated = i >= 2 && i < 2 + 3600;
            QCOMPARE(seconds.at(i).at(2).toBool(), repeated);
        }
    }

    // A tick that comes late across the change still sees the last seconds of summer time and
    // the first repeated ones, in the order the wall clock showed them, all in one wake-up.
    void lateTickAcrossDaylightSavingBackward()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid()) {
            QFAIL("The time zone database has no Europe/Berlin: scripts/setup.sh --test installs tzdata");
        }
        FakeClock clock(QDateTime(QDate(2026, 10, 25), QTime(0, 59, 56), QTimeZone::utc()).toTimeZone(berlin));
        SecondTicker ticker(clock);
        ticker.process(); // 02:59:56 summer time
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        // Six elapsed seconds cross the change, so one call reports 2:59:57 to 2:59:59 in summer
        // time and then 2:00:00 to 2:00:02, and only those last three are flagged repeated (index
        // 3 on).
        clock.advance(6); // 02:00:02 winter time
        ticker.process();
        QCOMPARE(reportedTexts(seconds),
                 (QStringList{"2:59:57 AM", "2:59:58 AM", "2:59:59 AM", "2:00:00 AM", "2:00:01 AM", "2:00:02 AM"}));
        for (int i = 0; i < seconds.size(); ++i) {
            QCOMPARE(seconds.at(i).at(1), seconds.at(0).at(1)); // one wake-up
            QCOMPARE(seconds.at(i).at(2).toBool(), i >= 3);
        }
    }

    // The seconds of one wake-up share its number; the next wake-up has another.
    void secondsOfOneWakeUpShareItsNumber()
    {
        FakeClock clock(QDate(2026, 6, 1), QTime(8, 0, 0, 2));
        SecondTicker ticker(clock);
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        ticker.process();
        clock.advance(3);
        ticker.process();
        // One emission comes from the first call and three come from the replay in the second
        // call, which all carry the second call's number.
        QCOMPARE(seconds.size(), 4);
        const quint64 first = seconds.at(0).at(1).toULongLong();
        const quint64 late = seconds.at(1).at(1).toULongLong();
        QVERIFY(late != first);
        QCOMPARE(seconds.at(2).at(1).toULongLong(), late);
        QCOMPARE(seconds.at(3).at(1).toULongLong(), late);
        for (const auto &args : std::as_const(seconds)) {
            // Without a change of offset, no second is flagged repeated.
            QVERIFY(!args.at(2).toBool());
        }
    }

    void suspendIsNotReplayed()
    {
        FakeClock clock(QDate(2026, 6, 1), QTime(22, 0, 0));
        SecondTicker ticker(clock);
        ticker.process();
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        // Unlike the late five minutes above, eight suspended hours give no replay of the last
        // minute: only 6:00:00 AM, where 22:00 plus eight hours lands.
        clock.suspend(8 * 3600);
        clock.advanceMs(30);
        ticker.process();
        QCOMPARE(reportedTexts(seconds), QStringList{"6:00:00 AM"});
    }

    void wallClockSetIsNotReplayed()
    {
        FakeClock clock(QDate(2026, 6, 1), QTime(9, 0, 0));
        SecondTicker ticker(clock);
        ticker.process();
        QSignalSpy seconds(&ticker, &SecondTicker::secondStarted);
        clock.setWall(QDateTime(QDate(2026, 6, 1), QTime(9, 20, 0), QTimeZone::utc()));
        clock.advanceMs(5);
        ticker.process();
        // Set back by 80 minutes, the ticker reports 8:00:00 once as a new second and does not
        // replay or repeat the hour it passes.
        clock.setWall(QDateTime(QDate(2026, 6, 1), QTime(8, 0, 0), QTimeZone::utc()));
        clock.advanceMs(5);
        ticker.process();
        QCOMPARE(reportedTexts(seconds), (QStringList{"9:20:00 AM", "8:00:00 AM"}));
        // A clock set back is a new time, not a repeated one.
        QVERIFY(!seconds.at(1).at(2).toBool());
    }

    void tickerReportsAGapBeforeTheSecondItResumesAt_data()
    {
        QTest::addColumn<QString>("kind"); // "late", "suspend" or "set"
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("events"); // the first ones
        QTest::addColumn<int>("count");          // of all events

        // Nothing is skipped while ticks replay what they missed.
        QTest::newRow("on time") << "late" << 1 << QStringList{"9:00:01 AM"} << 1;
        QTest::newRow("late, replayed") << "late" << 3 << QStringList{"9:00:01 AM", "9:00:02 AM", "9:00:03 AM"} << 3;
        // Past the cap, the gap's resumed second is the first replayed one (9:04:01), not the
        // current 9:05:00, and the 60 replayed seconds follow it.
        QTest::newRow("later than the replay")
            << "late" << 300 << QStringList{"gap 9:00:00 AM to 9:04:01 AM late", "9:04:01 AM", "9:04:02 AM"}
            << 1 + SecondTicker::maxReplaySeconds;
        // For a suspend or a set clock, the gap runs to the second the clock now shows, and only
        // that second follows.
        QTest::newRow("suspend") << "suspend" << 8 * 3600
                                 << QStringList{"gap 9:00:00 AM to 5:00:00 PM clock changed", "5:00:00 PM"} << 2;
        QTest::newRow("clock set on") << "set" << 20 * 60
                                      << QStringList{"gap 9:00:00 AM to 9:20:00 AM clock changed", "9:20:00 AM"} << 2;
        QTest::newRow("clock set back") << "set" << -3600
                                        << QStringList{"gap 9:00:00 AM to 8:00:00 AM clock changed", "8:00:00 AM"} << 2;
    }
    void tickerReportsAGapBeforeTheSecondItResumesAt()
    {
        QFETCH(QString, kind);
        QFETCH(int, seconds);
        QFETCH(QStringList, events);
        QFETCH(int, count);

        FakeClock clock(QDate(2026, 6, 1), QTime(9, 0, 0, 2));
        SecondTicker ticker(clock);
        // The first call happens before the handlers are connected, so 9:00:00 itself is never
        // among the collected events.
        ticker.process();
        QStringList actual;
        // Both signals feed one list, so the test also checks that the gap comes before the
        // seconds it precedes.
        connect(&ticker, &SecondTicker::secondStarted, this,
                [&actual](const QDateTime &second) { actual << zac::timeText(second.time()); });
        connect(&ticker, &SecondTicker::resumedAfterGap, this, [&actual](const TickerGap &gap) {
            actual << QStringLiteral("gap %1 to %2 %3")
                          .arg(zac::timeText(gap.lastReported.time()), zac::timeText(gap.resumed.time()),
                               gap.cause == TickerGap::Cause::Late ? QStringLiteral("late")
                                                                   : QStringLiteral("clock changed"));
        });
        if (kind == "late") {
            clock.advance(seconds);
        } else if (kind == "suspend") {
            clock.suspend(seconds);
            clock.advanceMs(5);
        } else {
            // The clock is set relative to the current wall time, so -3600 gives 8:00:00 and 1200
            // gives 9:20:00.
            clock.setWall(clock.now().addSecs(seconds));
            clock.advanceMs(5);
        }
        ticker.process();
        QCOMPARE(actual.mid(0, events.size()), events);
        QCOMPARE(actual.size(), count);
    }

    // Under the real clock the ticker wakes just after each turn of the second.
    void realTickerWakesAfterTheTurnOfTheSecond()
    {
        SystemClock clock;
        SecondTicker ticker(clock);
        QList<int> phases;
        connect(&ticker, &SecondTicker::ticked, this, [&](const QDateTime &now) { phases << now.time().msec(); });
        ticker.wantSeconds(this, true); // awake: a caption shows the seconds
        ticker.start();
        // QTRY runs the event loop, giving the real timer up to five seconds to produce at least
        // three ticks.
        QTRY_VERIFY_WITH_TIMEOUT(phases.size() >= 3, 5000);
        ticker.stop();
        // The first tick is the start itself; the timer's wake-ups land early in the second.
        for (int i = 1; i < phases.size(); ++i) {
            // 500 ms is the allowed bound: every timer wake-up after the start must land in the
            // first half of its second.
            QVERIFY2(phases[i] < 500, qPrintable(QString::number(phases[i])));
        }
    }
};

// GUILESS_MAIN creates a core application, which the event loop in the real-timer test needs.
QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
