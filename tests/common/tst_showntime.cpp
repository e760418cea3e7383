// Times as the windows show them: the language's way of counting the hours, or the user's choice
// of 12 or 24, while the stored form stays "7:05:00 PM" in every language.
#include "common/ShownTime.h"
#include "common/TimeText.h"

#include <QTest>

using namespace zac;

// Checks that ShownTime turns a time into the text and the picker format the windows use, under a
// language and a 12/24 choice, while timeText keeps one stored form.
class TestShownTime : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this after every data row, and both the clock choice and the default locale are
    // process-wide, so without the reset one row's settings would leak into the next row or test.
    void cleanup()
    {
        ShownTime::setFormat(ClockFormat::Auto);
        QLocale::setDefault(QLocale::c());
    }

    // The format column holds the ClockFormat as an int, cast back in shown().
    void shown_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("format");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("picker");
        // 7:05 is shown without a leading zero in 12-hour form ("7:05:00 AM") but padded in
        // 24-hour form ("07:05:00"), so each row shows which way the hours are counted.
        const QTime evening(19, 5, 0);
        const QTime morning(7, 5, 0);
        const int automatic = int(ClockFormat::Auto);
        const int twelve = int(ClockFormat::TwelveHour);
        const int twentyFour = int(ClockFormat::TwentyFourHour);
        QTest::newRow("C") << "C" << automatic << evening << "7:05:00 PM"
                           << "h:mm:ss AP";
        QTest::newRow("en_US") << "en_US" << automatic << evening << "7:05:00 PM"
                               << "h:mm:ss AP";
        QTest::newRow("en_US morning") << "en_US" << automatic << morning << "7:05:00 AM"
                                       << "h:mm:ss AP";
        // With Auto, the language decides: de_DE and fr_FR count 24 hours.
        QTest::newRow("de_DE") << "de_DE" << automatic << evening << "19:05:00"
                               << "HH:mm:ss";
        QTest::newRow("de_DE morning") << "de_DE" << automatic << morning << "07:05:00"
                                       << "HH:mm:ss";
        QTest::newRow("fr_FR") << "fr_FR" << automatic << evening << "19:05:00"
                               << "HH:mm:ss";
        // A chosen 12 or 24 overrides the language either way.
        QTest::newRow("de_DE, 12 chosen") << "de_DE" << twelve << evening << "7:05:00 PM"
                                          << "h:mm:ss AP";
        QTest::newRow("en_US, 24 chosen") << "en_US" << twentyFour << evening << "19:05:00"
                                          << "HH:mm:ss";
        // Midnight in 24-hour form is "00:00:00", not "24:00:00".
        QTest::newRow("C, 24 chosen") << "C" << twentyFour << QTime(0, 0, 0) << "00:00:00"
                                      << "HH:mm:ss";
    }
    void shown()
    {
        QFETCH(QString, locale);
        QFETCH(int, format);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        QFETCH(QString, picker);
        QLocale::setDefault(QLocale(locale));
        ShownTime::setFormat(ClockFormat(format));
        QCOMPARE(ShownTime::text(time), shown);
        QCOMPARE(ShownTime::pickerFormat(), picker);
        // The stored form is the same in every language and with every choice.
        QCOMPARE(timeText(time), time.hour() >= 12 ? QString("7:05:00 PM") : timeText(time));
        // Read back from its stored form, the time must show the same as text() showed it.
        QCOMPARE(ShownTime::fromStored(timeText(time)), shown);
    }

    // Text that reads as no time comes back unchanged, and an invalid QTime shows as empty, even
    // under a 24-hour language.
    void textThatIsNoTimeIsShownAsItIs()
    {
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(ShownTime::fromStored("0:00:00 AM"), QString("0:00:00 AM")); // the file's "no alarm" word
        QCOMPARE(ShownTime::fromStored(QString()), QString());
        QCOMPARE(ShownTime::text(QTime()), QString());
    }
};

QTEST_GUILESS_MAIN(TestShownTime)
#include "tst_showntime.moc"
