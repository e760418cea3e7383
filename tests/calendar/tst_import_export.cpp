// Reminders to and from iCalendar files: files as calendar programs write them (a zone of their
// own in a VTIMEZONE, all-day and floating events, folded lines, escaped commas and semicolons,
// recurring events), and a round trip.

#include "calendar/ReminderCalendar.h"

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
        list << r.remindDate + QLatin1Char(' ') + r.remindTime + QLatin1Char(' ') + r.remindMessage;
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
        // A moved occurrence named in its own zone replaces the occurrence it moves: today's
        // stand-up at 9:00 in New York (15:00 here) moved to 11:00 (17:00 here), so the series
        // goes on tomorrow. The zone comes from the file, or from the system where the file names
        // an IANA zone without defining it.
        QTest::newRow("moved occurrence in its zone")
            << file("moved-new-york.ics")
            << QStringList{"14/12/2026 3:00:00 PM Stand-up with New York",
                           "13/12/2026 5:00:00 PM Stand-up with New York (moved)"}
            << QStringList{};
        QTest::newRow("moved occurrence in an IANA zone the file does not define")
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                          "BEGIN:VEVENT\r\nUID:s\r\nDTSTART;TZID=America/New_York:20261201T090000\r\n"
                          "RRULE:FREQ=DAILY\r\nSUMMARY:Series\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:s\r\nRECURRENCE-ID;TZID=America/New_York:20261213T090000\r\n"
                          "DTSTART;TZID=America/New_York:20261213T110000\r\nSUMMARY:Moved\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
            << QStringList{"14/12/2026 3:00:00 PM Series", "13/12/2026 5:00:00 PM Moved"} << QStringList{};
        // Outlook's zone names without a VTIMEZONE: Berlin's, New York's (in summer) and Tokyo's
        // times, a weekly rule with its left-out Monday in that zone; a zone nobody knows is
        // skipped, never read as local time.
        QTest::newRow("Windows zone names")
            << file("windows-zones.ics")
            << QStringList{"12/01/2027 9:00:00 AM Team meeting", "12/07/2027 3:00:00 PM Call New York",
                           "12/01/2027 1:00:00 AM Call Tokyo", "21/12/2026 8:00:00 AM Weekly plan"}
            << QStringList{"Call Mars: its time zone \"Olympus Mons Standard Time\" is unknown"};
        // A date or time that does not exist is skipped, never carried into another date.
        QTest::newRow("impossible dates")
            << file("impossible-dates.ics") << QStringList{"31/12/2027 10:00:00 AM Last day of the year"}
            << QStringList{"Month thirteen: its start (20271301T090000Z) is no date and time that exists",
                           "Thirtieth of February: its start (20270230T090000) is no date and time that exists",
                           "Thirty-second: its start (20271232) is no date and time that exists",
                           "Hour twenty-five: its start (20270101T250000Z) is no date and time that exists",
                           "Daily from nowhere: its start (20261340T090000) is no date and time that exists"};
        // The whole events of a file cut short come in; the one the cut falls into does not.
        QTest::newRow("cut short") << file("cut-short.ics")
                                   << QStringList{"20/12/2026 10:00:00 AM Choir", "21/12/2026 10:00:00 AM Haircut"}
                                   << QStringList{"Dinner at An: the file ends before this event does"};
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

    // Whether the file ends before its calendar does, wherever the cut falls; a file whole but for
    // its last line is whole enough.
    void cutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("reminders");
        const QByteArray whole = file("cut-short.ics") + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QTest::newRow("whole") << whole << false << 3;
        QTest::newRow("inside an event") << file("cut-short.ics") << true << 2;
        QTest::newRow("inside an alarm") << whole.left(whole.indexOf("TRIGGER")) << true << 1;
        QTest::newRow("between events") << whole.left(whole.lastIndexOf("BEGIN:VEVENT")) << true << 2;
        QTest::newRow("in the last line") << whole.left(whole.size() - 5) << false << 3;
        QTest::newRow("a second calendar cut") << whole + whole.left(whole.indexOf("BEGIN:VALARM")) << true << 4;
    }
    void cutShort()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cut);
        QFETCH(int, reminders);
        const auto result = ReminderCalendar::importReminders(bytes, now());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.cutShort, cut);
        QCOMPARE(result.reminders.size(), reminders);
    }

    // Each skipped event carries its kind of reason, for the report's counts.
    void skipReasons()
    {
        QByteArray all = file("kinds.ics") + file("windows-zones.ics") + file("impossible-dates.ics") +
                         file("recurring.ics") + file("cut-short.ics");
        const auto result = ReminderCalendar::importReminders(all, now());
        QList<ReminderCalendar::SkipReason> kinds;
        for (const auto &s : result.skipped) {
            kinds << s.kind;
        }
        using R = ReminderCalendar::SkipReason;
        QCOMPARE(kinds, (QList<R>{R::Past, R::Cancelled, R::UnknownZone, R::NoStart, R::NoStart, R::NoStart, R::NoStart,
                                  R::NoStart, R::LastOccurrence, R::CutShort}));
    }

    // An import called off (the program is quitting) stops between lines and gives nothing.
    void stopped()
    {
        const std::atomic_bool stop{true};
        const auto result = ReminderCalendar::importReminders(file("kinds.ics"), now(), &stop);
        QVERIFY(result.stopped);
        QVERIFY(result.reminders.isEmpty());
        QVERIFY(result.error.isEmpty());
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
            {"7:30:00 PM", "24/12/2026", "Presents, wrapping; ribbon"},
            {"12:00:00 AM", "01/01/2027", ""},
            {"3:15:09 AM", "28/03/2027", "After the clocks go forward"},
            {"11:59:59 PM", "31/10/2027", QString(200, QLatin1Char('x'))},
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
