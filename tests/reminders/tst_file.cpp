// rmd.ini both ways: the bytes written for a list and the list read from bytes, odd lines from
// other tools, Windows-1252 files, a large file; and how reminder dates are written and read.

#include "common/TextFile.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"

#include <QLocale>
#include <QTest>

using namespace zac;

using Reminders = QList<Reminder>;
// Lets QVariant hold a Reminder, as the QList<Reminder> data columns need.
Q_DECLARE_METATYPE(zac::Reminder)

namespace QTest {
// Makes QCOMPARE print a differing reminder as [time|date|note]; QTest frees the string with
// delete[], hence qstrdup.
template <> char *toString(const Reminder &r)
{
    return qstrdup(QStringLiteral("[%1|%2|%3]").arg(r.remindTime, r.remindDate, r.remindMessage).toUtf8().constData());
}
} // namespace QTest

// Each _data slot fills rows that the slot of the same name runs once per row; rows that change
// the default locale rely on cleanup.
class ReminderFileTest : public QObject
{
    Q_OBJECT
private slots:
    // QLocale::setDefault is process-wide, so each test function ends back on the C locale and no
    // row's language leaks into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Lists that are written and read back unchanged: the bytes are exact.
    void roundTrip_data()
    {
        QTest::addColumn<Reminders>("reminders");
        QTest::addColumn<QByteArray>("bytes");

        // An empty list writes zero bytes, not even a line end.
        QTest::newRow("empty list, empty file") << Reminders{} << QByteArray();
        QTest::newRow("one") << Reminders{{"7:30:00 PM", "12/24/2026", "Presents"}}
                             << QByteArray("\"7:30:00 PM|12/24/2026|Presents\"\r\n");
        // Bars and quotes in the note are written unescaped; reading splits only on the first two
        // bars and strips only the outer quotes.
        QTest::newRow("note with bars and quotes") << Reminders{{"9:00:00 AM", "1/2/2027", "a|b \"c\" |"}}
                                                   << QByteArray("\"9:00:00 AM|1/2/2027|a|b \"c\" |\"\r\n");
        QTest::newRow("empty note") << Reminders{{"9:00:00 AM", "1/2/2027", ""}}
                                    << QByteArray("\"9:00:00 AM|1/2/2027|\"\r\n");
        // format keeps the list's order and its duplicates; it does not sort.
        QTest::newRow("three keep their order, duplicates too")
            << Reminders{{"3:00:00 PM", "1/1/2027", "c"},
                         {"1:00:00 PM", "1/1/2027", "a"},
                         {"3:00:00 PM", "1/1/2027", "c"}}
            << QByteArray("\"3:00:00 PM|1/1/2027|c\"\r\n\"1:00:00 PM|1/1/2027|a\"\r\n\"3:00:00 PM|1/1/2027|c\"\r\n");
        QTest::newRow("non-ASCII note as UTF-8") << Reminders{{"8:00:00 AM", "1/1/2027", "Café – 5 €"}}
                                                 << QByteArray("\"8:00:00 AM|1/1/2027|Caf\xc3\xa9 \xe2\x80\x93 5 "
                                                               "\xe2\x82\xac\"\r\n");
    }
    void roundTrip()
    {
        QFETCH(Reminders, reminders);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ReminderFile::format(reminders).toUtf8(), bytes);
        // The same bytes, decoded and parsed, give the list back, so each row holds both ways.
        QCOMPARE(ReminderFile::parse(TextFile::decode(bytes)), reminders);
    }

    // Files the program did not write.
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reminders>("reminders");

        // Reading drops the first and last character of a line without checking that they are
        // quotes: the 7 of the time and the s of the note are lost.
        QTest::newRow("no quotes: first and last character dropped")
            << QByteArray("7:30:00 PM|12/24/2026|Presents\r\n") << Reminders{{":30:00 PM", "12/24/2026", "Present"}};
        QTest::newRow("last line without line end")
            << QByteArray("\"1:00:00 PM|1/1/2027|a\"\r\n\"2:00:00 PM|1/1/2027|b\"")
            << Reminders{{"1:00:00 PM", "1/1/2027", "a"}, {"2:00:00 PM", "1/1/2027", "b"}};
        // LF alone and CR alone end a line just as CR LF does.
        QTest::newRow("LF and CR line ends")
            << QByteArray("\"1:00:00 PM|1/1/2027|a\"\n\"2:00:00 PM|1/1/2027|b\"\r\"3:00:00 PM|1/1/2027|c\"\n")
            << Reminders{
                   {"1:00:00 PM", "1/1/2027", "a"}, {"2:00:00 PM", "1/1/2027", "b"}, {"3:00:00 PM", "1/1/2027", "c"}};
        // An empty line gives no reminder, unlike the lone-quote line below.
        QTest::newRow("blank lines hold nothing")
            << QByteArray("\r\n\"1:00:00 PM|1/1/2027|a\"\r\n\r\n\r\n") << Reminders{{"1:00:00 PM", "1/1/2027", "a"}};
        QTest::newRow("one bar: time and date")
            << QByteArray("\"1:00:00 PM|1/1/2027\"\r\n") << Reminders{{"1:00:00 PM", "1/1/2027", ""}};
        QTest::newRow("no bar: the note")
            << QByteArray("\"call the bank\"\r\n") << Reminders{{"", "", "call the bank"}};
        // The single quote is both the first and the last character; dropping it leaves nothing,
        // so the line gives one reminder with every field empty.
        QTest::newRow("a lone quote") << QByteArray("\"\r\n") << Reminders{{"", "", ""}};
        QTest::newRow("bars only") << QByteArray("\"||\"\r\n") << Reminders{{"", "", ""}};
        // Without a closing quote the dropped last character is the bar, which leaves 1:00:00
        // PM|1/1/2027 and so an empty note.
        QTest::newRow("line ends on a bar")
            << QByteArray("\"1:00:00 PM|1/1/2027|\r\n") << Reminders{{"1:00:00 PM", "1/1/2027", ""}};
        // Bytes that are not valid UTF-8 are read as Windows-1252, giving the same note as the
        // UTF-8 row.
        QTest::newRow("Windows-1252 note") << QByteArray("\"8:00:00 AM|1/1/2027|Caf\xe9 \x96 5 \x80\"\r\n")
                                           << Reminders{{"8:00:00 AM", "1/1/2027", "Café – 5 €"}};
        // Written by a version that let a line break into a note: the note comes back on one line.
        QTest::newRow("note broken by CR LF")
            << QByteArray("\"9:00:00 AM|1/2/2027|first\r\nsecond\"\r\n\"1:00:00 PM|1/1/2027|a\"\r\n")
            << Reminders{{"9:00:00 AM", "1/2/2027", "first second"}, {"1:00:00 PM", "1/1/2027", "a"}};
        // A line that opens with a quote but does not end with one is joined to the lines after it
        // until one ends with a quote; each line break becomes one blank, so the empty line adds a
        // second blank before three.
        QTest::newRow("note broken over three lines and a blank one")
            << QByteArray("\"9:00:00 AM|1/2/2027|one\ntwo\r\n\r\nthree\"\r\n")
            << Reminders{{"9:00:00 AM", "1/2/2027", "one two  three"}};
        // With no closing quote anywhere, the final s of eggs is kept, and the blank lines at the
        // end add no blanks.
        QTest::newRow("broken note never closed keeps its last character")
            << QByteArray("\"1:00:00 PM|1/1/2027|a\"\r\n\"9:00:00 AM|1/2/2027|milk\r\nand eggs\r\n\r\n")
            << Reminders{{"1:00:00 PM", "1/1/2027", "a"}, {"9:00:00 AM", "1/2/2027", "milk and eggs"}};
        // Joining stops before a line that starts with a quote, so milk stays a reminder of its
        // own and keeps its k.
        QTest::newRow("open line before a quoted line stays alone")
            << QByteArray("\"9:00:00 AM|1/2/2027|milk\r\n\"1:00:00 PM|1/1/2027|a\"\r\n")
            << Reminders{{"9:00:00 AM", "1/2/2027", "milk"}, {"1:00:00 PM", "1/1/2027", "a"}};
        // A UTF-8 byte order mark at the start is skipped.
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbf\"8:00:00 AM|1/1/2027|\xc3\xa9\"\r\n")
                                                      << Reminders{{"8:00:00 AM", "1/1/2027", "é"}};
    }
    // Only the read side is checked: format never writes such files, so there are no bytes to
    // compare.
    void oddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Reminders, reminders);
        QCOMPARE(ReminderFile::parse(TextFile::decode(bytes)), reminders);
    }

    // A note is single-line: line breaks and other control characters are saved as blanks, and
    // the file reads back as one reminder per line.
    void controlCharactersAreSavedAsBlanks_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("saved");
        // A CR LF pair becomes one blank, not two.
        QTest::newRow("pasted two lines") << "first\r\nsecond"
                                          << "first second";
        QTest::newRow("LF, CR, tab") << "a\nb\rc\td"
                                     << "a b c d";
        QTest::newRow("two line breaks") << "a\r\n\r\nb"
                                         << "a  b";
        // U+2028, U+2029 and U+0085 each become one blank as well.
        QTest::newRow("Unicode line and paragraph separators") << "a\u2028b\u2029c\u0085d"
                                                               << "a b c d";
        // The literal is split so that the b is not read as another hex digit of the first escape;
        // the three control characters each become a blank, giving a b and two trailing blanks.
        QTest::newRow("other control characters") << QString("a\x01"
                                                             "b\x1b\x7f")
                                                  << "a b  ";
        QTest::newRow("printable text kept") << "Café | \"x\" – ok"
                                             << "Café | \"x\" – ok";
    }
    void controlCharactersAreSavedAsBlanks()
    {
        QFETCH(QString, note);
        QFETCH(QString, saved);
        QCOMPARE(ReminderFile::singleLine(note), saved);
        const Reminders list{{"9:00:00 AM", "1/2/2027", note}, {"1:00:00 PM", "1/1/2027", "next"}};
        const QString text = ReminderFile::format(list);
        // Two reminders give exactly two LF in the written text, so no line break from the note
        // reached the file.
        QCOMPARE(text.count(QLatin1Char('\n')), 2);
        QCOMPARE(ReminderFile::parse(text),
                 (Reminders{{"9:00:00 AM", "1/2/2027", saved}, {"1:00:00 PM", "1/1/2027", "next"}}));
    }

    // Builds reminders until their estimated written size reaches 2 MiB, then checks that the
    // whole list survives writing and reading, in order.
    void twoMegabyteFile()
    {
        Reminders reminders;
        // Forty n plus the index makes every note different, so a lost or swapped line would show.
        const QString note = QString(40, QLatin1Char('n'));
        qsizetype size = 0;
        // The modulo values keep the fields readable: hours 1 to 12, minutes 00 to 59, months 1 to
        // 12 and days 1 to 28, which every month has.
        for (int i = 0; size < 2 * 1024 * 1024; ++i) {
            const Reminder &r = reminders.emplace_back(
                Reminder{QStringLiteral("%1:%2:00 PM").arg(1 + i % 12).arg(i % 60, 2, 10, QLatin1Char('0')),
                         QStringLiteral("%1/%2/2027").arg(1 + i % 12).arg(1 + i % 28), note + QString::number(i)});
            // The 6 covers the two quotes, two bars, CR and LF of each line; the text is all
            // ASCII, so characters count the same as UTF-8 bytes.
            size += r.remindTime.size() + r.remindDate.size() + r.remindMessage.size() + 6;
        }
        const QByteArray bytes = ReminderFile::format(reminders).toUtf8();
        QVERIFY(bytes.size() >= 2 * 1024 * 1024);
        QCOMPARE(ReminderFile::parse(TextFile::decode(bytes)), reminders);
    }

    // Dates as the user types them (the command line's "12/24/2026 7:30 PM"): the user's own order
    // first, then ISO and the other orders.
    void shownDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");

        const QDate christmas(2026, 12, 24);
        QTest::newRow("US, own form") << "en_US"
                                      << "12/24/2026" << christmas;
        QTest::newRow("US, two-digit year") << "en_US"
                                            << "12/24/26" << christmas;
        QTest::newRow("US, ISO") << "en_US"
                                 << "2026-12-24" << christmas;
        // 24 cannot be a month, so US English falls back to day first.
        QTest::newRow("US reads a day-first date") << "en_US"
                                                   << "24/12/2026" << christmas;
        QTest::newRow("US, leading zeros") << "en_US"
                                           << "03/04/2027" << QDate(2027, 3, 4);
        // The same text as the row before, read under UK English, is 3 April.
        QTest::newRow("UK, same text, day first") << "en_GB"
                                                  << "03/04/2027" << QDate(2027, 4, 3);
        QTest::newRow("German") << "de_DE"
                                << "24.12.2026" << christmas;
        QTest::newRow("German reads US") << "de_DE"
                                         << "12/24/2026" << christmas;
        QTest::newRow("Japanese") << "ja_JP"
                                  << "2026/12/24" << christmas;
        QTest::newRow("no language set") << "C"
                                         << "24/12/2026" << christmas;
        QTest::newRow("month in words") << "C"
                                        << "24 Dec 2026" << christmas;
        QTest::newRow("blanks around") << "en_US"
                                       << " 12/24/2026 " << christmas;
        QTest::newRow("not a date") << "en_US"
                                    << "soon" << QDate();
        // 30 February does not exist, so there is no date rather than a day in March.
        QTest::newRow("no such day") << "en_US"
                                     << "2/30/2027" << QDate();
        QTest::newRow("empty") << "en_US"
                               << "" << QDate();
    }
    void shownDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QLocale::setDefault(QLocale(locale));
        // parseShownDate gives an empty optional for unreadable text; value_or turns that into an
        // invalid QDate, which the failing rows expect.
        QCOMPARE(ReminderDates::parseShownDate(text).value_or(QDate()), date);
    }

    // A stored date means the same day under every language: the fixed form first, then the
    // forms that read only one way, and the padded slash dates of earlier builds day first.
    void storedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");

        const QDate christmas(2026, 12, 24);
        QTest::newRow("fixed form") << "12/24/2026" << christmas;
        QTest::newRow("fixed form, month first") << "3/12/2027" << QDate(2027, 3, 12);
        QTest::newRow("fixed form, both under 10") << "3/7/2027" << QDate(2027, 3, 7);
        QTest::newRow("two-digit year") << "12/24/26" << christmas;
        QTest::newRow("blanks around") << " 12/24/2026 " << christmas;
        QTest::newRow("slashes, only day first") << "24/12/2026" << christmas;
        // The fixed form never pads, so a leading zero marks an earlier build's day-first date:
        // 03/12/2027 is 3 December.
        QTest::newRow("slashes padded, an earlier build's day first") << "03/12/2027" << QDate(2027, 12, 3);
        // A padded month alone is enough: 3/04 is 3 April.
        QTest::newRow("slashes, month padded") << "3/04/2027" << QDate(2027, 4, 3);
        QTest::newRow("dots, day first") << "7.3.2027" << QDate(2027, 3, 7);
        QTest::newRow("dots padded") << "24.12.2026" << christmas;
        // 24 cannot be a month, so dots fall back to month first here.
        QTest::newRow("dots, only month first") << "12.24.2026" << christmas;
        QTest::newRow("dashes, day first") << "07-03-2027" << QDate(2027, 3, 7);
        QTest::newRow("ISO") << "2026-12-24" << christmas;
        QTest::newRow("year first with slashes") << "2027/3/12" << QDate(2027, 3, 12);
        QTest::newRow("year first with dots and blanks") << "2026. 12. 24." << christmas;
        QTest::newRow("right-to-left marks") << "24\u200f/12\u200f/2026" << christmas;
        QTest::newRow("month in words") << "24 Dec 2026" << christmas;
        QTest::newRow("not a date") << "soon" << QDate();
        QTest::newRow("no such day") << "2/30/2027" << QDate();
        // 13 cannot be the month in either order, so there is no date.
        QTest::newRow("month 13 either way") << "13/13/2027" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void storedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // Each row runs under six locales, because a stored date must give the same day whatever
        // the language.
        for (const char *locale : {"en_US", "fr_FR", "de_DE", "en_GB", "ja_JP", "C"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            QCOMPARE(ReminderDates::parseDate(text).value_or(QDate()), date);
        }
    }

    // A file of an earlier build held the user's own short form. Where some slash date of the
    // file reads only day first, or has a leading zero the fixed form never writes, the file was
    // written day first, and its slash dates that read both ways are read day first too.
    void earlierFiles_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QDate>("first");

        // Unpadded slash dates that all read month first leave 3/12/2027 as 12 March.
        QTest::newRow("this build, or US English")
            << QStringList{"3/12/2027", "12/24/2026", "1/5/2027"} << QDate(2027, 3, 12);
        // 24/12 reads only day first, so the file is day first and 3/12/2027 is 3 December.
        QTest::newRow("Spanish: a day above 12") << QStringList{"3/12/2027", "24/12/2026"} << QDate(2027, 12, 3);
        // The leading zero of 03/01 makes the file day first: 12/11/2027 is 12 November.
        QTest::newRow("French: leading zeros") << QStringList{"12/11/2027", "03/01/2027"} << QDate(2027, 11, 12);
        QTest::newRow("New Zealand: padded month") << QStringList{"3/12/2027", "5/04/2027"} << QDate(2027, 12, 3);
        // Only slash dates count: a dot date leaves 3/12/2027 as 12 March.
        QTest::newRow("German dots say nothing of slashes")
            << QStringList{"3/12/2027", "24.12.2026"} << QDate(2027, 3, 12);
        QTest::newRow("year first says nothing") << QStringList{"3/12/2027", "2026/12/24"} << QDate(2027, 3, 12);
        // The first date reads only month first, so it is 24 December whatever the padded 03/01
        // suggests.
        QTest::newRow("only month first reads") << QStringList{"12/24/2026", "03/01/2027"} << QDate(2026, 12, 24);
    }
    void earlierFiles()
    {
        QFETCH(QStringList, dates);
        QFETCH(QDate, first);
        for (const char *locale : {"en_US", "fr_FR", "C"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            // slashOrderOf weighs every date of the file together; the order it finds is then
            // passed to parseDate for the date checked.
            const auto order = ReminderDates::slashOrderOf(dates);
            QCOMPARE(ReminderDates::parseDate(dates.first(), order).value_or(QDate()), first);
        }
    }

    // What is written is the fixed form in every language and reads back as the same day; what
    // is shown is the user's own short form with a four-digit year.
    void writtenDatesReadBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("guide");
        QTest::newRow("US") << "en_US"
                            << "12/24/2026"
                            << "[ MM/DD/YYYY ]";
        QTest::newRow("German") << "de_DE"
                                << "24.12.2026"
                                << "[ DD.MM.YYYY ]";
        QTest::newRow("French") << "fr_FR"
                                << "24/12/2026"
                                << "[ DD/MM/YYYY ]";
        QTest::newRow("UK") << "en_GB"
                            << "24/12/2026"
                            << "[ DD/MM/YYYY ]";
        QTest::newRow("no language") << "C"
                                     << "24/12/2026"
                                     << "[ DD/MM/YYYY ]";
    }
    void writtenDatesReadBack()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(QString, guide);
        QLocale::setDefault(QLocale(locale));
        const QDate christmas(2026, 12, 24);
        // Written dates are the fixed month/day/year form, without leading zeros, in every locale.
        QCOMPARE(ReminderDates::dateText(christmas), QStringLiteral("12/24/2026"));
        QCOMPARE(ReminderDates::dateText(QDate(2027, 3, 7)), QStringLiteral("3/7/2027"));
        QCOMPARE(ReminderDates::shownText(christmas), shown);
        QCOMPARE(ReminderDates::shownTextOf(QStringLiteral("12/24/2026")), shown);
        // Text that is not a date is shown unchanged.
        QCOMPARE(ReminderDates::shownTextOf(QStringLiteral("soon")), QStringLiteral("soon"));
        QCOMPARE(ReminderDates::parseShownDate(shown).value_or(QDate()), christmas);
        QCOMPARE(ReminderDates::dateGuide(), guide);
        // Every day of 2027, a year of 365 days, must survive both the stored and the shown round
        // trip; the loop stops on reaching 2028.
        for (QDate d(2027, 1, 1); d.year() == 2027; d = d.addDays(1)) {
            QCOMPARE(ReminderDates::parseDate(ReminderDates::dateText(d)).value_or(QDate()), d);
            QCOMPARE(ReminderDates::parseShownDate(ReminderDates::shownText(d)).value_or(QDate()), d);
        }
    }

    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("program's form") << "7:30:05 PM" << QTime(19, 30, 5);
        QTest::newRow("noon") << "12:00:00 PM" << QTime(12, 0);
        // 12 AM is midnight, hour 0.
        QTest::newRow("midnight") << "12:00:00 AM" << QTime(0, 0);
        QTest::newRow("24-hour") << "19:30:05" << QTime(19, 30, 5);
        QTest::newRow("no seconds") << "7:30 PM" << QTime();
        // Hour 13 does not fit the 12-hour form, so with PM it is unreadable.
        QTest::newRow("hour 13 with PM") << "13:00:00 PM" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void times()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        // An empty optional becomes an invalid QTime, as the failing rows expect.
        QCOMPARE(ReminderDates::parseTime(text).value_or(QTime()), time);
    }
};

QTEST_GUILESS_MAIN(ReminderFileTest)
#include "tst_file.moc"
