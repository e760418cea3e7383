// The alarm times that fell into a stretch the program did not watch.

#include "alarm/AlarmOccurrences.h"
#include "common/TimeText.h"

#include <QTest>
#include <QTimeZone>

using namespace zac;

namespace {

// Builds a UTC date-time in January 2026, so no offset change shifts any row.
QDateTime wall(int day, const QTime &time)
{
    return QDateTime(QDate(2026, 1, day), time, QTimeZone::utc()); // 5 January 2026 is a Monday
}

} // namespace

class AlarmOccurrencesTest : public QObject
{
    Q_OBJECT

private slots:
    void occurrencesInAGap_data();
    void occurrencesInAGap();
    void manyAreCountedNotListed();
    void manyDaysKeepTheNewest();
};

// Each row gives the alarm time text, the frequency and the stretch's two ends; both ends are
// excluded, as the rows whose stretch starts or ends on 7:00 show by expecting nothing.
void AlarmOccurrencesTest::occurrencesInAGap_data()
{
    QTest::addColumn<QString>("alarmTime");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QList<QDateTime>>("expected");

    QTest::newRow("once, in a night's sleep")
        << "7:00:00 AM"
        << "Once" << wall(5, QTime(23, 0)) << wall(6, QTime(8, 0)) << QList<QDateTime>{wall(6, QTime(7, 0))};
    // Once rings every day: from 6:00 on the 5th to 9:00 on the 7th it fell on the 5th, 6th and
    // 7th.
    QTest::newRow("once, off for two days")
        << "7:00:00 AM"
        << "Once" << wall(5, QTime(6, 0)) << wall(7, QTime(9, 0))
        << QList<QDateTime>{wall(5, QTime(7, 0)), wall(6, QTime(7, 0)), wall(7, QTime(7, 0))};
    QTest::newRow("ends on its second: it rings then, not missed")
        << "7:00:00 AM"
        << "Once" << wall(5, QTime(6, 0)) << wall(5, QTime(7, 0)) << QList<QDateTime>{};
    QTest::newRow("starts on its second: it rang then")
        << "7:00:00 AM"
        << "Once" << wall(5, QTime(7, 0)) << wall(5, QTime(8, 0)) << QList<QDateTime>{};
    QTest::newRow("weekdays over a weekend")
        << "7:00:00 AM"
        << "Weekdays" << wall(9, QTime(8, 0)) << wall(12, QTime(8, 0)) << QList<QDateTime>{wall(12, QTime(7, 0))};
    QTest::newRow("weekends over a weekend") << "7:00:00 AM"
                                             << "Weekends" << wall(9, QTime(8, 0)) << wall(12, QTime(8, 0))
                                             << QList<QDateTime>{wall(10, QTime(7, 0)), wall(11, QTime(7, 0))};
    // Repeats step from the alarm time itself: 9:10:32 then every 20 minutes gives 9:30:32 and
    // 9:50:32 before 10:00, and a repeating alarm whose time comes after the stretch has none in
    // it.
    QTest::newRow("every 20 minutes from its next time")
        << "9:10:32 AM"
        << "Every 20 Minute" << wall(5, QTime(9, 0)) << wall(5, QTime(10, 0))
        << QList<QDateTime>{wall(5, QTime(9, 10, 32)), wall(5, QTime(9, 30, 32)), wall(5, QTime(9, 50, 32))};
    QTest::newRow("every hour across midnight") << "11:30:00 PM"
                                                << "Every Hour" << wall(5, QTime(23, 0)) << wall(6, QTime(1, 30))
                                                << QList<QDateTime>{wall(5, QTime(23, 30)), wall(6, QTime(0, 30))};
    QTest::newRow("repeating, its next time after the gap")
        << "9:10:32 AM"
        << "Every Minute" << wall(5, QTime(9, 0)) << wall(5, QTime(9, 5)) << QList<QDateTime>{};
    // An empty text parses to no time, passed on as an invalid QTime, and nothing is found over
    // four days.
    QTest::newRow("not a time") << ""
                                << "Once" << wall(5, QTime(0, 0)) << wall(9, QTime(0, 0)) << QList<QDateTime>{};
}

void AlarmOccurrencesTest::occurrencesInAGap()
{
    QFETCH(QString, alarmTime);
    QFETCH(QString, frequency);
    QFETCH(QDateTime, after);
    QFETCH(QDateTime, before);
    QFETCH(QList<QDateTime>, expected);
    // The limit of 50 is above every row's count, so the list holds all of them and total matches
    // its length.
    const AlarmOccurrences missed =
        alarmOccurrences(parseTimeText(alarmTime).value_or(QTime()), frequency, after, before, 50);
    QCOMPARE(missed.newest, expected);
    QCOMPARE(missed.total, expected.size());
}

void AlarmOccurrencesTest::manyAreCountedNotListed()
{
    // A day asleep with an alarm every minute.
    const AlarmOccurrences missed =
        alarmOccurrences(QTime(9, 0), "Every Minute", wall(5, QTime(8, 0)), wall(6, QTime(8, 0)), 3);
    // From 9:00 on the 5th to 7:59 on the 6th is 23 hours of minutes, 1380 in all, though only
    // three are kept.
    QCOMPARE(missed.total, 23 * 60);
    // The newest are listed: the last ones before the user came back are what matters.
    QCOMPARE(missed.newest, (QList<QDateTime>{wall(6, QTime(7, 57)), wall(6, QTime(7, 58)), wall(6, QTime(7, 59))}));
}

void AlarmOccurrencesTest::manyDaysKeepTheNewest()
{
    // A fortnight away with a daily alarm: the last three days are listed.
    const AlarmOccurrences missed =
        alarmOccurrences(QTime(7, 0), "Once", wall(1, QTime(8, 0)), wall(15, QTime(9, 0)), 3);
    // 7:00 on the 2nd through the 15th gives 14 days, the 1st's having passed by 8:00.
    QCOMPARE(missed.total, 14);
    QCOMPARE(missed.newest, (QList<QDateTime>{wall(13, QTime(7, 0)), wall(14, QTime(7, 0)), wall(15, QTime(7, 0))}));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AlarmOccurrencesTest)
#include "tst_occurrences.moc"
