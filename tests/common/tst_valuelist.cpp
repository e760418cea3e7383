/*
 * Tests ValueListReader, which splits text into values at commas and line ends with quotes
 * grouping either, and ValueListWriter::field, which turns one value into text that reads back
 * unchanged or returns no value when the reader could not give it back. The reader is used in two
 * ways: a static read with a maximum count, and a reader object stepped through next(). The
 * round-trip test puts each written field before another value, once after a line end and once
 * after a comma.
 */
#include "common/ValueListReader.h"
#include "common/ValueListWriter.h"

#include <QTest>

using zac::ValueListReader;
using zac::ValueListWriter;

class TestValueList : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix the reader's rules: blanks are skipped before a value and kept after it, empty
    // lines vanish while an empty value between commas stays, and CR, LF or CR LF each end a line.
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
        // Inside quotes, commas and line ends belong to the value; after the closing quote,
        // everything up to the next separator is dropped.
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
        // A count of 100 is far above any row's number of values, so it never cuts a row short.
        QCOMPARE(ValueListReader::read(text, 100), values);
    }

    // Every value is written in a form that reads back whole, or refused when the format has none.
    void writtenReadsBack_data()
    {
        QTest::addColumn<QString>("value");
        // A value that needs quotes (a comma, a line end, a leading blank, or empty) and also
        // holds a quote is refused, as is a leading quote, because the reader ends a quoted value
        // at the next quote.
        QTest::addColumn<QString>("field"); // as written; a null string: refused

        QTest::newRow("plain") << "3"
                               << "3";
        QTest::newRow("comma") << "1,x"
                               << "\"1,x\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("leading blank") << " 1"
                                       << "\" 1\"";
        QTest::newRow("leading tab") << "\tx"
                                     << "\"\tx\"";
        // A trailing blank needs no quotes, because the reader keeps blanks after a value.
        QTest::newRow("trailing blank kept bare") << "x "
                                                  << "x ";
        QTest::newRow("line end") << "a\r\nb"
                                  << "\"a\r\nb\"";
        QTest::newRow("bare CR") << "a\rb"
                                 << "\"a\rb\"";
        QTest::newRow("quote inside, nothing else") << "say \"hi\""
                                                    << "say \"hi\"";
        QTest::newRow("leading quote") << "\"Remember the milk" << QString();
        QTest::newRow("quote and comma") << "say \"hi\", go" << QString();
        QTest::newRow("quote and leading blank") << " say \"hi\"" << QString();
        QTest::newRow("quote and line end") << "a\"\nb" << QString();
    }
    void writtenReadsBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        const std::optional<QString> written = ValueListWriter::field(value);
        QCOMPARE(written.has_value(), !field.isNull());
        if (written) {
            QCOMPARE(*written, field);
            // Followed by more values, on the next line and after a comma.
            QCOMPARE(ValueListReader::read(*written + "\r\nnext", 3), (QStringList{value, "next"}));
            QCOMPARE(ValueListReader::read(*written + ",next", 3), (QStringList{value, "next"}));
        }
    }

    void readStopsAtCount()
    {
        QCOMPARE(ValueListReader::read("a,b,c,d", 2), (QStringList{"a", "b"}));
        ValueListReader reader("x\r\n");
        QCOMPARE(reader.next(), std::optional<QString>("x"));
        // Once the text runs out, next() keeps returning no value on later calls.
        QCOMPARE(reader.next(), std::nullopt);
        QCOMPARE(reader.next(), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestValueList)
#include "tst_valuelist.moc"
