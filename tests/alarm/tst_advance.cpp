// The repeat frequencies and the advance of a repeating alarm, both as pure functions and as the
// alarm check applies them when the clock reaches the alarm time; the times of an alarm missed in
// a gap.

#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmCheck.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "support/FakeClock.h"

#include <QTest>
#include <QTimeZone>

using namespace zac;

class AlarmAdvanceTest : public QObject
{
    Q_OBJECT

private slots:
    void stepOfEachFrequency_data();
    void stepOfEachFrequency();

    void advanceAfterMatch_data();
    void advanceAfterMatch();
    void minutesCarryIntoTheHour();
    void nextOccurrenceIsTodayOrTomorrow_data();
    void nextOccurrenceIsTodayOrTomorrow();
    void missedOccurrencesOnTheAlarmsGrid_data();
    void missedOccurrencesOnTheAlarmsGrid();
};

void AlarmAdvanceTest::stepOfEachFrequency_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("step");

    QTest::newRow("once") << "Once" << 0;
    QTest::newRow("minute") << "Every Minute" << 1;
    QTest::newRow("10") << "Every 10 Minute" << 10;
    QTest::newRow("20") << "Every 20 Minute" << 20;
    QTest::newRow("30") << "Every 30 Minute" << 30;
    QTest::newRow("40") << "Every 40 Minute" << 40;
    QTest::newRow("50") << "Every 50 Minute" << 50;
    QTest::newRow("hour") << "Every Hour" << 60;
    // Typed texts are compared exactly.
    QTest::newRow("small letters") << "every minute" << 0;
    QTest::newRow("capitals") << "EVERY HOUR" << 0;
    QTest::newRow("two blanks") << "Every  Minute" << 0;
    QTest::newRow("trailing blank") << "Every 10 Minute " << 0;
    QTest::newRow("leading blank") << " Every Hour" << 0;
    QTest::newRow("plural") << "Every 10 Minutes" << 0;
    QTest::newRow("empty") << "" << 0;
}

void AlarmAdvanceTest::stepOfEachFrequency()
{
    QFETCH(QString, frequency);
    QFETCH(int, step);
    QCOMPARE(alarmStepFor(frequency), step);
}

void AlarmAdvanceTest::advanceAfterMatch_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("suffixAfter");

    // The worked examples.
    QTest::newRow("midnight by a minute") << "11:59:00 PM"
                                          << "Every Minute"
                                          << " PM"
                                          << "12:00:00 AM"
                                          << " AM";
    QTest::newRow("out of the midnight hour") << "12:50:00 AM"
                                              << "Every 10 Minute"
                                              << " AM"
                                              << "1:00:00 AM"
                                              << " AM";
    QTest::newRow("noon") << "11:50:00 AM"
                          << "Every 10 Minute"
                          << " AM"
                          << "12:00:00 PM"
                          << " PM";
    QTest::newRow("out of the noon hour") << "12:30:15 PM"
                                          << "Every Hour"
                                          << " PM"
                                          << "1:30:15 PM"
                                          << " PM";
    QTest::newRow("past midnight") << "11:30:00 PM"
                                   << "Every 40 Minute"
                                   << " PM"
                                   << "12:10:00 AM"
                                   << " AM";
    QTest::newRow("within the midnight hour") << "12:05:00 AM"
                                              << "Every 40 Minute"
                                              << " AM"
                                              << "12:45:00 AM"
                                              << " AM";
    QTest::newRow("evening carry") << "9:45:00 PM"
                                   << "Every 30 Minute"
                                   << " PM"
                                   << "10:15:00 PM"
                                   << " PM";
    QTest::newRow("seconds kept") << "6:00:05 PM"
                                  << "Every Minute"
                                  << " PM"
                                  << "6:01:05 PM"
                                  << " PM";
    QTest::newRow("once stays") << "7:30:00 AM"
                                << "Once"
                                << " AM"
                                << "7:30:00 AM"
                                << " AM";

    // A typed frequency in other letters is no repeating choice: the alarm behaves as "Once".
    QTest::newRow("small letters stay") << "11:59:00 PM"
                                        << "every minute"
                                        << " PM"
                                        << "11:59:00 PM"
                                        << " PM";
    QTest::newRow("other text stays") << "8:00:00 AM"
                                      << "Daily"
                                      << " AM"
                                      << "8:00:00 AM"
                                      << " AM";

    // More crossings.
    QTest::newRow("hour onto noon") << "11:00:00 AM"
                                    << "Every Hour"
                                    << " AM"
                                    << "12:00:00 PM"
                                    << " PM";
    QTest::newRow("hour onto midnight") << "11:00:00 PM"
                                        << "Every Hour"
                                        << " PM"
                                        << "12:00:00 AM"
                                        << " AM";
    QTest::newRow("hour out of midnight") << "12:00:00 AM"
                                          << "Every Hour"
                                          << " AM"
                                          << "1:00:00 AM"
                                          << " AM";
    QTest::newRow("50 past midnight") << "11:20:00 PM"
                                      << "Every 50 Minute"
                                      << " PM"
                                      << "12:10:00 AM"
                                      << " AM";
    QTest::newRow("20 before noon") << "11:45:30 AM"
                                    << "Every 20 Minute"
                                    << " AM"
                                    << "12:05:30 PM"
                                    << " PM";
    QTest::newRow("no crossing at 11") << "11:10:00 PM"
                                       << "Every 30 Minute"
                                       << " PM"
                                       << "11:40:00 PM"
                                       << " PM";
    QTest::newRow("one o'clock") << "12:59:59 PM"
                                 << "Every Minute"
                                 << " PM"
                                 << "1:00:59 PM"
                                 << " PM";
}

void AlarmAdvanceTest::advanceAfterMatch()
{
    QFETCH(QString, before);
    QFETCH(QString, frequency);
    QFETCH(QString, suffix);
    QFETCH(QString, after);
    QFETCH(QString, suffixAfter);

    // The suffix is the one the time text ends with.
    QCOMPARE(before.right(3), suffix);

    // The pure advance, for the repeating frequencies.
    const QTime time = *parseTimeText(before);
    const int step = alarmStepFor(frequency);
    if (step > 0) {
        const QString next = timeText(advanceAlarmTime(time, step));
        QCOMPARE(next, after);
        QCOMPARE(next.right(3), suffixAfter);
    }

    // The same through the alarm check, at the second the clock shows the alarm time.
    test::FakeClock clock(QDate(2026, 1, 5), time);
    SecondTicker ticker(clock);
    AlarmSettings settings;
    settings.setAlarmTime(AlarmTime(time));
    settings.setFrequency(frequency);
    int actions = 0;
    AlarmCheck check(settings, ticker, [&actions] { ++actions; });

    ticker.process();
    QCOMPARE(actions, 1);
    QCOMPARE(settings.alarmTime().text(), after);
    QCOMPARE(settings.alarmTime().text().right(3), suffixAfter);
}

void AlarmAdvanceTest::minutesCarryIntoTheHour()
{
    QCOMPARE(timeText(advanceAlarmTime(QTime(9, 5, 7), 1)), QStringLiteral("9:06:07 AM"));
    QCOMPARE(timeText(advanceAlarmTime(QTime(22, 59, 0), 50)), QStringLiteral("11:49:00 PM"));
}

void AlarmAdvanceTest::nextOccurrenceIsTodayOrTomorrow_data()
{
    QTest::addColumn<QTime>("alarmTime");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("next");

    const QDate day(2026, 1, 5);
    const auto wall = [](const QDate &date, const QTime &time) { return QDateTime(date, time, QTimeZone::utc()); };
    QTest::newRow("later today") << QTime(9, 0) << wall(day, QTime(8, 0)) << wall(day, QTime(9, 0));
    QTest::newRow("right now") << QTime(9, 0) << wall(day, QTime(9, 0)) << wall(day, QTime(9, 0));
    QTest::newRow("a second ago") << QTime(9, 0) << wall(day, QTime(9, 0, 1)) << wall(day.addDays(1), QTime(9, 0));
    QTest::newRow("midnight from the evening")
        << QTime(0, 0) << wall(day, QTime(23, 59, 59)) << wall(day.addDays(1), QTime(0, 0));
    QTest::newRow("into a new year") << QTime(0, 0, 30) << wall(QDate(2026, 12, 31), QTime(23, 0))
                                     << wall(QDate(2027, 1, 1), QTime(0, 0, 30));
}

void AlarmAdvanceTest::nextOccurrenceIsTodayOrTomorrow()
{
    QFETCH(QTime, alarmTime);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, next);
    QCOMPARE(nextOccurrence(alarmTime, from), next);
}

void AlarmAdvanceTest::missedOccurrencesOnTheAlarmsGrid_data()
{
    QTest::addColumn<QTime>("alarmTime");
    QTest::addColumn<int>("step");
    QTest::addColumn<QDateTime>("lastChecked");
    QTest::addColumn<QDateTime>("resumed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");

    const QDate day(2026, 1, 5);
    const auto wall = [](const QDate &date, const QTime &time) { return QDateTime(date, time, QTimeZone::utc()); };
    const QDateTime none;
    QTest::newRow("every minute, 5 minutes away")
        << QTime(9, 11, 32) << 1 << wall(day, QTime(9, 10, 32)) << wall(day, QTime(9, 15, 40)) << 5
        << wall(day, QTime(9, 11, 32)) << wall(day, QTime(9, 15, 32));
    // The second the ticker resumes at is checked as it is reported: it is not missed.
    QTest::newRow("resumed on an occurrence")
        << QTime(9, 11, 32) << 1 << wall(day, QTime(9, 10, 32)) << wall(day, QTime(9, 15, 32)) << 4
        << wall(day, QTime(9, 11, 32)) << wall(day, QTime(9, 14, 32));
    QTest::newRow("gap before the alarm time")
        << QTime(9, 30) << 10 << wall(day, QTime(9, 0)) << wall(day, QTime(9, 29, 59)) << 0 << none << none;
    QTest::newRow("every 50 minutes over midnight")
        << QTime(23, 20) << 50 << wall(day, QTime(23, 0)) << wall(day.addDays(1), QTime(1, 0, 1)) << 3
        << wall(day, QTime(23, 20)) << wall(day.addDays(1), QTime(1, 0));
    QTest::newRow("every hour over noon") << QTime(10, 15) << 60 << wall(day, QTime(10, 0)) << wall(day, QTime(13, 0))
                                          << 3 << wall(day, QTime(10, 15)) << wall(day, QTime(12, 15));
    // The alarm time is the next time the clock shows it: tomorrow's, when today's had passed.
    QTest::newRow("alarm time earlier than the last check")
        << QTime(7, 0) << 30 << wall(day, QTime(22, 0)) << wall(day.addDays(1), QTime(8, 10)) << 3
        << wall(day.addDays(1), QTime(7, 0)) << wall(day.addDays(1), QTime(8, 0));
    QTest::newRow("once, over two nights")
        << QTime(7, 0) << 0 << wall(day, QTime(22, 0)) << wall(day.addDays(2), QTime(7, 0, 1)) << 2
        << wall(day.addDays(1), QTime(7, 0)) << wall(day.addDays(2), QTime(7, 0));
    QTest::newRow("every minute, a week asleep")
        << QTime(9, 11) << 1 << wall(day, QTime(9, 10)) << wall(day.addDays(7), QTime(9, 10, 30)) << 7 * 24 * 60
        << wall(day, QTime(9, 11)) << wall(day.addDays(7), QTime(9, 10));
    QTest::newRow("clock set back") << QTime(9, 11) << 1 << wall(day, QTime(9, 10)) << wall(day, QTime(8, 0)) << 0
                                    << none << none;
}

void AlarmAdvanceTest::missedOccurrencesOnTheAlarmsGrid()
{
    QFETCH(QTime, alarmTime);
    QFETCH(int, step);
    QFETCH(QDateTime, lastChecked);
    QFETCH(QDateTime, resumed);
    QFETCH(int, count);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);

    const MissedAlarms missed = missedOccurrences(alarmTime, step, lastChecked, resumed);
    QCOMPARE(missed.count, count);
    QCOMPARE(missed.first, first);
    QCOMPARE(missed.last, last);
}

QTEST_GUILESS_MAIN(AlarmAdvanceTest)
#include "tst_advance.moc"
