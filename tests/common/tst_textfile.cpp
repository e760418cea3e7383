#include "common/AppPaths.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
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
        QCOMPARE(bytesOf(path), QByteArray("3\r\n\xc3\xa9\r\n"));
        QCOMPARE(TextFile::read(path), std::optional<QString>(QString::fromUtf8("3\r\n\u00e9\r\n")));
    }

    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString sub = dir.filePath("ro");
        QDir().mkpath(sub);
        const QString path = sub + "/settings.ini";
        put(path, "old");
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(sub).isWritable()) {
            QSKIP("running with rights that ignore folder permissions");
        }
        QString error;
        QVERIFY(!TextFile::write(path, "new", &error));
        QVERIFY(!error.isEmpty());
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(bytesOf(path), QByteArray("old"));
    }

    void writeIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        QString error;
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
        AppPaths paths(app.path(), configFolder);

        const QString path = paths.userFile("settings.ini");
        QCOMPARE(path, configFolder + "/settings.ini");
        QCOMPARE(bytesOf(path), QByteArray("3\r\n1\r\n"));

        // Once the user's copy exists, the file beside the program is no longer consulted.
        put(path, "2\r\n0\r\n");
        put(app.filePath("settings.ini"), "3\r\n2\r\n");
        QCOMPARE(bytesOf(paths.userFile("settings.ini")), QByteArray("2\r\n0\r\n"));
        QVERIFY(!QFile::exists(paths.userFile("rmd.ini")));
        QCOMPARE(paths.asset("default"), app.path() + "/default");
    }
};

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
