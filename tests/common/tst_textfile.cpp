/*
 * Tests how TextFile turns bytes into text and writes text out, and how AppPaths finds a user
 * file, using two raw byte helpers that bypass TextFile so each check sees exactly what is on
 * disk. The decode rows cover plain ASCII, UTF-8 with and without a byte order mark, and bytes
 * that are not UTF-8 read as Windows-1252. The write tests need a byte-exact round trip, and a
 * failed save must leave the old file whole with nothing beside it. The AppPaths tests check that
 * the first request for a user file copies it from the program folder into the config folder, and
 * that the request also clears stale save temporaries.
 */
#include "common/AppPaths.h"
#include "common/TextFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

using namespace zac;

namespace {
// Reads the file's bytes with plain QFile, so the checks compare exact bytes and not what TextFile
// decodes.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Writes the exact bytes given, so a test sets up file content without going through TextFile; the
// file closes when f goes out of scope.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    // The ascii row shows that line ends pass through decode unchanged, and the bom row shows that
    // a leading UTF-8 byte order mark is dropped.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("7:30:00 AM\r\n") << QString("7:30:00 AM\r\n");
        QTest::newRow("utf8") << QByteArray("R\xc3\xa9veil") << QString::fromUtf8("R\u00e9veil");
        QTest::newRow("utf8 bom dropped") << QByteArray("\xef\xbb\xbfx") << QString("x");
        QTest::newRow("windows-1252 accent") << QByteArray("R\xe9veil") << QString::fromUtf8("R\u00e9veil");
        QTest::newRow("windows-1252 euro and quotes")
            << QByteArray("\x80 \x93hi\x94") << QString::fromUtf8("\u20ac \u201chi\u201d");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    void writeIsExactAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.ini");
        QVERIFY(TextFile::write(path, QString::fromUtf8("3\r\n\u00e9\r\n")));
        // write stores UTF-8 with no byte order mark and keeps the CR LF pairs as given, with no
        // translation of line ends.
        QCOMPARE(bytesOf(path), QByteArray("3\r\n\xc3\xa9\r\n"));
        QCOMPARE(TextFile::read(path), std::optional<QString>(QString::fromUtf8("3\r\n\u00e9\r\n")));
    }

    // The disk fills up in the middle of a save: the system refuses the bytes past a limit, for
    // root as for anyone. The save reports it and the previous file stays whole, with no
    // half-written copy left beside it.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("part fits") << 5;
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        put(path, "3\r\n1\r\n");
        QString error;
        bool written = true;
        {
            // The limit only holds inside this block, so the checks below read the folder without
            // it; applied() is checked so that the write really meets the limit.
            const test::FileSizeLimit full(limit);
            QVERIFY(full.applied());
            written = TextFile::write(path, QStringLiteral("2\r\n0\r\nand a good deal more than fits\r\n"), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytesOf(path), QByteArray("3\r\n1\r\n"));
        // Hidden is included so that a dot-named leftover would show up as well; the folder must
        // hold only the original file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
    }

    void writeIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        QString error;
        // write does not create the missing intermediate folders; it fails and fills error.
        QVERIFY(!TextFile::write(dir.filePath("no/such/folder/x.ini"), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!TextFile::read(dir.filePath("absent.ini"), &error));
    }

    void userFileTakesOverOnce()
    {
        QTemporaryDir app;
        QTemporaryDir config;
        const QString configFolder = config.filePath("nested/config");
        put(app.filePath("settings.ini"), "3\r\n1\r\n");
        // The config folder is nested inside a fresh temporary folder and does not exist yet, so
        // userFile must create it before copying.
        AppPaths paths(app.path(), configFolder);

        const QString path = paths.userFile("settings.ini");
        QCOMPARE(path, configFolder + "/settings.ini");
        QCOMPARE(bytesOf(path), QByteArray("3\r\n1\r\n"));

        // Once the user's copy exists, the file beside the program is no longer consulted.
        put(path, "2\r\n0\r\n");
        put(app.filePath("settings.ini"), "3\r\n2\r\n");
        QCOMPARE(bytesOf(paths.userFile("settings.ini")), QByteArray("2\r\n0\r\n"));
        // A file the program folder does not have is not created in the config folder; userFile
        // still returns its path.
        QVERIFY(!QFile::exists(paths.userFile("rmd.ini")));
        QCOMPARE(paths.asset("default"), app.path() + "/default");
    }

    // Temporaries that a killed save left beside a file of ours are removed when the program
    // asks for that file; nothing else is.
    void userFileRemovesStaleTemporaries()
    {
        QTemporaryDir app;
        QTemporaryDir config;
        // QTemporaryFile puts random characters in place of XXXXXX; with auto-remove off the file
        // outlives this object, so only userFile can delete it.
        QTemporaryFile left(config.filePath("rmd.ini.XXXXXX")); // the name an atomic save uses
        left.setAutoRemove(false);
        QVERIFY(left.open());
        left.write("\"9:00:00 AM|1/1/2027|half");
        left.close();
        const QString leftName = left.fileName();
        QVERIFY(QFile::exists(leftName));
        // Each kept name differs from a removed one by the length of its suffix, a character that
        // is not a letter or digit, or its base name, so only leftovers of the requested file are
        // candidates.
        const QStringList kept{"rmd.ini",         "rmd.ini.unreadable", "rmd.ini.unreadable-2", "rmd.ini.abc",
                               "rmd.ini.FzoOji7", "rmd.ini.Fzo-ji",     "settings.ini.AbCdEf",  "other.ini.AbCdEf",
                               "xrmd.ini.AbCdEf"};
        for (const QString &name : kept) {
            put(config.filePath(name), "keep");
        }
        put(config.filePath("rmd.ini.FzoOji"), "stale");
        // The program folder is not cleaned, even for a name that matches.
        put(app.filePath("rmd.ini.QwErTy"), "not our folder");

        AppPaths paths(app.path(), config.path());
        QCOMPARE(paths.userFile("rmd.ini"), config.filePath("rmd.ini"));
        QVERIFY2(!QFile::exists(leftName), qPrintable(leftName));
        QVERIFY(!QFile::exists(config.filePath("rmd.ini.FzoOji")));
        for (const QString &name : kept) {
            QVERIFY2(QFile::exists(config.filePath(name)), qPrintable(name));
        }
        QVERIFY(QFile::exists(app.filePath("rmd.ini.QwErTy")));

        // Called for its cleanup alone: temporaries beside settings.ini go only when settings.ini
        // is requested, while other.ini's stay.
        paths.userFile("settings.ini");
        QVERIFY(!QFile::exists(config.filePath("settings.ini.AbCdEf")));
        QVERIFY(QFile::exists(config.filePath("other.ini.AbCdEf")));
    }
};

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
