#include "registry/EasyRegistry.h"
#include "registry/LastRunRecord.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace zac;

// The preferences and the last-run record in a real store file, read back by a fresh object as
// the next start of the program would.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshStoreGivesTheDefaults();
    void changesAreKeptForTheNextStart();
    void valuesOutOfRangeReadAsDefaults_data();
    void valuesOutOfRangeReadAsDefaults();
    void settersClampToTheirRange();
    void lastRunRoundTrip();
    void lastRunMissingOrDamaged();

private:
    std::shared_ptr<RegistryBackend> store() const
    {
        return std::make_shared<SqliteRegistryStore>(m_dir->filePath(QStringLiteral("registry.sqlite")));
    }
    void writeRaw(const QString &name, qint32 type, const QVariant &value) const
    {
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
        QCOMPARE(changed.size(), 6);
        QCOMPARE(problems.size(), 0);
    }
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
    registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\ZORVANE\\ALARM CLOCK"));
    qint32 type = -1;
    QCOMPARE(registry.valueOf(QStringLiteral("snoozeminutes"), type).number, 7.0);
    QCOMPARE(type, EasyRegistry::typeDword);
}

void PreferencesTest::valuesOutOfRangeReadAsDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("snooze 0") << "SnoozeMinutes" << EasyRegistry::typeDword << QVariant(0.0);
    QTest::newRow("snooze 61") << "SnoozeMinutes" << EasyRegistry::typeDword << QVariant(61.0);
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

void PreferencesTest::settersClampToTheirRange()
{
    Preferences prefs(nullptr); // in memory only
    prefs.setSnoozeMinutes(0);
    QCOMPARE(prefs.snoozeMinutes(), 1);
    prefs.setSnoozeMinutes(500);
    QCOMPARE(prefs.snoozeMinutes(), 60);
    prefs.setRingLimitMinutes(-3);
    QCOMPARE(prefs.ringLimitMinutes(), 1);
}

void PreferencesTest::lastRunRoundTrip()
{
    const QDateTime moment(QDate(2026, 3, 29), QTime(1, 59, 58, 250), QTimeZone("Europe/Berlin"));
    QVERIFY(LastRunRecord(store()).write(moment));
    const auto back = LastRunRecord(store()).read();
    QVERIFY(back);
    QCOMPARE(*back, moment);
    QCOMPARE(back->timeSpec(), Qt::UTC);
}

void PreferencesTest::lastRunMissingOrDamaged()
{
    QVERIFY(!LastRunRecord(store()).read());
    QVERIFY(!LastRunRecord(nullptr).read());
    writeRaw(LastRunRecord::valueName, EasyRegistry::typeString, QStringLiteral("yesterday"));
    QVERIFY(!LastRunRecord(store()).read());
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
