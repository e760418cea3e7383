// Alarm files: the seven lines as written, and reading them back by the value-list rule.

#include "alarm/AlarmFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

// Checks the seven-line alarm file format end to end: linesFor turns the values the windows hold
// into the lines to write, text and save give the CRLF-terminated bytes, unsavable and save refuse
// values the quoting cannot carry, and open reads a file back, splitting unquoted values on
// commas. Each test takes its rows from a matching _data slot and writes into its own
// QTemporaryDir, so no file outlives a row. The metatype declaration lets AlarmFileValues serve as
// a QTest column.
Q_DECLARE_METATYPE(zac::AlarmFileValues)

namespace zac {
// Lets QCOMPARE print a mismatching AlarmFileValues as its seven fields, each in brackets;
// QTest::toString hands back a new[] buffer that the test framework frees.
char *toString(const AlarmFileValues &v)
{
    const QStringList all{v.alarmTime, v.soundFile, v.actionFile, v.message, v.frequency, v.actionText, v.webAddress};
    return QTest::toString(QLatin1Char('[') + all.join(QLatin1String("] [")) + QLatin1Char(']'));
}
} // namespace zac

namespace {

// The action texts as the action box lists them; the media text holds two commas, so writing it
// always needs quotes.
const char beep[] = "Play Beep Sound";
const char media[] = "Play Mp3, Midi, Wav";
const char program[] = "Launch An Application Program";
const char browser[] = "Launch Browser To A Website";

// Takes the values in file line order (time, sound file, program, message, frequency, action text,
// web address), and the brace list fills AlarmFileValues in that same order.
AlarmFileValues values(const char *time, const char *sound, const char *exe, const char *message, const char *frequency,
                       const char *action, const char *url)
{
    return {QString::fromUtf8(time),      QString::fromUtf8(sound),  QString::fromUtf8(exe), QString::fromUtf8(message),
            QString::fromUtf8(frequency), QString::fromUtf8(action), QString::fromUtf8(url)};
}

// A marker stands in for an unreadable file, so a failed write never compares equal to expected
// bytes, not even empty ones.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestAlarmFile : public QObject
{
    Q_OBJECT
private slots:
    // What is written for the alarm as the windows show it.
    void written_data()
    {
        // Each row pairs the values shown in the windows with the exact bytes saved. Fields the
        // action does not use become placeholders: the sound file becomes N/A unless the action is
        // media, the program NOEXE unless it is the program action, the address NOURL unless it is
        // the browser one, while an empty time becomes 0:00:00 AM and an empty message Message.
        QTest::addColumn<AlarmFileValues>("current");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("beep, no time, no message")
            << values("", "C:\\a.mp3", "/bin/x", "", "Once", beep, "http://x")
            << QByteArray("0:00:00 AM\r\nN/A\r\nNOEXE\r\nMessage\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n");
        QTest::newRow("media: its action text is quoted")
            << values("7:30:00 AM", "/home/u/wake.mp3", "/bin/x", "Wake up", "Every 10 Minute", media, "http://x")
            << QByteArray("7:30:00 AM\r\n/home/u/wake.mp3\r\nNOEXE\r\nWake up\r\nEvery 10 Minute\r\n"
                          "\"Play Mp3, Midi, Wav\"\r\nNOURL\r\n");
        QTest::newRow("program") << values("11:05:09 PM", "s.mp3", "/usr/bin/xterm -e top", "m", "Once", program, "u")
                                 << QByteArray("11:05:09 PM\r\nN/A\r\n/usr/bin/xterm -e top\r\nm\r\nOnce\r\n"
                                               "Launch An Application Program\r\nNOURL\r\n");
        QTest::newRow("browser") << values("12:00:00 PM", "s", "e", "Lunch", "Every Hour", browser, "example.org/?a=1")
                                 << QByteArray("12:00:00 PM\r\nN/A\r\nNOEXE\r\nLunch\r\nEvery Hour\r\n"
                                               "Launch Browser To A Website\r\nexample.org/?a=1\r\n");
        // A value is quoted when it holds a comma, starts with a blank, or is an empty media file
        // or frequency, and a quote inside an otherwise plain value is written untouched.
        QTest::newRow("message with a comma is quoted")
            << values("7:30:00 AM", "", "", "Up, now", "Once", beep, "")
            << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\n\"Up, now\"\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n");
        QTest::newRow("double quote inside: written as it is")
            << values("7:30:00 AM", "", "", "Say \"hi\" then go", "Once", beep, "")
            << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\nSay \"hi\" then go\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n");
        QTest::newRow("empty media file and frequency are quoted")
            << values("7:30:00 AM", "", "", "m", "", media, "")
            << QByteArray("7:30:00 AM\r\n\"\"\r\nNOEXE\r\nm\r\n\"\"\r\n\"Play Mp3, Midi, Wav\"\r\nNOURL\r\n");
        QTest::newRow("leading blanks are quoted, trailing kept")
            << values("7:30:00 AM", "", "", "  indented ", "Once ", beep, "")
            << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\n\"  indented \"\r\nOnce \r\nPlay Beep Sound\r\nNOURL\r\n");
        // Lower-case text matches no action, so sound file, program and address all take their
        // placeholders although each has a value.
        QTest::newRow("typed action text keeps every placeholder")
            << values("1:00:00 AM", "a", "b", "c", "Sometimes", "play beep sound", "d")
            << QByteArray("1:00:00 AM\r\nN/A\r\nNOEXE\r\nc\r\nSometimes\r\nplay beep sound\r\nNOURL\r\n");
    }
    void written()
    {
        QFETCH(AlarmFileValues, current);
        QFETCH(QByteArray, bytes);
        const AlarmFileValues lines = AlarmFile::linesFor(current);
        // text and save must give identical bytes, with CRLF after every line, the seventh
        // included.
        QCOMPARE(AlarmFile::text(lines).toUtf8(), bytes);

        QTemporaryDir dir;
        const QString path = dir.filePath("alarm"); // no extension: used as given
        QVERIFY(AlarmFile::save(path, lines));
        QCOMPARE(bytesOf(path), bytes);
    }

    // Whatever this program saves reads back as it was written.
    void roundTrip_data()
    {
        // Rows holding commas, line ends, tabs and inner quotes that unsavable still accepts, so
        // opening the saved file must give the lines back exactly.
        QTest::addColumn<AlarmFileValues>("current");
        QTest::newRow("media, commas everywhere")
            << values("7:30:00 AM", "/music/a, b.mp3", "", "Up, up, and away", "Every 10 Minute", media, "");
        QTest::newRow("program with switches and quotes")
            << values("5:00:00 PM", "", "/opt/tools/run -q \"my file\"", "Go", "Once", program, "");
        QTest::newRow("browser address with a comma")
            << values("6:15:00 AM", "", "", "News", "Every Hour", browser, "http://example.org/a,b?x=1,2");
        QTest::newRow("empty program, blank message") << values("8:00:00 AM", "", "", " ", "Once", program, "");
        QTest::newRow("message across lines") << values("8:00:00 AM", "", "", "one\r\ntwo", "Once", beep, "");
        QTest::newRow("typed frequency with a comma") << values("8:00:00 AM", "", "", "m", "Now, then", beep, "");
        QTest::newRow("message with quotes") << values("8:00:00 AM", "", "", "Remember \"the milk\"", "Once", beep, "");
        QTest::newRow("leading blanks, line ends") << values("8:00:00 AM", "", "", "  one\ntwo\r", "Once", beep, "");
        QTest::newRow("leading tab in a program") << values("8:00:00 AM", "", "\t/bin/x", "m", "Once", program, "");
    }
    void roundTrip()
    {
        QFETCH(AlarmFileValues, current);
        const AlarmFileValues lines = AlarmFile::linesFor(current);
        // The values must count as savable before the save is tried, or this would test the
        // refusal path instead.
        QCOMPARE(AlarmFile::unsavable(lines), std::nullopt);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.DAT");
        QString error;
        QVERIFY2(AlarmFile::save(path, lines, &error), qPrintable(error));
        const auto read = AlarmFile::open(path, &error);
        QVERIFY2(read, qPrintable(error));
        // Compared with the lines, not the shown values, because placeholders such as NOEXE for an
        // unused program come back as words.
        QCOMPARE(*read, lines);
    }

    // A value the format cannot carry is not saved: the message names it, and an existing file
    // is left as it was.
    void unsavableIsRefused_data()
    {
        // Refused rows: a leading quote, a quote with a comma, a quote after a leading blank, and
        // a quote with a line end. The expected text is the field name followed by the value in
        // quotes.
        QTest::addColumn<AlarmFileValues>("current");
        QTest::addColumn<QString>("named");
        QTest::newRow("message beginning with a quote")
            << values("7:30:00 AM", "", "", "\"Remember the milk", "Once", beep, "")
            << "message \"\"Remember the milk\"";
        QTest::newRow("quote and comma") << values("7:30:00 AM", "", "", "Say \"hi\", then go", "Once", beep, "")
                                         << "message \"Say \"hi\", then go\"";
        QTest::newRow("program beginning with a quote")
            << values("7:30:00 AM", "", "\"/opt/my tools/run\" -q", "m", "Once", program, "")
            << "program \"\"/opt/my tools/run\" -q\"";
        QTest::newRow("quote after a leading blank")
            << values("7:30:00 AM", "", "", " a \"b\"", "Once", beep, "") << "message \" a \"b\"\"";
        // The long run of y makes the message show only a prefix, with the line end shown as a
        // space.
        QTest::newRow("quote and a line end, long: a short prefix")
            << values("7:30:00 AM", (QByteArray("/m/\"x\"\n") + QByteArray(5000, 'y')).constData(), "", "m", "Once",
                      media, "")
            << "media file \"/m/\"x\" yyy";
    }
    void unsavableIsRefused()
    {
        QFETCH(AlarmFileValues, current);
        QFETCH(QString, named);
        const AlarmFileValues lines = AlarmFile::linesFor(current);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.DAT");
        // Known content goes in first, so the last check proves a refused save leaves an existing
        // file as it was.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QString error;
        QVERIFY(!AlarmFile::save(path, lines, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        QVERIFY2(error.size() < 400, qPrintable(error));
        // unsavable gives the very text save reports, so a caller can learn the reason before
        // writing anything.
        QCOMPARE(AlarmFile::unsavable(lines), error);
        QCOMPARE(bytesOf(path), QByteArray("old"));
    }

    void readBack_data()
    {
        // Unquoted lines read as one comma-separated list: Play Mp3, Midi, Wav splits into Play
        // Mp3 and Midi, leading blank dropped, which become values 6 and 7, so NOURL is never
        // reached. Placeholders stay as words.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<AlarmFileValues>("read");

        // Files with unquoted values (by hand, or from a version that did not quote) read by the value-list rule.
        QTest::newRow("unquoted media file: action split, value 7 is its next piece")
            << QByteArray("7:30:00 AM\r\nC:\\Music\\wake.mp3\r\nNOEXE\r\nWake up\r\nEvery 10 Minute\r\n"
                          "Play Mp3, Midi, Wav\r\nNOURL\r\n")
            << values("7:30:00 AM", "C:\\Music\\wake.mp3", "NOEXE", "Wake up", "Every 10 Minute", "Play Mp3", "Midi");
        QTest::newRow("unquoted message with a comma shifts the rest")
            << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\nUp, now\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n")
            << values("7:30:00 AM", "N/A", "NOEXE", "Up", "now", "Once", "Play Beep Sound");
        QTest::newRow("placeholders come back as words")
            << QByteArray("0:00:00 AM\r\nN/A\r\nNOEXE\r\nMessage\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n")
            << values("0:00:00 AM", "N/A", "NOEXE", "Message", "Once", beep, "NOURL");
        // Quoted values keep their commas, and a quoted empty value reads as an empty string.
        QTest::newRow("quoted values come back whole")
            << QByteArray("7:30:00 AM\r\n\"\"\r\nNOEXE\r\n\"Up, now\"\r\nOnce\r\n\"Play Mp3, Midi, Wav\"\r\nNOURL\r\n")
            << values("7:30:00 AM", "", "NOEXE", "Up, now", "Once", media, "NOURL");
        // LF alone ends a line as CRLF does; lines after the seventh are ignored.
        QTest::newRow("bare LF, no last line end, extra lines ignored")
            << QByteArray("9:00:00 PM\nN/A\nNOEXE\nm\nOnce\nShut Down Windows\nNOURL\nextra\n")
            << values("9:00:00 PM", "N/A", "NOEXE", "m", "Once", "Shut Down Windows", "NOURL");
        // Bytes are read as Windows-1252, so this byte becomes é in the message.
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\nCaf\xe9\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n")
            << values("7:30:00 AM", "N/A", "NOEXE", "Caf\u00e9", "Once", beep, "NOURL");
    }
    void readBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(AlarmFileValues, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.DAT");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QString error;
        const auto got = AlarmFile::open(path, &error);
        QVERIFY2(got, qPrintable(error));
        QCOMPARE(*got, read);
    }

    void refused_data()
    {
        // Refused when fewer than seven values are found, reported as n of the 7, or when the
        // first value is not a twelve-hour time with seconds and AM or PM, the reason quoting that
        // value; an empty file counts 0, the two-line settings file 2.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "0 of the 7";
        QTest::newRow("six values") << QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nPlay Beep Sound\r\n")
                                    << "6 of the 7";
        QTest::newRow("settings.ini") << QByteArray("3\r\n1\r\n") << "2 of the 7";
        QTest::newRow("no time") << QByteArray("hello\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n")
                                 << "\"hello\"";
        QTest::newRow("24-hour time") << QByteArray("13:00:00\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nx\r\nNOURL\r\n")
                                      << "\"13:00:00\"";
        QTest::newRow("hour 13") << QByteArray("13:00:00 PM\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nx\r\nNOURL\r\n")
                                 << "\"13:00:00 PM\"";
        QTest::newRow("no seconds") << QByteArray("7:30 AM\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nx\r\nNOURL\r\n")
                                    << "\"7:30 AM\"";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR,,,,,,,,", 24) << "is not an alarm time";
        // The quoted time keeps its line end, so the value is more than a time and is refused.
        QTest::newRow("time with a line end after it")
            << QByteArray("\"7:30:00 AM\n\"\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nx\r\nNOURL\r\n") << "is not an alarm time";
        // A message quotes only the start of a long value: laying out megabytes froze the program.
        QTest::newRow("two megabyte first value")
            << QByteArray(2 * 1024 * 1024, 'x') + "\r\nN/A\r\nNOEXE\r\nm\r\nOnce\r\nx\r\nNOURL\r\n"
            << "\"" + QString(60, QLatin1Char('x')) + "...\"";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.dat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QString error;
        QVERIFY(!AlarmFile::open(path, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Bounds the reason even for the two-megabyte row, whose value is quoted as its first 60
        // characters and an ellipsis.
        QVERIFY2(error.size() < 200, qPrintable(error.left(200)));
    }

    // A missing path and a folder path both fail to open, each with a reason.
    void unreadableFileIsRefused()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!AlarmFile::open(dir.filePath("absent.dat"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!AlarmFile::open(dir.path(), &error)); // a folder
        QVERIFY(!error.isEmpty());
    }

    void saveIntoMissingFolderSaysWhy()
    {
        QTemporaryDir dir;
        QString error;
        // Folders on the path are not created: the save fails and says why.
        QVERIFY(!AlarmFile::save(dir.filePath("no/such/folder/a.dat"), AlarmFile::linesFor({}), &error));
        QVERIFY(!error.isEmpty());
    }
};

// Runs without a GUI, since none of these checks need widgets.
QTEST_GUILESS_MAIN(TestAlarmFile)
#include "tst_file.moc"
