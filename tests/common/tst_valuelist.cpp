#include "common/ValueListReader.h"

#include <QTest>

using zac::ValueListReader;

class TestValueList : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("lines") << "3\r\n1\r\n" << QStringList{"3", "1"};
        QTest::newRow("comma on one line") << "3,1\r\n" << QStringList{"3", "1"};
        QTest::newRow("blanks before values skipped") << "   3,   1" << QStringList{"3", "1"};
        QTest::newRow("blanks inside and after kept")
            << "Every 10 Minute  \r\nx" << QStringList{"Every 10 Minute  ", "x"};
        QTest::newRow("quoted value keeps commas") << "\"a, b\",c" << QStringList{"a, b", "c"};
        QTest::newRow("quoted value spans a line end") << "\"a\r\nb\"\r\nc" << QStringList{"a\r\nb", "c"};
        QTest::newRow("text after closing quote dropped") << "\"a\"xyz,b" << QStringList{"a", "b"};
        QTest::newRow("missing closing quote runs to the end") << "\"abc,def\r\nghi" << QStringList{"abc,def\r\nghi"};
        QTest::newRow("empty lines between values skipped") << "a\r\n\r\n\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty value between commas") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("bare LF and CR line ends") << "a\nb\rc" << QStringList{"a", "b", "c"};
        QTest::newRow("comma splits an action text") << "Play Mp3, Midi, Wav\r\n"
                                                     << QStringList{"Play Mp3", "Midi", "Wav"};
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("only line ends") << "\r\n\r\n" << QStringList{};
        QTest::newRow("windows path") << "C:\\Music\\wake.mp3\r\n" << QStringList{"C:\\Music\\wake.mp3"};
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QCOMPARE(ValueListReader::read(text, 100), values);
    }

    void readStopsAtCount()
    {
        QCOMPARE(ValueListReader::read("a,b,c,d", 2), (QStringList{"a", "b"}));
        ValueListReader reader("x\r\n");
        QCOMPARE(reader.next(), std::optional<QString>("x"));
        QCOMPARE(reader.next(), std::nullopt);
        QCOMPARE(reader.next(), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestValueList)
#include "tst_valuelist.moc"
