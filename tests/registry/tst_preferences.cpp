/*
 * Checks that the alarm preferences and the last-run record are kept in a real SQLite store file
 * and read back by a fresh object, as a later start of the program would. Every test gets a new
 * temporary folder from init. store() builds a new backend on the same file at each call, so a
 * value only passes from one object to the next through the file. writeRaw plants values under the
 * program's settings key directly through EasyRegistry, without Preferences' range checks, so
 * load() can be fed damaged or out-of-range data. One test also rewrites the reg_values table with
 * raw SQL.
 */
#include "registry/EasyRegistry.h"
#include "registry/LastRunRecord.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"
#include "support/FileSizeLimit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <sqlite3.h>

using namespace zac;

// The preferences and the last-run record in a real store file, read back by a fresh object as
// the next start of the program would.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function. Replacing m_dir deletes the previous temporary
    // folder, so each test starts with no store file.
    void init();
    void freshStoreGivesTheDefaults();
    void changesAreKeptForTheNextStart();
    void valuesOutOfRangeReadAsDefaults_data();
    void valuesOutOfRangeReadAsDefaults();
    void dwordOfAnotherSqlTypeReadsAsMissing_data();
    void dwordOfAnotherSqlTypeReadsAsMissing();
    void failedWritesAreKeptAndRetried();
    void settersClampToTheirRange();
    void lastRunRoundTrip();
    void lastRunMissingOrDamaged();

private:
    // The objects share only the path. Whatever one backend writes reaches a later one through the
    // file alone.
    std::shared_ptr<RegistryBackend> store() const
    {
        return std::make_shared<SqliteRegistryStore>(m_dir->filePath(QStringLiteral("registry.sqlite")));
    }
    void writeRaw(const QString &name, qint32 type, const QVariant &value) const
    {
        // The key is made relative to the current-user root before cd moves into it. This lets a
        // value be planted on an empty store.
        EasyRegistry registry(store());
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
        registry.makeKey(QStringLiteral("Software\\Zorvane\\Alarm Clock"));
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zorvane\\Alarm Clock"));
        registry.setValueOf(name, type, value);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void PreferencesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void PreferencesTest::freshStoreGivesTheDefaults()
{
    Preferences prefs(store());
    prefs.load();
    // The expected defaults: snooze 10, no ringing until answered, ring limit 5, notify when
    // hidden, missed report on, automatic clock format.
    QCOMPARE(prefs.snoozeMinutes(), 10);
    QCOMPARE(prefs.ringUntilAnswered(), false);
    QCOMPARE(prefs.ringLimitMinutes(), 5);
    QCOMPARE(prefs.notifyWhen(), NotifyWhen::WhenHidden);
    QCOMPARE(prefs.missedReport(), true);
    QCOMPARE(prefs.clockFormat(), ClockFormat::Auto);
}

void PreferencesTest::changesAreKeptForTheNextStart()
{
    {
        Preferences prefs(store());
        prefs.load();
        QSignalSpy changed(&prefs, &Preferences::changed);
        QSignalSpy problems(&prefs, &Preferences::problem);
        prefs.setSnoozeMinutes(7);
        prefs.setRingUntilAnswered(true);
        prefs.setRingLimitMinutes(3);
        prefs.setNotifyWhen(NotifyWhen::Never);
        prefs.setMissedReport(false);
        prefs.setMissedReport(false); // no change, no write, no signal
        prefs.setClockFormat(ClockFormat::TwentyFourHour);
        // There are seven setter calls. The repeated setMissedReport(false) changes nothing, so
        // changed fires six times.
        QCOMPARE(changed.size(), 6);
        QCOMPARE(problems.size(), 0);
    }
    // The inner block's object is gone by now. This one sees the changes only if each setter
    // already wrote them to the file.
    Preferences next(store());
    next.load();
    QCOMPARE(next.snoozeMinutes(), 7);
    QCOMPARE(next.ringUntilAnswered(), true);
    QCOMPARE(next.ringLimitMinutes(), 3);
    QCOMPARE(next.notifyWhen(), NotifyWhen::Never);
    QCOMPARE(next.missedReport(), false);
    QCOMPARE(next.clockFormat(), ClockFormat::TwentyFourHour);

    // They sit where the program's other settings are, as DWORD values.
    EasyRegistry registry(store());
    // The key path is given in capitals and the value name in lower case, yet both are found. The
    // test expects lookups to ignore letter case.
    registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\ZORVANE\\ALARM CLOCK"));
    qint32 type = -1;
    // A DWORD comes back through the number field as a double, so the snooze of 7 compares as 7.0.
    QCOMPARE(registry.valueOf(QStringLiteral("snoozeminutes"), type).number, 7.0);
    QCOMPARE(type, EasyRegistry::typeDword);
}

void PreferencesTest::valuesOutOfRangeReadAsDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("type");
    QTest::addColumn<QVariant>("value");
    // Each row plants one bad value and leaves every other preference unset. All six getters must
    // still give the defaults, so one rejected value must not disturb the others. The snooze rows
    // lie just outside the 1 to 60 range that settersClampToTheirRange shows.
    QTest::newRow("snooze 0") << "SnoozeMinutes" << EasyRegistry::typeDword << QVariant(0.0);
    QTest::newRow("snooze 61") << "SnoozeMinutes" << EasyRegistry::typeDword << QVariant(61.0);
    // The number is right, but it is stored as a string rather than a DWORD, so it is rejected as
    // well.
    QTest::newRow("snooze as text") << "SnoozeMinutes" << EasyRegistry::typeString << QVariant(QStringLiteral("7"));
    QTest::newRow("ring 2") << "RingUntilAnswered" << EasyRegistry::typeDword << QVariant(2.0);
    QTest::newRow("limit 0") << "RingLimitMinutes" << EasyRegistry::typeDword << QVariant(0.0);
    QTest::newRow("notify 3") << "Notifications" << EasyRegistry::typeDword << QVariant(3.0);
    QTest::newRow("missed 9") << "MissedReport" << EasyRegistry::typeDword << QVariant(9.0);
    QTest::newRow("clock format 3") << "ClockFormat" << EasyRegistry::typeDword << QVariant(3.0);
}

void PreferencesTest::valuesOutOfRangeReadAsDefaults()
{
    QFETCH(QString, name);
    QFETCH(qint32, type);
    QFETCH(QVariant, value);
    writeRaw(name, type, value);
    Preferences prefs(store());
    prefs.load();
    QCOMPARE(prefs.snoozeMinutes(), 10);
    QCOMPARE(prefs.ringUntilAnswered(), false);
    QCOMPARE(prefs.ringLimitMinutes(), 5);
    QCOMPARE(prefs.notifyWhen(), NotifyWhen::WhenHidden);
    QCOMPARE(prefs.missedReport(), true);
    QCOMPARE(prefs.clockFormat(), ClockFormat::Auto);
}

// A DWORD whose data another program stored with another SQL type or size (the text '7', which
// is one byte, 55) is no number: it reads as missing.
void PreferencesTest::dwordOfAnotherSqlTypeReadsAsMissing_data()
{
    QTest::addColumn<QString>("data");
    // Each row is SQL text spliced into the UPDATE below: a text literal, an integer, and blobs of
    // two and of eight bytes.
    QTest::newRow("text '7'") << "'7'";
    QTest::newRow("integer 7") << "7";
    QTest::newRow("two bytes") << "x'0700'";
    QTest::newRow("eight bytes") << "x'0700000000000000'";
}

void PreferencesTest::dwordOfAnotherSqlTypeReadsAsMissing()
{
    QFETCH(QString, data);
    // Both values are first written properly. The row then exists for the UPDATE, and
    // RingLimitMinutes serves as the untouched control.
    writeRaw(QStringLiteral("SnoozeMinutes"), EasyRegistry::typeDword, 7.0);
    writeRaw(QStringLiteral("RingLimitMinutes"), EasyRegistry::typeDword, 3.0);
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(m_dir->filePath(QStringLiteral("registry.sqlite")).toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray sql = "UPDATE reg_values SET data = " + data.toUtf8() + " WHERE name = 'SnoozeMinutes'";
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        // The change count is read before the connection closes. rc is compared only after
        // sqlite3_close, so a failed statement still leaves no open handle behind.
        QCOMPARE(sqlite3_changes(db), 1);
        sqlite3_close(db);
        QCOMPARE(rc, SQLITE_OK);
    }
    Preferences prefs(store());
    prefs.load();
    QCOMPARE(prefs.snoozeMinutes(), 10);
    QCOMPARE(prefs.ringLimitMinutes(), 3); // the sound value beside it still reads
}

// A change the store refused stays in memory and unsaved; it is written by the next change, by a
// save point, and by the once-a-minute retry, and reported once while writes keep failing.
void PreferencesTest::failedWritesAreKeptAndRetried()
{
    writeRaw(QStringLiteral("SnoozeMinutes"), EasyRegistry::typeDword, 10.0);
    Preferences prefs(store());
    prefs.load();
    QSignalSpy problems(&prefs, &Preferences::problem);
    {
        // As on a full disk: the store's journal cannot be written.
        const test::FileSizeLimit limit(64);
        QVERIFY(limit.applied());
        prefs.setSnoozeMinutes(7);
        prefs.setRingLimitMinutes(3);
        // Both refused changes are kept in memory, and the object reports itself unsaved.
        QVERIFY(!prefs.isSaved());
        QVERIFY(!prefs.save());
        // Every tick of twice the retry period fails while the limit holds. Across the explicit
        // save and all these ticks, problem fires only once.
        for (int i = 0; i < Preferences::retryTicks * 2; ++i) {
            QVERIFY(!prefs.saveIfNeeded());
        }
    }
    QCOMPARE(problems.size(), 1);
    QCOMPARE(prefs.snoozeMinutes(), 7);

    // After the limit is lifted, a retry comes only on every retryTicks-th call. For example, with
    // retryTicks of N, calls 1 to N-1 return false and call N writes both changes.
    for (int i = 1; i < Preferences::retryTicks; ++i) {
        QVERIFY(!prefs.saveIfNeeded()); // not every second
    }
    QVERIFY(prefs.saveIfNeeded());
    QVERIFY(prefs.isSaved());
    Preferences next(store());
    next.load();
    QCOMPARE(next.snoozeMinutes(), 7);
    QCOMPARE(next.ringLimitMinutes(), 3);
    // A write that succeeds adds no further problem signal.
    QCOMPARE(problems.size(), 1);
}

void PreferencesTest::settersClampToTheirRange()
{
    // With no backend there is nothing to load or write. Only the setters' clamping is seen.
    Preferences prefs(nullptr); // in memory only
    prefs.setSnoozeMinutes(0);
    // Each setter clamps into range: 0 becomes 1, 500 becomes 60, and a ring limit of -3 becomes
    // 1.
    QCOMPARE(prefs.snoozeMinutes(), 1);
    prefs.setSnoozeMinutes(500);
    QCOMPARE(prefs.snoozeMinutes(), 60);
    prefs.setRingLimitMinutes(-3);
    QCOMPARE(prefs.ringLimitMinutes(), 1);
}

void PreferencesTest::lastRunRoundTrip()
{
    // The moment has a millisecond part and a named time zone. Both must survive the round trip.
    const QDateTime moment(QDate(2026, 3, 29), QTime(1, 59, 58, 250), QTimeZone("Europe/Berlin"));
    QVERIFY(LastRunRecord(store()).write(moment));
    const auto back = LastRunRecord(store()).read();
    QVERIFY(back);
    // QDateTime equality compares instants, so this passes although the record comes back in UTC,
    // as the next line requires.
    QCOMPARE(*back, moment);
    QCOMPARE(back->timeSpec(), Qt::UTC);
}

void PreferencesTest::lastRunMissingOrDamaged()
{
    // An empty store, a null backend, and a text value that is no date-time each give an empty
    // optional rather than a default.
    QVERIFY(!LastRunRecord(store()).read());
    QVERIFY(!LastRunRecord(nullptr).read());
    writeRaw(LastRunRecord::valueName, EasyRegistry::typeString, QStringLiteral("yesterday"));
    QVERIFY(!LastRunRecord(store()).read());
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
