/*
 * Tests SettingsFile over a settings.ini in a temporary folder. read() reports whether both values
 * could be read; it keeps each value it could read and fills the others with the defaults "2" and
 * "0". startupToggle() turns the startup text into 2 or 3. write() puts each value on its own CR
 * LF line and keeps quotes only where a value needs them to read back the same; it refuses a value
 * it cannot write and reports a failed write in an error string. Each test uses a fresh
 * SettingsFile, and most call read() before the getters, setters or write().
 */
#include "registry/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zac::SettingsFile;

namespace {
// A file that cannot be opened reads as "<absent>", the same marker placeFile takes, so a row with
// no file compares equal when no file was made.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
// Puts the bytes in place as settings.ini; "<absent>" leaves no file.
void placeFile(const QString &path, const QByteArray &bytes)
{
    // The marker shared with bytesOf leaves the folder empty, which is how the "absent" rows run.
    if (bytes == "<absent>") {
        return;
    }
    QFile f(path);
    // A failed QVERIFY here returns from this helper and marks the test failed, but the calling
    // test still goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<absent>": no file at all
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("startup");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("toggle");

        // The startup and skin columns hold the texts as kept, and toggle is derived from startup:
        // "2" and "2.0" give 2, while "3" or "5" give 3.
        QTest::newRow("off, default skin") << QByteArray("2\r\n0\r\n") << true << "2"
                                           << "0" << 2;
        QTest::newRow("on, skin 1") << QByteArray("3\r\n1\r\n") << true << "3"
                                    << "1" << 3;
        QTest::newRow("5 counts as on") << QByteArray("5\r\n2\r\n") << true << "5"
                                        << "2" << 3;
        QTest::newRow("2.0 counts as off") << QByteArray("2.0\r\n0\r\n") << true << "2.0"
                                           << "0" << 2;
        QTest::newRow("skin 3 kept as read") << QByteArray("2\r\n3\r\n") << true << "2"
                                             << "3" << 2;
        QTest::newRow("skin text kept as read") << QByteArray("3\r\nblue\r\n") << true << "3"
                                                << "blue" << 3;
        // A comma parts the two values just as a line end does.
        QTest::newRow("both on one line") << QByteArray("3,1\r\n") << true << "3"
                                          << "1" << 3;
        QTest::newRow("no final line end") << QByteArray("3\r\n2") << true << "3"
                                           << "2" << 3;
        QTest::newRow("LF line ends") << QByteArray("3\n1\n") << true << "3"
                                      << "1" << 3;
        // With no file or an empty one, read() returns false and both defaults apply.
        QTest::newRow("absent") << QByteArray("<absent>") << false << "2"
                                << "0" << 2;
        QTest::newRow("empty") << QByteArray("") << false << "2"
                               << "0" << 2;
        // A half-readable file keeps each value that could be read.
        QTest::newRow("one value") << QByteArray("3\r\n") << false << "3"
                                   << "0" << 3;
        // A startup that is not a number falls back to "2", while the readable skin "1" is still
        // kept.
        QTest::newRow("not a number, skin kept") << QByteArray("on\r\n1\r\n") << false << "2"
                                                 << "1" << 2;
        QTest::newRow("garbled first line, skin kept") << QByteArray("\x01\xff?\r\n2\r\n") << false << "2"
                                                       << "2" << 2;
        // The explicit length keeps the leading NUL byte; without it the array would stop at that
        // byte and be empty.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01", 4) << false << "2"
                                        << "0" << 2;
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, usable);
        QFETCH(QString, startup);
        QFETCH(QString, skin);
        QFETCH(int, toggle);

        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        placeFile(path, file);
        SettingsFile settings(path);
        // Every getter is checked after read(), because the values it returns depend on what
        // read() kept.
        QCOMPARE(settings.read(), usable);
        QCOMPARE(settings.startupSetting(), startup);
        QCOMPARE(settings.skinSetting(), skin);
        QCOMPARE(settings.startupToggle(), toggle);
        // Reading never writes: an unusable file stays as it was until a value changes.
        QCOMPARE(bytesOf(path), file);
    }

    // Values are written back exactly as read, each followed by CR LF.
    void writeIsByteExact_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("newSkin");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("skin change") << QByteArray("3\r\n1\r\n") << "2" << QByteArray("3\r\n2\r\n");
        QTest::newRow("5 written back") << QByteArray("5\r\n0\r\n") << "1" << QByteArray("5\r\n1\r\n");
        // A file with both values on one line is rewritten as two CR LF lines.
        QTest::newRow("one-line file rewritten") << QByteArray("3,1") << "0" << QByteArray("3\r\n0\r\n");
        // With no file, write() creates one from the default startup "2" and the new skin.
        QTest::newRow("absent file created with defaults") << QByteArray("<absent>") << "1" << QByteArray("2\r\n1\r\n");
        QTest::newRow("garbled file replaced") << QByteArray("zz") << "0" << QByteArray("2\r\n0\r\n");
        QTest::newRow("one-line 3 keeps 3") << QByteArray("3\r\n") << "1" << QByteArray("3\r\n1\r\n");
        // A hand-edited value keeps the quotes it needs to read back the same.
        QTest::newRow("startup with a comma, quoted")
            << QByteArray("\"3,x\"\r\n0\r\n") << "1" << QByteArray("2\r\n1\r\n"); // not a number: default
        // The blank inside the quotes is part of the value, so the quotes are written back to keep
        // it.
        QTest::newRow("startup quoted with a blank before it")
            << QByteArray("\" 3\"\r\n0\r\n") << "2" << QByteArray("\" 3\"\r\n2\r\n");
        // A line end inside quotes belongs to the value and comes back unchanged.
        QTest::newRow("startup across a line end")
            << QByteArray("\"\r\n2\"\r\n1\r\n") << "1" << QByteArray("\"\r\n2\"\r\n1\r\n");
        // An empty quoted startup is not a number, so it is replaced by "2".
        QTest::newRow("empty startup value is not a number")
            << QByteArray("\"\"\r\n1\r\n") << "1" << QByteArray("2\r\n1\r\n");
    }
    void writeIsByteExact()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, newSkin);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        placeFile(path, file);
        SettingsFile settings(path);
        settings.read();
        settings.setSkinSetting(newSkin);
        // write() returns true only when the file was written.
        QVERIFY(settings.write());
        QCOMPARE(bytesOf(path), written);
    }

    // What is written reads back as the values that were kept, for any file that was read.
    void keptValuesReadBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("skin with a comma") << QByteArray("3\r\n\"1,x\"\r\n");
        QTest::newRow("empty skin") << QByteArray("2\r\n\"\"\r\n");
        QTest::newRow("skin with a leading blank") << QByteArray("3\r\n\" 1\"\r\n");
        QTest::newRow("skin across lines") << QByteArray("2\r\n\"1\r\n3\"\r\n");
        // Quoted values on one line: "2" and a skin holding a comma, which must come back quoted.
        QTest::newRow("off, then a comma in the skin") << QByteArray("\"2\",\"0,3\"");
        QTest::newRow("skin with a quote inside") << QByteArray("3\r\n1\"x\r\n");
        // An unclosed quote runs across the line end, so the startup is " 2" followed by a CR LF
        // and a comma.
        QTest::newRow("startup with a blank and a comma after it") << QByteArray("\" 2\r\n\",\",\"\r\n");
    }
    void keptValuesReadBackTheSame()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        placeFile(path, file);
        // A second instance reads only what is on disk, so it shows what write() really put there.
        SettingsFile first(path);
        first.read();
        QVERIFY(first.write());
        SettingsFile second(path);
        second.read();
        QCOMPARE(second.startupSetting(), first.startupSetting());
        QCOMPARE(second.skinSetting(), first.skinSetting());
        QCOMPARE(second.startupToggle(), first.startupToggle());
    }

    void unwritableValueIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        placeFile(path, "3\r\n1\r\n");
        SettingsFile settings(path);
        settings.read();
        // A value that starts with a quote and holds a comma cannot be written so that it reads
        // back the same.
        settings.setSkinSetting(QStringLiteral("\"1,2"));
        QString error;
        QVERIFY(!settings.write(&error));
        // The error names the refused value inside quotes, and the file keeps its old bytes.
        QVERIFY2(error.contains(QStringLiteral("\"\"1,2\"")), qPrintable(error));
        QCOMPARE(bytesOf(path), QByteArray("3\r\n1\r\n"));
    }

    void failedWriteReportsAndKeepsFile()
    {
        QTemporaryDir dir;
        // The folder does not exist, so the write fails even without a read.
        SettingsFile settings(dir.filePath("missing-folder/settings.ini"));
        QString error;
        QVERIFY(!settings.write(&error));
        QVERIFY(!error.isEmpty());
    }
};

// No application object is made, since these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settingsfile.moc"
