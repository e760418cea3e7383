// The reminder check on a ticker over a fake clock: which reminders ring, when, how often, and
// what is left in the list and in rmd.ini.

#include "ReminderRig.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using test::ReminderRig;

namespace {

const QDate today(2026, 12, 24);

QDateTime utc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, QTimeZone::utc());
}

QStringList notes(const QList<Reminder> &reminders)
{
    QStringList list;
    for (const Reminder &r : reminders) {
        list << r.remindMessage;
    }
    return list;
}

} // namespace

class ReminderCheckTest : public QObject
{
    Q_OBJECT
private slots:
    // The file's dates are in the form of the locale; tests pin it.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void dueReminderRingsInItsSecondAndLeavesListAndFile()
    {
        ReminderRig rig(utc(today, QTime(18, 59, 57)));
        rig.list.append(ReminderRig::at(today, QTime(19, 0, 0), QStringLiteral("Presents")));
        rig.list.append(ReminderRig::at(today, QTime(20, 0, 0), QStringLiteral("Later")));
        rig.tickSeconds(2);
        QVERIFY(rig.announced.isEmpty());
        QCOMPARE(rig.fileBytes(),
                 QByteArray("\"7:00:00 PM|12/24/2026|Presents\"\r\n\"8:00:00 PM|12/24/2026|Later\"\r\n"));

        rig.tickSeconds(1);
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(notes(rig.announced.first()), QStringList{"Presents"});
        QCOMPARE(rig.announcedAt.first(), utc(today, QTime(19, 0, 0)));
        QCOMPARE(rig.list.count(), 1);
        QCOMPARE(rig.fileBytes(), QByteArray("\"8:00:00 PM|12/24/2026|Later\"\r\n"));
    }

    // Reminders due in the same second ring together, in the order they were added, whatever
    // else the list holds.
    void severalDueTogetherRingTogether()
    {
        ReminderRig rig(utc(today, QTime(8, 59, 59)));
        for (int i = 0; i < 150; ++i) {
            rig.list.append(ReminderRig::at(today.addDays(1 + i % 3), QTime(9, 0, 0), QStringLiteral("other day")));
        }
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 0), QStringLiteral("at 151")));
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 0), QStringLiteral("at 152")));
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 1), QStringLiteral("a second later")));
        rig.tickSeconds(1);
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(notes(rig.announced.first()), (QStringList{"at 151", "at 152"}));
        QCOMPARE(rig.list.count(), 151);
        rig.tickSeconds(1);
        QCOMPARE(notes(rig.announced.last()), QStringList{"a second later"});
        QCOMPARE(rig.list.count(), 150);
    }

    // A reminder added after a hundred later ones rings: the list keeps the order they fall due.
    void position101Rings()
    {
        ReminderRig rig(utc(today, QTime(8, 59, 59)));
        for (int i = 0; i < 100; ++i) {
            rig.list.append(ReminderRig::at(today.addDays(7), QTime(9, 0, 0), QString::number(i)));
        }
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 0), QStringLiteral("101st")));
        rig.tickSeconds(1);
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(notes(rig.announced.first()), QStringList{"101st"});
        QCOMPARE(rig.list.count(), 100);
    }

    void otherDatesAndTimesDoNotRing_data()
    {
        QTest::addColumn<Reminder>("reminder");
        QTest::newRow("tomorrow") << ReminderRig::at(today.addDays(1), QTime(9, 0, 0), "x");
        QTest::newRow("yesterday") << ReminderRig::at(today.addDays(-1), QTime(9, 0, 0), "x");
        QTest::newRow("a year later") << ReminderRig::at(today.addYears(1), QTime(9, 0, 0), "x");
        QTest::newRow("PM for AM") << ReminderRig::at(today, QTime(21, 0, 0), "x");
        QTest::newRow("unreadable date") << Reminder{"9:00:00 AM", "someday", "x"};
        QTest::newRow("unreadable time") << Reminder{"nine", "24/12/2026", "x"};
        QTest::newRow("empty") << Reminder{};
    }
    void otherDatesAndTimesDoNotRing()
    {
        QFETCH(Reminder, reminder);
        ReminderRig rig(utc(today, QTime(8, 59, 58)));
        rig.list.append(reminder);
        rig.tickSeconds(5);
        QVERIFY(rig.announced.isEmpty());
        QCOMPARE(rig.list.count(), 1);
    }

    // Dates written elsewhere still ring on their day.
    void datesInOtherFormsRing_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("ISO") << "2026-12-24";
        QTest::newRow("month first") << "12/24/2026";
        QTest::newRow("dots") << "24.12.2026";
        QTest::newRow("two-digit year") << "24/12/26";
    }
    void datesInOtherFormsRing()
    {
        QFETCH(QString, date);
        ReminderRig rig(utc(today, QTime(8, 59, 59)),
                        QStringLiteral("\"9:00:00 AM|%1|from elsewhere\"\r\n").arg(date).toUtf8());
        QCOMPARE(rig.list.count(), 1);
        rig.tickSeconds(1);
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(rig.fileBytes(), QByteArray());
    }

    // The ticker woke five seconds late: the seconds in between are still checked, once.
    void lateTickStillRingsOnce()
    {
        ReminderRig rig(utc(today, QTime(8, 59, 58)));
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 1), QStringLiteral("late")));
        rig.clock.advance(5);
        rig.ticker.process();
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(rig.announcedAt.first().time(), QTime(9, 0, 1));
        rig.tickSeconds(10);
        QCOMPARE(rig.announced.size(), 1);
    }

    // Time that passed while the machine slept, or the clock was set forward, is not caught up:
    // the reminder stays in the list, where the user sees it greyed.
    void suspendIsNotCaughtUp()
    {
        ReminderRig rig(utc(today, QTime(8, 0, 0)));
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 0), QStringLiteral("missed")));
        rig.clock.suspend(2 * 60 * 60);
        rig.tickSeconds(3);
        QVERIFY(rig.announced.isEmpty());
        QCOMPARE(rig.list.count(), 1);
    }

    // On 2026-03-29 the clocks in Berlin go from 1:59:59 AM straight to 3:00:00 AM: a reminder
    // for a moment in the skipped hour rings at the jump.
    void skippedHourRingsAtTheJump()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY2(berlin.isValid(), "the time zone database (tzdata) is missing");
        const QDate day(2026, 3, 29);
        ReminderRig rig(QDateTime(day, QTime(1, 59, 30), berlin));
        rig.list.append(ReminderRig::at(day, QTime(2, 30, 0), QStringLiteral("in the gap")));
        rig.list.append(ReminderRig::at(day, QTime(3, 0, 5), QStringLiteral("after")));
        rig.tickSeconds(30);
        QCOMPARE(rig.clock.now().time(), QTime(3, 0, 0));
        QCOMPARE(rig.announced.size(), 1);
        QCOMPARE(notes(rig.announced.first()), QStringList{"in the gap"});
        rig.tickSeconds(10);
        QCOMPARE(rig.announced.size(), 2);
        QCOMPARE(notes(rig.announced.last()), QStringList{"after"});
    }

    // On 2026-10-25 the clocks in Berlin go from 2:59:59 AM summer time back to 2:00:00 AM:
    // a reminder for 2:30:00 AM rings once, the first time the clock shows it.
    void repeatedHourRingsOnce()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY2(berlin.isValid(), "the time zone database (tzdata) is missing");
        const QDate day(2026, 10, 25);
        const QDateTime start = QDateTime(QDate(2026, 10, 24), QTime(23, 59, 0), QTimeZone::utc()).toTimeZone(berlin);
        QCOMPARE(start.time(), QTime(1, 59, 0));
        ReminderRig rig(start);
        rig.list.append(ReminderRig::at(day, QTime(2, 30, 0), QStringLiteral("twice shown")));
        rig.list.append(ReminderRig::at(day, QTime(3, 0, 30), QStringLiteral("after the hour")));
        rig.tickSeconds(3 * 60 * 60); // until 3:59 AM winter time
        QCOMPARE(rig.clock.now().time(), QTime(3, 59, 0));
        QCOMPARE(rig.announced.size(), 2);
        QCOMPARE(notes(rig.announced.first()), QStringList{"twice shown"});
        QCOMPARE(notes(rig.announced.last()), QStringList{"after the hour"});
        QCOMPARE(rig.list.count(), 0);
    }

    // A reminder added while the check runs reaches the file once the event loop is free, also
    // while the ticker sleeps for hours.
    void addedReminderReachesTheFileAtOnce()
    {
        ReminderRig rig(utc(today, QTime(8, 0, 0)));
        QCOMPARE(rig.fileBytes(), QByteArray("<none>"));
        rig.list.append(ReminderRig::at(today, QTime(10, 0, 0), QStringLiteral("new")));
        QTRY_COMPARE(rig.fileBytes(), QByteArray("\"10:00:00 AM|12/24/2026|new\"\r\n"));
    }
};

ZAC_TEST_MAIN_BOTH_TICKERS(ReminderCheckTest)
#include "tst_check.moc"
