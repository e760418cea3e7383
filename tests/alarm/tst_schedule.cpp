// The one schedule engine: the wall-time scale, an alarm's next ring and its times in a stretch
// nobody watched (the catch-up, the missed report), for one alarm and for several side by side.

#include "alarm/AlarmSchedule.h"
#include "common/TimeText.h"
#include "common/WallTime.h"

#include <QTest>
#include <QTimeZone>

using namespace zac;

// Lets WallTime serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(zac::WallTime)

namespace {

// 5 January 2026, a Monday; the weekday rows count from it.
const QDate monday(2026, 1, 5);

WallTime wall(const QDate &date, const QTime &time)
{
    return WallTime(date, time);
}

// Formats as ISO date, a space and timeText, e.g. 2026-01-05 9:00:00 AM; an invalid WallTime gives
// an empty string, which the rows use for no ring.
QString text(const WallTime &at)
{
    return at.isValid() ? at.date().toString(Qt::ISODate) + QLatin1Char(' ') + timeText(at.time()) : QString();
}

} // namespace

class AlarmScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void wallScaleCountsReadings_data();
    void wallScaleCountsReadings();
    void readingsAcrossOffsetChanges();
    void nextRing_data();
    void nextRing();
    void ringsAtItsSecondsOnly();
    void timesInAStretch_data();
    void timesInAStretch();
    void newestAreListed();
    void severalAlarmsKeepTheirOwnGrids_data();
    void severalAlarmsKeepTheirOwnGrids();
    void movingOnStaysOnTheGrid();
};

// Rows around the epoch, a leap day, a year's end and a time with milliseconds; the one before the
// epoch has key -1.
void AlarmScheduleTest::wallScaleCountsReadings_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::newRow("epoch") << QDate(1970, 1, 1) << QTime(0, 0);
    QTest::newRow("before the epoch") << QDate(1969, 12, 31) << QTime(23, 59, 59);
    QTest::newRow("leap day") << QDate(2028, 2, 29) << QTime(12, 30, 15);
    QTest::newRow("end of a year") << QDate(2026, 12, 31) << QTime(23, 59, 59);
    QTest::newRow("milliseconds dropped") << QDate(2026, 6, 1) << QTime(7, 0, 0, 999);
}

// The scale is a clock without zones: the same seconds as a UTC reading of the same date and time.
void AlarmScheduleTest::wallScaleCountsReadings()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    const WallTime at(date, time);
    // WallTime keeps whole seconds only, so 7:00:00.999 is expected back as 7:00:00.
    const QTime second(time.hour(), time.minute(), time.second());
    QCOMPARE(at.key(), QDateTime(date, second, QTimeZone::utc()).toSecsSinceEpoch());
    QCOMPARE(at.date(), date);
    QCOMPARE(at.time(), second);
    // The key converts back with fromKey, and reading() gives the UTC date-time of the same date
    // and time.
    QCOMPARE(WallTime::fromKey(at.key()), at);
    QCOMPARE(at.reading(), QDateTime(date, second, QTimeZone::utc()));
    QCOMPARE(at.addDays(1).date(), date.addDays(1));
    // secsTo counts from the receiver to its argument, so a time one second later reaches the
    // original at -1.
    QCOMPARE(at.addSecs(1).secsTo(at), -1);
    QVERIFY(!WallTime().isValid());
    QVERIFY(!WallTime(date, QTime()).isValid());
}

// A reading is what the clock shows: the hour skipped in spring has no readings of its own, the
// hour repeated in autumn reads as the same seconds twice, and a day is 86400 seconds either way.
void AlarmScheduleTest::readingsAcrossOffsetChanges()
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime beforeSpring(QDate(2026, 3, 29), QTime(1, 59, 59), berlin);
    // On 29 March 2026 Berlin's clocks go from 1:59:59 to 3:00:00, so one real second spans 3601
    // wall seconds.
    QCOMPARE(WallTime::of(beforeSpring).secsTo(WallTime::of(beforeSpring.addSecs(1))), 3601);
    // On 25 October 0:30 and 1:30 UTC both read 2:30 in Berlin, so the two passes give equal
    // WallTimes.
    const QDateTime firstPass = QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toTimeZone(berlin);
    QCOMPARE(firstPass.time(), QTime(2, 30));
    const QDateTime secondPass = firstPass.addSecs(3600);
    QCOMPARE(secondPass.time(), QTime(2, 30));
    QCOMPARE(WallTime::of(firstPass), WallTime::of(secondPass));
    // addDays(1) keeps the reading 2:30 on the 26th: 86400 wall seconds, though 25 hours pass.
    QCOMPARE(WallTime::of(firstPass).secsTo(WallTime::of(firstPass.addDays(1))), WallTime::secondsPerDay);
}

void AlarmScheduleTest::nextRing_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<WallTime>("after");
    QTest::addColumn<QString>("next");

    QTest::newRow("later today") << "9:00:00 AM"
                                 << "Once" << wall(monday, QTime(8, 0)) << "2026-01-05 9:00:00 AM";
    // The start is excluded: from exactly 9:00 the next ring is the following day's.
    QTest::newRow("its own second is past") << "9:00:00 AM"
                                            << "Once" << wall(monday, QTime(9, 0)) << "2026-01-06 9:00:00 AM";
    QTest::newRow("a second before") << "9:00:00 AM"
                                     << "Once" << wall(monday, QTime(8, 59, 59)) << "2026-01-05 9:00:00 AM";
    // Every Hour starting 12:00 AM rings at midnight, one second after 23:59:59.
    QTest::newRow("midnight from the evening")
        << "12:00:00 AM"
        << "Every Hour" << wall(monday, QTime(23, 59, 59)) << "2026-01-06 12:00:00 AM";
    QTest::newRow("into a new year") << "12:00:30 AM"
                                     << "Once" << wall(QDate(2026, 12, 31), QTime(23, 0)) << "2027-01-01 12:00:30 AM";
    QTest::newRow("onto a leap day") << "7:00:00 AM"
                                     << "Once" << wall(QDate(2028, 2, 28), QTime(8, 0)) << "2028-02-29 7:00:00 AM";
    // From Friday 9 January at 20:00 the weekday alarm skips to Monday the 12th; the weekend one
    // from Monday goes to Saturday the 10th.
    QTest::newRow("weekdays, from friday evening")
        << "7:00:00 AM"
        << "Weekdays" << wall(QDate(2026, 1, 9), QTime(20, 0)) << "2026-01-12 7:00:00 AM";
    QTest::newRow("weekends, from monday") << "7:00:00 AM"
                                           << "Weekends" << wall(monday, QTime(6, 0)) << "2026-01-10 7:00:00 AM";
    // A lower-case "every minute" is not taken as a repeat: it rings once a day, at 7:00 tomorrow
    // when 7:00 today is the start.
    QTest::newRow("typed frequency rings daily")
        << "7:00:00 AM"
        << "every minute" << wall(monday, QTime(7, 0)) << "2026-01-06 7:00:00 AM";
    // No time means no next ring, which text() shows as empty.
    QTest::newRow("no time") << ""
                             << "Once" << wall(monday, QTime(7, 0)) << "";
}

void AlarmScheduleTest::nextRing()
{
    QFETCH(QString, alarmTime);
    QFETCH(QString, frequency);
    QFETCH(WallTime, after);
    QFETCH(QString, next);
    QCOMPARE(text(AlarmSchedule(parseTimeText(alarmTime).value_or(QTime()), frequency).nextAfter(after)), next);
}

// ringsAt matches the exact second and the day: 7:00:01 fails, Saturday the 10th fails for
// weekdays, no time never rings, and 500 ms are dropped so 0:00:00.500 rings at 0:00:00.
void AlarmScheduleTest::ringsAtItsSecondsOnly()
{
    const AlarmSchedule weekdays(QTime(7, 0), "Weekdays");
    QVERIFY(weekdays.ringsAt(wall(monday, QTime(7, 0))));
    QVERIFY(!weekdays.ringsAt(wall(monday, QTime(7, 0, 1))));
    QVERIFY(!weekdays.ringsAt(wall(monday.addDays(5), QTime(7, 0))));
    QVERIFY(!AlarmSchedule(QTime(), "Once").ringsAt(wall(monday, QTime(0, 0))));
    QVERIFY(AlarmSchedule(QTime(0, 0, 0, 500), "Once").ringsAt(wall(monday, QTime(0, 0))));
}

void AlarmScheduleTest::timesInAStretch_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<WallTime>("after");
    QTest::addColumn<WallTime>("before");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    const QDate day = monday;
    // From 9:10:32 to 9:15:40 the rings at :32 from 9:11:32 to 9:15:32 count 5; ending exactly on
    // 9:15:32 drops it to 4.
    QTest::newRow("every minute, 5 minutes away")
        << "9:11:32 AM"
        << "Every Minute" << wall(day, QTime(9, 10, 32)) << wall(day, QTime(9, 15, 40)) << 5 << "2026-01-05 9:11:32 AM"
        << "2026-01-05 9:15:32 AM";
    // The second the ticker resumes at is checked as it is reported: it is not missed.
    QTest::newRow("resumed on an occurrence")
        << "9:11:32 AM"
        << "Every Minute" << wall(day, QTime(9, 10, 32)) << wall(day, QTime(9, 15, 32)) << 4 << "2026-01-05 9:11:32 AM"
        << "2026-01-05 9:14:32 AM";
    QTest::newRow("starts on its second: it rang then")
        << "7:00:00 AM"
        << "Once" << wall(day, QTime(7, 0)) << wall(day, QTime(8, 0)) << 0 << ""
        << "";
    QTest::newRow("gap before the alarm time")
        << "9:30:00 AM"
        << "Every 10 Minute" << wall(day, QTime(9, 0)) << wall(day, QTime(9, 29, 59)) << 0 << ""
        << "";
    // The 50-minute grid runs on over midnight: 11:20 PM, 12:10 AM and 1:00 AM, the last just
    // inside the 1:00:01 end.
    QTest::newRow("every 50 minutes over midnight")
        << "11:20:00 PM"
        << "Every 50 Minute" << wall(day, QTime(23, 0)) << wall(day.addDays(1), QTime(1, 0, 1)) << 3
        << "2026-01-05 11:20:00 PM"
        << "2026-01-06 1:00:00 AM";
    QTest::newRow("every hour over noon")
        << "10:15:00 AM"
        << "Every Hour" << wall(day, QTime(10, 0)) << wall(day, QTime(13, 0)) << 3 << "2026-01-05 10:15:00 AM"
        << "2026-01-05 12:15:00 PM";
    // The alarm time is the next time the clock shows it: tomorrow's, when today's had passed.
    QTest::newRow("alarm time earlier than the last check")
        << "7:00:00 AM"
        << "Every 30 Minute" << wall(day, QTime(22, 0)) << wall(day.addDays(1), QTime(8, 10)) << 3
        << "2026-01-06 7:00:00 AM"
        << "2026-01-06 8:00:00 AM";
    QTest::newRow("once, over two nights")
        << "7:00:00 AM"
        << "Once" << wall(day, QTime(22, 0)) << wall(day.addDays(2), QTime(7, 0, 1)) << 2 << "2026-01-06 7:00:00 AM"
        << "2026-01-07 7:00:00 AM";
    // Seven days of minutes, 10080, from 9:11 on Monday to 9:10 the next Monday, just under the
    // 9:10:30 end.
    QTest::newRow("every minute, a week asleep")
        << "9:11:00 AM"
        << "Every Minute" << wall(day, QTime(9, 10)) << wall(day.addDays(7), QTime(9, 10, 30)) << 7 * 24 * 60
        << "2026-01-05 9:11:00 AM"
        << "2026-01-12 9:10:00 AM";
    // An end earlier than the start, as when the clock is set back, yields nothing.
    QTest::newRow("clock set back") << "9:11:00 AM"
                                    << "Every Minute" << wall(day, QTime(9, 10)) << wall(day, QTime(8, 0)) << 0 << ""
                                    << "";
    // Friday evening to Monday morning: the weekday alarm missed Monday's ring alone.
    QTest::newRow("weekdays over a weekend") << "7:00:00 AM"
                                             << "Weekdays" << wall(QDate(2026, 1, 9), QTime(8, 0))
                                             << wall(QDate(2026, 1, 12), QTime(8, 0)) << 1 << "2026-01-12 7:00:00 AM"
                                             << "2026-01-12 7:00:00 AM";
    QTest::newRow("weekends over a weekend") << "7:00:00 AM"
                                             << "Weekends" << wall(QDate(2026, 1, 9), QTime(8, 0))
                                             << wall(QDate(2026, 1, 12), QTime(8, 0)) << 2 << "2026-01-10 7:00:00 AM"
                                             << "2026-01-11 7:00:00 AM";
    // 2028 is a leap year, so the 29 February ring counts before 1 March's.
    QTest::newRow("over a leap day") << "7:00:00 AM"
                                     << "Once" << wall(QDate(2028, 2, 28), QTime(8, 0))
                                     << wall(QDate(2028, 3, 1), QTime(8, 0)) << 2 << "2028-02-29 7:00:00 AM"
                                     << "2028-03-01 7:00:00 AM";
    QTest::newRow("not a time") << ""
                                << "Once" << wall(day, QTime(0, 0)) << wall(day.addDays(4), QTime(0, 0)) << 0 << ""
                                << "";
}

void AlarmScheduleTest::timesInAStretch()
{
    QFETCH(QString, alarmTime);
    QFETCH(QString, frequency);
    QFETCH(WallTime, after);
    QFETCH(WallTime, before);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const AlarmSchedule schedule(parseTimeText(alarmTime).value_or(QTime()), frequency);
    // Only three are listed whatever the total, so newest has min(count, 3) entries and ends on
    // the last ring.
    const AlarmSchedule::Span span = schedule.between(after, before, 3);
    QCOMPARE(span.total, count);
    QCOMPARE(text(span.first), first);
    QCOMPARE(text(span.last), last);
    QCOMPARE(span.newest.size(), std::min(count, 3));
    if (count > 0) {
        QCOMPARE(span.newest.last(), span.last);
        // Every time listed is one the alarm rings at, and the next ring after the start is the first.
        QCOMPARE(schedule.nextAfter(after), span.first);
        // Repeating schedules skip the ringsAt loop; only those with stepMinutes() of 0 have each
        // listed time tested.
        if (schedule.stepMinutes() == 0) {
            for (const WallTime &at : span.newest) {
                QVERIFY(schedule.ringsAt(at));
            }
        }
    }
}

void AlarmScheduleTest::newestAreListed()
{
    // From 8:00 Monday to 8:00 Tuesday the minute alarm starts at 9:00 and stops at 7:59: 23 × 60
    // = 1380, the last three listed.
    const AlarmSchedule::Span minutes =
        AlarmSchedule(QTime(9, 0), "Every Minute")
            .between(wall(monday, QTime(8, 0)), wall(monday.addDays(1), QTime(8, 0)), 3);
    QCOMPARE(minutes.total, 23 * 60);
    QCOMPARE(minutes.newest,
             (QList<WallTime>{wall(monday.addDays(1), QTime(7, 57)), wall(monday.addDays(1), QTime(7, 58)),
                              wall(monday.addDays(1), QTime(7, 59))}));
    // With a limit of 2, the 14 daily rings from Tuesday the 6th to Monday the 19th list only the
    // last two days.
    const AlarmSchedule::Span days =
        AlarmSchedule(QTime(7, 0), "Once").between(wall(monday, QTime(8, 0)), wall(monday.addDays(14), QTime(9, 0)), 2);
    QCOMPARE(days.total, 14);
    QCOMPARE(days.newest,
             (QList<WallTime>{wall(monday.addDays(13), QTime(7, 0)), wall(monday.addDays(14), QTime(7, 0))}));
}

void AlarmScheduleTest::severalAlarmsKeepTheirOwnGrids_data()
{
    QTest::addColumn<QStringList>("alarms"); // "time|frequency"
    QTest::addColumn<WallTime>("after");
    QTest::addColumn<WallTime>("before");
    QTest::addColumn<QStringList>("rings"); // every ring in the stretch, in order

    // Two alarms at the same second both appear, so the merge keeps duplicates.
    QTest::newRow("two at the same second")
        << QStringList{"7:00:00 AM|Once", "7:00:00 AM|Weekdays"} << wall(monday, QTime(6, 0))
        << wall(monday, QTime(8, 0)) << QStringList{"2026-01-05 7:00:00 AM", "2026-01-05 7:00:00 AM"};
    QTest::newRow("a weekday and a weekend alarm over a weekend")
        << QStringList{"7:00:00 AM|Weekdays", "9:00:00 AM|Weekends"} << wall(QDate(2026, 1, 9), QTime(8, 0))
        << wall(QDate(2026, 1, 12), QTime(8, 0))
        << QStringList{"2026-01-10 9:00:00 AM", "2026-01-11 9:00:00 AM", "2026-01-12 7:00:00 AM"};
    // 11:20 PM, 12:10 AM and 1:00 AM from the 50-minute grid and 11:45 PM, 12:15 AM and 12:45 AM
    // from the 30-minute one, merged in order.
    QTest::newRow("two grids across midnight")
        << QStringList{"11:20:00 PM|Every 50 Minute", "11:45:00 PM|Every 30 Minute"} << wall(monday, QTime(23, 0))
        << wall(monday.addDays(1), QTime(1, 0, 1))
        << QStringList{"2026-01-05 11:20:00 PM", "2026-01-05 11:45:00 PM", "2026-01-06 12:10:00 AM",
                       "2026-01-06 12:15:00 AM", "2026-01-06 12:45:00 AM", "2026-01-06 1:00:00 AM"};
    // Splitting "|Once" leaves an empty time, which parses to none and adds no ring.
    QTest::newRow("one without a time rings nowhere")
        << QStringList{"|Once", "6:30:00 AM|Every Hour"} << wall(monday, QTime(6, 0)) << wall(monday, QTime(8, 0))
        << QStringList{"2026-01-05 6:30:00 AM", "2026-01-05 7:30:00 AM"};
}

// Side by side, each alarm rings on its own grid: the list of their rings is the merge of each
// alarm's own, and each alarm's next ring is the first of its own.
void AlarmScheduleTest::severalAlarmsKeepTheirOwnGrids()
{
    QFETCH(QStringList, alarms);
    QFETCH(WallTime, after);
    QFETCH(WallTime, before);
    QFETCH(QStringList, rings);

    QList<WallTime> all;
    for (const QString &alarm : alarms) {
        const QStringList parts = alarm.split(QLatin1Char('|'));
        const AlarmSchedule schedule(parseTimeText(parts.at(0)).value_or(QTime()), parts.at(1));
        // A limit of 1000 is above every row's count, so newest holds every ring, as the size
        // check confirms.
        const AlarmSchedule::Span span = schedule.between(after, before, 1000);
        QCOMPARE(span.newest.size(), span.total);
        all << span.newest;
    }
    // Sorting the WallTimes before formatting orders them by time; sorting the text would put 1:00
    // AM before 12:10 AM.
    std::sort(all.begin(), all.end());
    QStringList actual;
    for (const WallTime &at : std::as_const(all)) {
        actual << text(at);
    }
    QCOMPARE(actual, rings);
}

// Moving on after each ring gives the same times as the stretch: the check and the catch-up agree.
void AlarmScheduleTest::movingOnStaysOnTheGrid()
{
    // For each frequency the Monday 22:00 to Wednesday 3:00 stretch is listed in full with a limit
    // of 100000, then walked one ring at a time; both lists must match.
    for (const char *frequency :
         {"Every Minute", "Every 10 Minute", "Every 40 Minute", "Every 50 Minute", "Every Hour"}) {
        const WallTime start = wall(monday, QTime(22, 0));
        const WallTime end = wall(monday.addDays(2), QTime(3, 0));
        const AlarmSchedule::Span span = AlarmSchedule(QTime(22, 7, 3), frequency).between(start, end, 100000);
        QTime alarmTime(22, 7, 3);
        WallTime at = start;
        QList<WallTime> rang;
        for (;;) {
            // A fresh schedule is built each step from the time movedOn returned, so each ring is
            // found from the previous one's result alone.
            const AlarmSchedule now(alarmTime, frequency);
            at = now.nextAfter(at);
            // The end is excluded here just as between() excludes it.
            if (at >= end) {
                break;
            }
            rang << at;
            alarmTime = now.movedOn(at.time());
        }
        QCOMPARE(rang, span.newest);
    }
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AlarmScheduleTest)
#include "tst_schedule.moc"
