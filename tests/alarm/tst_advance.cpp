// The repeat frequencies and the advance of a repeating alarm, both as pure functions and as the
// alarm check applies them when the clock reaches the alarm time. The times an alarm rings over a
// stretch are the schedule's (tst_schedule).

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

// Checks each case twice, once through the pure step and advance functions and once through the
// alarm check.
class AlarmAdvanceTest : public QObject
{
    Q_OBJECT

private slots:
    void stepOfEachFrequency_data();
    void stepOfEachFrequency();

    void advanceAfterMatch_data();
    void advanceAfterMatch();
    void minutesCarryIntoTheHour();
};

// Only the exact chooser texts map to a step in minutes; any other text gives 0, the same as
// "Once".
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

// Each row has the time before, its frequency and AM/PM suffix, the time after one match, and that
// time's suffix.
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
    // 12:50 AM plus 10 minutes is 1:00 AM, so the 12 of the midnight hour counts as hour zero.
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
    // 11:30 PM plus 40 minutes is 24:10, which wraps to 12:10 AM.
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
    // Only minutes are added, so the seconds stay as they were.
    QTest::newRow("seconds kept") << "6:00:05 PM"
                                  << "Every Minute"
                                  << " PM"
                                  << "6:01:05 PM"
                                  << " PM";
    // With a step of 0 the time stays as it is, but the action still runs once.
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
    // 11:20 PM plus 50 minutes is 24:10, which wraps to 12:10 AM.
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
    // 12:59:59 PM plus one minute carries into the hour and gives 1:00:59 PM.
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
    // Rows with no step skip the pure advance; the alarm check below still covers them.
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

    // One processed second; the action must fire exactly once, whatever the frequency.
    ticker.process();
    QCOMPARE(actions, 1);
    // After the match the stored alarm time is the advanced one, or unchanged for Once and unknown
    // texts.
    QCOMPARE(settings.alarmTime().text(), after);
    QCOMPARE(settings.alarmTime().text().right(3), suffixAfter);
}

// 9:05:07 plus 1 minute gives 9:06:07. 22:59 plus 50 minutes gives 109 minutes, which carries one
// hour and leaves 23:49, shown as 11:49 PM.
void AlarmAdvanceTest::minutesCarryIntoTheHour()
{
    QCOMPARE(timeText(advanceAlarmTime(QTime(9, 5, 7), 1)), QStringLiteral("9:06:07 AM"));
    QCOMPARE(timeText(advanceAlarmTime(QTime(22, 59, 0), 50)), QStringLiteral("11:49:00 PM"));
}

QTEST_GUILESS_MAIN(AlarmAdvanceTest)
#include "tst_advance.moc"
