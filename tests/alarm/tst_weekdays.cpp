// Weekday and weekend alarms: the alarm check over a fake clock rings them on their days only,
// and alarm files keep them as their text.

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmFile.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "alarm/AlarmTime.h"
#include "common/SecondTicker.h"
#include "support/FakeClock.h"

#include <QTest>

using namespace zac;

class AlarmWeekdaysTest : public QObject
{
    Q_OBJECT

private slots:
    void ringsOnItsDaysForTwoWeeks_data();
    void ringsOnItsDaysForTwoWeeks();
    void daysOfTheWeek_data();
    void daysOfTheWeek();
    void alarmFileKeepsTheText();
};

void AlarmWeekdaysTest::ringsOnItsDaysForTwoWeeks_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QList<int>>("days"); // Qt::DayOfWeek of each ring, in order
    const QList<int> week{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("weekdays") << "Weekdays" << QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    QTest::newRow("weekends") << "Weekends" << QList<int>{6, 7, 6, 7};
    // "Once" has always rung at its time every day; so does any typed text.
    QTest::newRow("once") << "Once" << week + week;
    QTest::newRow("typed") << "weekdays" << week + week;
}

void AlarmWeekdaysTest::ringsOnItsDaysForTwoWeeks()
{
    QFETCH(QString, frequency);
    QFETCH(QList<int>, days);

    // Monday 5 January 2026, an hour before the alarm.
    test::FakeClock clock(QDate(2026, 1, 5), QTime(6, 0));
    SecondTicker ticker(clock);
    AlarmSettings settings;
    settings.setAlarmTime(AlarmTime(QTime(7, 0)));
    settings.setFrequency(frequency);
    QList<int> rang;
    AlarmCheck check(settings, ticker, [&] { rang << ticker.lastReported().date().dayOfWeek(); });

    ticker.process();
    // Each day the machine wakes from a sleep shortly before the alarm and the seconds pass one
    // by one over its time.
    for (int day = 0; day < 14; ++day) {
        clock.suspend(clock.now().secsTo(QDateTime(QDate(2026, 1, 5).addDays(day), QTime(6, 59, 50))));
        ticker.process();
        for (int i = 0; i < 20; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }
    QCOMPARE(rang, days);
    QCOMPARE(settings.alarmTime().text(), QStringLiteral("7:00:00 AM")); // it keeps its time
}

void AlarmWeekdaysTest::daysOfTheWeek_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("weekdays");
    QTest::addColumn<bool>("weekends");
    QTest::newRow("Friday") << QDate(2026, 1, 9) << true << false;
    QTest::newRow("Saturday") << QDate(2026, 1, 10) << false << true;
    QTest::newRow("Sunday") << QDate(2026, 1, 11) << false << true;
    QTest::newRow("Monday") << QDate(2026, 1, 12) << true << false;
}

void AlarmWeekdaysTest::daysOfTheWeek()
{
    QFETCH(QDate, day);
    QFETCH(bool, weekdays);
    QFETCH(bool, weekends);
    QCOMPARE(alarmRingsOnDay(QStringLiteral("Weekdays"), day), weekdays);
    QCOMPARE(alarmRingsOnDay(QStringLiteral("Weekends"), day), weekends);
    QCOMPARE(alarmRingsOnDay(QStringLiteral("Every Hour"), day), true);
    QCOMPARE(alarmStepFor(QStringLiteral("Weekdays")), 0);
    QCOMPARE(alarmStepFor(QStringLiteral("Weekends")), 0);
}

void AlarmWeekdaysTest::alarmFileKeepsTheText()
{
    AlarmFileValues values;
    values.alarmTime = QStringLiteral("7:00:00 AM");
    values.message = QStringLiteral("Work");
    values.frequency = QStringLiteral("Weekdays");
    values.actionText = QStringLiteral("Play Beep Sound");
    const AlarmFileValues lines = AlarmFile::linesFor(values);
    const QString text = AlarmFile::text(lines);
    QVERIFY(text.contains(QStringLiteral("\r\nWeekdays\r\n")));
    const auto back = AlarmFile::parse(text);
    QVERIFY(back);
    QCOMPARE(back->frequency, QStringLiteral("Weekdays"));
}

QTEST_GUILESS_MAIN(AlarmWeekdaysTest)
#include "tst_weekdays.moc"
