// Reminders to and from iCalendar files: files as calendar programs write them (a zone of their
// own in a VTIMEZONE, all-day and floating events, folded lines, escaped commas and semicolons,
// recurring events), and a round trip.

#include "calendar/ReminderCalendar.h"
#include "reminders/ReminderDates.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTimeZone>

using namespace zac;

namespace {

// Sunday, 13 December 2026, 10:00 in Berlin (the local zone of this test).
QDateTime now()
{
    return QDateTime(QDate(2026, 12, 13), QTime(10, 0));
}

QByteArray file(const char *name)
{
    QFile in(QStringLiteral(ZAC_SOURCE_DIR "/tests/calendar/data/") + QLatin1String(name));
    if (!in.open(QIODevice::ReadOnly)) {
        qFatal("Missing test calendar %s", name);
    }
    return in.readAll();
}

QStringList rows(const QList<Reminder> &reminders)
{
    QStringList list;
    for (const Reminder &r : reminders) {
        // The date as the user reads it (the C locale's day first); the file keeps its fixed form.
        list << ReminderDates::shownTextOf(r.remindDate) + QLatin1Char(' ') + r.remindTime + QLatin1Char(' ') +
                    r.remindMessage;
    }
    return list;
}

QStringList skipped(const ReminderCalendar::Import &import)
{
    QStringList list;
    for (const auto &s : import.skipped) {
        list << s.summary + QStringLiteral(": ") + s.reason;
    }
    return list;
}

} // namespace

class CalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QCOMPARE(QDateTime(QDate(2026, 12, 13), QTime(10, 0)).offsetFromUtc(), 3600);
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("calendar");
        QTest::addColumn<QStringList>("reminders");
        QTest::addColumn<QStringList>("skipped");

        // 9:00 in New York is 15:00 in Berlin, in winter (EST) and in summer (EDT).
        QTest::newRow("zone of the file's own VTIMEZONE")
            << file("office-zone.ics")
            << QStringList{"15/01/2027 3:00:00 PM Budget call with New York", "15/07/2027 3:00:00 PM Summer review"}
            << QStringList{};
        QTest::newRow("all-day, floating, UTC, past, cancelled")
            << file("kinds.ics")
            << QStringList{"01/01/2027 12:00:00 AM New Year's Day", "24/12/2026 6:30:00 PM Carols",
                           "14/12/2026 9:00:00 AM Stand-up"}
            << QStringList{"Dentist: it started in the past (01/12/2026 10:00:00 AM)", "Called off: it is cancelled"};
        QTest::newRow("folded line, commas and semicolons")
            << file("folded.ics")
            << QStringList{"15/12/2026 6:00:00 PM Buy milk, eggs, flour; then call Anna about Saturday, the bake sale; "
                           "bring the receipt"}
            << QStringList{};
        // Monday's bins are left out (EXDATE): the Monday after; today's lunch moved to 13:30, so
        // the series goes on tomorrow; the course of five days has ended.
        QTest::newRow("recurring: next occurrence")
            << file("recurring.ics")
            << QStringList{"21/12/2026 7:30:00 AM Bins out", "14/12/2026 12:00:00 PM Lunch",
                           "13/12/2026 1:30:00 PM Lunch (late today)"}
            << QStringList{"Course: its last occurrence is past"};
        // A rule counted from its start is walked from there, within a bound for the whole file: a
        // daily rule since 1990 is found, a weekly one since the year 1013 is given up (it would
        // hold the program up), and the events after it still come in.
        QTest::newRow("recurring: counted from long ago")
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                          "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:19900101T090000Z\r\nRRULE:FREQ=DAILY;COUNT=20000\r\n"
                          "SUMMARY:Pills\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:10130615T230000Z\r\nRRULE:FREQ=WEEKLY;COUNT=222428\r\n"
                          "SUMMARY:Far back\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:c\r\nDTSTART:20270101T110000Z\r\nSUMMARY:New year\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
            << QStringList{"14/12/2026 10:00:00 AM Pills", "01/01/2027 12:00:00 PM New year"}
            << QStringList{"Far back: too many of its occurrences lie before today to find the next one"};
    }
    void import()
    {
        QFETCH(QByteArray, calendar);
        QFETCH(QStringList, reminders);
        QFETCH(QStringList, skipped);
        const auto result = ReminderCalendar::importReminders(calendar, now());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(rows(result.reminders), reminders);
        QCOMPARE(::skipped(result), skipped);
    }

    void notACalendar_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("7:30:00 AM\r\nN/A\r\n");
        QTest::newRow("a lone event") << QByteArray("BEGIN:VEVENT\r\nDTSTART:20270101T090000Z\r\nEND:VEVENT\r\n");
    }
    void notACalendar()
    {
        QFETCH(QByteArray, bytes);
        const auto result = ReminderCalendar::importReminders(bytes, now());
        QVERIFY(!result.error.isEmpty());
        QVERIFY(result.reminders.isEmpty());
    }

    // What the clock writes, a calendar program (and the clock) reads back as the same list.
    void roundTrip()
    {
        const QList<Reminder> reminders{
            {"7:30:00 PM", "12/24/2026", "Presents, wrapping; ribbon"},
            {"12:00:00 AM", "1/1/2027", ""},
            {"3:15:09 AM", "3/28/2027", "After the clocks go forward"},
            {"11:59:59 PM", "10/31/2027", QString(200, QLatin1Char('x'))},
        };
        QStringList left;
        const QByteArray ics = ReminderCalendar::exportReminders(reminders, now(), &left);
        QVERIFY(left.isEmpty());
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(ics.count("BEGIN:VEVENT"), 4);
        QCOMPARE(ics.count("BEGIN:VALARM"), 4);
        QVERIFY(ics.contains("DTSTART:20261224T183000Z\r\n"));
        QVERIFY(ics.contains("SUMMARY:Presents\\, wrapping\\; ribbon\r\n"));
        for (const QByteArray &line : ics.split('\n')) {
            QVERIFY2(line.size() <= 76, line.constData()); // folded at 75 octets and the CR
        }
        const auto back = ReminderCalendar::importReminders(ics, now());
        QVERIFY(back.skipped.isEmpty());
        QCOMPARE(back.reminders, reminders);
    }

    void unreadableRemindersAreLeftOut()
    {
        QStringList left;
        const QByteArray ics = ReminderCalendar::exportReminders(
            {{"7:30:00 PM", "someday", "Vague"}, {"7:30:00 PM", "24/12/2026", "Clear"}}, now(), &left);
        QCOMPARE(left, QStringList{"Vague"});
        QCOMPARE(ics.count("BEGIN:VEVENT"), 1);
    }
};

int main(int argc, char *argv[])
{
    // Local times in this test are Berlin's, with its daylight-saving time.
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    CalendarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_import_export.moc"
