// rmd.ini is written only when the list changed, a file that cannot be read is never replaced by
// an empty list, and a failed save keeps the list and is reported once.

#include "ReminderRig.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using test::ReminderRig;

namespace {

const QDateTime start(QDate(2026, 12, 24), QTime(8, 0, 0), QTimeZone::utc());

const QByteArray twoReminders("\"9:00:00 AM|12/25/2026|one\"\r\n\"10:00:00 AM|12/26/2026|two\"\r\n");

} // namespace

class ReminderStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A minute of waiting with reminders loaded and none due does not touch the disk.
    void noIdleWrites()
    {
        ReminderRig rig(start, twoReminders);
        QCOMPARE(rig.list.count(), 2);
        const QDateTime modified = QFileInfo(rig.path).lastModified();
        rig.tickSeconds(60);
        QCOMPARE(rig.store.writeCount(), 0);
        QCOMPARE(QFileInfo(rig.path).lastModified(), modified);

        // A change is written once, at the next tick, and then nothing more.
        rig.list.append(ReminderRig::at(start.date(), QTime(11, 0, 0), QStringLiteral("three")));
        rig.tickSeconds(1);
        QCOMPARE(rig.store.writeCount(), 1);
        rig.tickSeconds(60);
        QCOMPARE(rig.store.writeCount(), 1);
        // In the order they fall due: the new one first.
        QCOMPARE(rig.fileBytes(), "\"11:00:00 AM|12/24/2026|three\"\r\n" + twoReminders);

        // A file that was read as Windows-1252 stays as it is until the list changes.
        ReminderRig old(start, QByteArray("\"9:00:00 AM|12/25/2026|Caf\xe9\"\r\n"));
        old.tickSeconds(5);
        QCOMPARE(old.fileBytes(), QByteArray("\"9:00:00 AM|12/25/2026|Caf\xe9\"\r\n"));
        QCOMPARE(old.list.at(0).remindMessage, QStringLiteral("Café"));
    }

    // A file that exists but cannot be read is kept: the list starts empty, nothing is written
    // while the user changes nothing, and the first save puts the old file aside first.
    void unreadableFileSurvives_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("not text") << "binary";
    }
    void unreadableFileSurvives()
    {
        QFETCH(QString, kind);
        ReminderRig rig(start);
        const QByteArray binary("\x7f"
                                "ELF\x02\x01\x01\x00\x00\x00\"9:00:00 AM|1/1/2027|x\"\r\n",
                                29);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(rig.path + QStringLiteral("/inside")));
        } else {
            QFile file(rig.path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(binary);
        }
        ReminderList list;
        ReminderStore store(list, rig.path);
        QSignalSpy problems(&store, &ReminderStore::problem);
        store.load();
        QCOMPARE(list.count(), 0);
        QCOMPARE(problems.size(), 1);
        QVERIFY(store.saveIfChanged());
        QCOMPARE(store.writeCount(), 0);

        list.append(ReminderRig::at(start.date(), QTime(11, 0, 0), QStringLiteral("new")));
        QVERIFY(store.saveIfChanged());
        const QString aside = rig.path + QStringLiteral(".unreadable");
        QCOMPARE(store.setAsidePath(), aside);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QFileInfo(aside + QStringLiteral("/inside")).isDir());
        } else {
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), binary);
        }
        QCOMPARE(rig.fileBytes(), QByteArray("\"11:00:00 AM|12/24/2026|new\"\r\n"));
        QCOMPARE(problems.size(), 1);
    }

    // A second unreadable file does not overwrite the one set aside before.
    void setAsideNeverOverwrites()
    {
        ReminderRig rig(start);
        QFile earlier(rig.path + QStringLiteral(".unreadable"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        QVERIFY(QDir().mkpath(rig.path));
        ReminderList list;
        ReminderStore store(list, rig.path);
        store.load();
        list.append(Reminder{});
        QVERIFY(store.saveIfChanged());
        QCOMPARE(store.setAsidePath(), rig.path + QStringLiteral(".unreadable-2"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    // A save that fails keeps the list, is reported once, is not tried every second, and is
    // tried again when the list changes.
    void failedSaveKeepsTheList()
    {
        QTemporaryDir dir;
        // The folder the file should be in is a file: no save can succeed, not even as root.
        const QString blocker = dir.filePath(QStringLiteral("config"));
        QFile block(blocker);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        const QString path = blocker + QStringLiteral("/rmd.ini");

        test::FakeClock clock(start);
        SecondTicker ticker(clock);
        ReminderList list;
        ReminderStore store(list, path, &clock);
        ReminderCheck check(list, store, ticker, {});
        QSignalSpy problems(&store, &ReminderStore::problem);
        store.load();
        ticker.process();

        list.append(ReminderRig::at(start.date(), QTime(11, 0, 0), QStringLiteral("one")));
        for (int i = 0; i < 30; ++i) {
            clock.advance(1);
            ticker.process();
        }
        QCOMPARE(problems.size(), 1);
        QCOMPARE(list.count(), 1);
        QVERIFY(!store.isSaved());

        // The obstacle goes away; the next second alone does not write ...
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir().mkpath(blocker));
        clock.advance(1);
        ticker.process();
        QVERIFY(!QFile::exists(path));

        // ... the next change does, with everything the list holds.
        list.append(ReminderRig::at(start.date(), QTime(12, 0, 0), QStringLiteral("two")));
        clock.advance(1);
        ticker.process();
        QVERIFY(store.isSaved());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\"11:00:00 AM|12/24/2026|one\"\r\n\"12:00:00 PM|12/24/2026|two\"\r\n"));
        QCOMPARE(problems.size(), 1);
    }

    // A list that failed to save is saved at the next save point once there is room, with no
    // change made meanwhile (the program ending, the Options window left), or after a minute of
    // ticks; the failure is reported once however often it is tried.
    void failedSaveIsRetriedUntilItSucceeds_data()
    {
        QTest::addColumn<bool>("savePoint"); // false: only the ticker runs
        QTest::newRow("save point") << true;
        QTest::newRow("a minute of ticks") << false;
    }
    void failedSaveIsRetriedUntilItSucceeds()
    {
        QFETCH(bool, savePoint);
        ReminderRig rig(start, twoReminders);
        QSignalSpy problems(&rig.store, &ReminderStore::problem);
        {
            const test::FileSizeLimit limit(twoReminders.size() + 10);
            QVERIFY(limit.applied());
            rig.list.append(ReminderRig::at(start.date(), QTime(11, 0, 0), QStringLiteral("more")));
            rig.tickSeconds(ReminderStore::retryTicks + 5); // tried again meanwhile, failing still
            QVERIFY(!rig.store.save());
            QVERIFY(!rig.store.save());
        }
        QCOMPARE(problems.size(), 1);
        QCOMPARE(rig.fileBytes(), twoReminders);

        if (savePoint) {
            QVERIFY(rig.store.save());
        } else {
            rig.tickSeconds(ReminderStore::retryTicks - 1);
            QCOMPARE(rig.fileBytes(), twoReminders); // not every second
            rig.tickSeconds(1);
        }
        QVERIFY(rig.store.isSaved());
        QCOMPARE(rig.fileBytes(), "\"11:00:00 AM|12/24/2026|more\"\r\n" + twoReminders);
        QCOMPARE(problems.size(), 1);
    }

    // A save cut short (a full disk) leaves the old file whole and the list as it was; it is
    // reported once and made at the next change once there is room again.
    void saveCutShortKeepsTheOldFile()
    {
        ReminderRig rig(start, twoReminders);
        QSignalSpy problems(&rig.store, &ReminderStore::problem);
        {
            const test::FileSizeLimit limit(twoReminders.size() + 10);
            QVERIFY(limit.applied());
            for (int i = 0; i < 5; ++i) {
                rig.list.append(ReminderRig::at(start.date(), QTime(11, i, 0), QStringLiteral("more")));
            }
            rig.tickSeconds(5);
        }
        QCOMPARE(problems.size(), 1);
        QCOMPARE(rig.fileBytes(), twoReminders);
        QCOMPARE(rig.list.count(), 7);

        rig.list.removeAt(0);
        rig.tickSeconds(1);
        QVERIFY(rig.store.isSaved());
        QCOMPARE(rig.fileBytes().count('\n'), 6);
        QCOMPARE(problems.size(), 1);
    }

    // The file means the same day under every language: a reminder written under French reads
    // back on its day under US English, and shows in each language's own form.
    void languageChangeKeepsTheDay()
    {
        const QDate day(2027, 3, 12);
        QByteArray bytes;
        {
            QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
            ReminderRig rig(start);
            rig.list.append(ReminderRig::at(day, QTime(8, 30, 0), QStringLiteral("x")));
            QVERIFY(rig.store.save());
            bytes = rig.fileBytes();
            QCOMPARE(bytes, QByteArray("\"8:30:00 AM|3/12/2027|x\"\r\n"));
            QCOMPARE(ReminderDates::shownTextOf(rig.list.at(0).remindDate), QStringLiteral("12/03/2027"));
        }
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        ReminderRig rig(start, bytes);
        QCOMPARE(rig.list.count(), 1);
        QCOMPARE(rig.list.dueKey(0), ReminderDates::wallKey(day, QTime(8, 30, 0)));
        QCOMPARE(ReminderDates::shownTextOf(rig.list.at(0).remindDate), QStringLiteral("3/12/2027"));
        QLocale::setDefault(QLocale::c());
    }

    // A file of an earlier build, written in a day-first language, is read as it was meant and
    // written in the fixed form at the next change (not before: a waiting clock writes nothing).
    void earlierFileIsRewrittenAtTheNextChange()
    {
        const QByteArray spanish("\"9:00:00 AM|3/1/2027|Reyes\"\r\n\"10:00:00 AM|25/12/2026|Navidad\"\r\n");
        ReminderRig rig(start, spanish);
        QCOMPARE(rig.list.at(1).remindDate, QStringLiteral("1/3/2027"));
        QCOMPARE(rig.list.dueKey(1), ReminderDates::wallKey(QDate(2027, 1, 3), QTime(9, 0, 0)));
        rig.tickSeconds(5);
        QCOMPARE(rig.fileBytes(), spanish);
        rig.list.append(ReminderRig::at(start.date(), QTime(11, 0, 0), QStringLiteral("new")));
        rig.tickSeconds(1);
        QCOMPARE(rig.fileBytes(), QByteArray("\"11:00:00 AM|12/24/2026|new\"\r\n"
                                             "\"10:00:00 AM|12/25/2026|Navidad\"\r\n"
                                             "\"9:00:00 AM|1/3/2027|Reyes\"\r\n"));
    }

    // A burst of changes (a program adding a thousand reminders) writes the file at most once a
    // second; a save point writes at once; what is written is always the whole list.
    void burstIsWrittenOnceASecond_data()
    {
        QTest::addColumn<bool>("ticking"); // the ticker's next second writes, or the store's own timer
        QTest::newRow("at the next tick") << true;
        QTest::newRow("ticker asleep") << false;
    }
    void burstIsWrittenOnceASecond()
    {
        QFETCH(bool, ticking);
        ReminderRig rig(start);
        for (int i = 0; i < 1000; ++i) {
            rig.list.append(ReminderRig::at(start.date().addDays(1), QTime(9, 0, 0), QString::number(i)));
            QCoreApplication::processEvents();
            if (i % 250 == 249) {
                rig.clock.advanceMs(300);
            }
        }
        // The first change was written at once, the rest wait for the second to be over.
        QCOMPARE(rig.store.writeCount(), 1);
        QCOMPARE(rig.fileBytes().count('\n'), 1);
        QVERIFY(!rig.store.isSaved());
        if (ticking) {
            rig.ticker.process();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(rig.store.writeCount(), 2, 5000);
        }
        QCOMPARE(rig.store.writeCount(), 2);
        QVERIFY(rig.store.isSaved());
        QCOMPARE(rig.fileBytes().count('\n'), 1000);

        // Within the second after it a change waits; a save point does not.
        rig.list.removeAt(0);
        QCoreApplication::processEvents();
        QCOMPARE(rig.store.writeCount(), 2);
        QVERIFY(rig.store.save());
        QCOMPARE(rig.store.writeCount(), 3);
        QCOMPARE(rig.fileBytes().count('\n'), 999);
    }
};

QTEST_GUILESS_MAIN(ReminderStoreTest)
#include "tst_store.moc"
