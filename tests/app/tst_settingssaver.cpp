// settings.ini as the program keeps it: a failed write is reported once while writes keep
// failing, and tried again at the next change and at Exit.

#include "app/SettingsSaver.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

// Reads a file whole and returns the marker "<absent>" when it cannot be opened, so a missing
// settings.ini is told apart from an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

} // namespace

class TestSettingsSaver : public QObject
{
    Q_OBJECT

private slots:
    void writesBothLines()
    {
        QTemporaryDir dir;
        SettingsSaver saver(dir.filePath("settings.ini"));
        QSignalSpy problems(&saver, &SettingsSaver::problem);
        saver.file().setSkinSetting("2");
        QVERIFY(saver.write());
        // One changed setting gives two lines, each ended by CR LF, both holding "2".
        QCOMPARE(bytesOf(dir.filePath("settings.ini")), QByteArray("2\r\n2\r\n"));
        QVERIFY(!saver.isUnsaved());
        QCOMPARE(problems.size(), 0);
    }

    void failureIsReportedOnceAndRetriedAtExit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        SettingsSaver saver(path);
        QSignalSpy problems(&saver, &SettingsSaver::problem);
        {
            // While `full` lives, every write fails; leaving the block lifts the limit, so the
            // later writes succeed.
            test::FileSizeLimit full(0);
            QVERIFY(full.applied());
            saver.file().setSkinSetting("1");
            QVERIFY(!saver.write());
            saver.file().setSkinSetting("2");
            QVERIFY(!saver.write());
        }
        // Two failed writes in a row give one problem signal, whose first argument names the
        // file's path.
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.at(0).at(0).toString().contains(path));
        QVERIFY(saver.isUnsaved());
        QCOMPARE(bytesOf(path), QByteArray("<absent>"));

        // The retry at Exit writes the latest setting, "2", not the "1" that failed first.
        saver.saveAtExit();
        QCOMPARE(bytesOf(path), QByteArray("2\r\n2\r\n"));
        QVERIFY(!saver.isUnsaved());

        // Once a save went through, the next trouble is news again.
        {
            test::FileSizeLimit full(0);
            QVERIFY(!saver.write());
        }
        // The save that went through reset the report, so this failure emits a second signal.
        QCOMPARE(problems.size(), 2);
    }

    void nothingToDoAtExitWhenSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        SettingsSaver saver(path);
        // Nothing is unsaved, so Exit creates no file at all.
        saver.saveAtExit();
        QCOMPARE(bytesOf(path), QByteArray("<absent>"));
    }
};

QTEST_MAIN(TestSettingsSaver)
#include "tst_settingssaver.moc"
