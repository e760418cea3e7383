/*
 * Checks the skin table and its helpers. The table must have 84 entries with no repeated
 * window/control/index and 17 file names once case is ignored. skinForSetting must map only the
 * exact texts "0", "1" and "2" to a folder and close-button position. File lookup must match names
 * without regard to case.
 */
#include "skins/SkinTable.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

class TestSkinTable : public QObject
{
    Q_OBJECT
private slots:
    void everyControlOnceAndSeventeenFiles()
    {
        const auto entries = skinEntries();
        QCOMPARE(entries.size(), std::size_t(84));
        QSet<QString> targets;
        QSet<QString> files;
        for (const SkinEntry &e : entries) {
            // The key joins window, control and index; any repeated entry would make the set
            // smaller than 84.
            targets.insert(QStringLiteral("%1/%2/%3").arg(e.window, e.control).arg(e.index));
            // Lower-cased so that names differing only in case count as one file.
            files.insert(QString::fromLatin1(e.file).toLower());
        }
        QCOMPARE(targets.size(), 84);
        QCOMPARE(files.size(), 17);
    }

    void skinsBySetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("stopCloseLeft");
        // The stop/close left edge is 296 for default and skin 1 and 293 for skin 2.
        QTest::newRow("default") << "0"
                                 << "default" << 296;
        QTest::newRow("skin 1") << "1"
                                << "skin1" << 296;
        QTest::newRow("skin 2") << "2"
                                << "skin2" << 293;
        // "3", an empty text and " 1" must all give no skin, so the setting is neither
        // range-extended nor trimmed.
        QTest::newRow("3 names none") << "3"
                                      << "" << 0;
        QTest::newRow("empty names none") << ""
                                          << "" << 0;
        QTest::newRow("padded names none") << " 1"
                                           << "" << 0;
    }
    void skinsBySetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, folder);
        QFETCH(int, stopCloseLeft);
        const auto skin = skinForSetting(setting);
        // A row with an empty folder expects no skin at all.
        QCOMPARE(skin.has_value(), !folder.isEmpty());
        if (skin) {
            QCOMPARE(skin->folder, folder);
            QCOMPARE(skin->stopCloseLeft, stopCloseLeft);
        }
    }

    void filesFoundWithoutRegardToCase()
    {
        QTemporaryDir dir;
        // Opening for writing creates each file empty; only their names matter.
        for (const char *name : {"smallbutton.gif", "OFF.GIF"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(findFileIgnoringCase(dir.path(), "SmallButton.gif"), dir.filePath("smallbutton.gif"));
        QCOMPARE(findFileIgnoringCase(dir.path(), "Off.gif"), dir.filePath("OFF.GIF"));
        // A name with no match in the folder gives an empty string.
        QCOMPARE(findFileIgnoringCase(dir.path(), "main.gif"), QString());
    }
};

QTEST_APPLESS_MAIN(TestSkinTable)
#include "tst_skintable.moc"
