// The alarms in the registry store (a real SQLite file): read back as written, a first start with
// none, damaged entries left out with a report and left in the store, and each change all or
// nothing.

#include "alarm/AlarmList.h"
#include "alarm/AlarmStore.h"
#include "registry/EasyRegistry.h"
#include "registry/SqliteRegistryStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

// The real store, failing the nth setValue from now on (0: never), as a full disk would.
class FailingStore final : public RegistryBackend
{
public:
    // Wraps the given backend and hands every call straight on to it, except that setValue can be
    // made to refuse one write.
    explicit FailingStore(std::shared_ptr<RegistryBackend> store) : m_store(std::move(store)) {}
    // Counts from the next setValue: failSetValue(3) lets two writes through and refuses the
    // third; 0 refuses none.
    void failSetValue(int nth) { m_failAt = nth; }

    long openKey(RegistryKey parent, const QString &sub, quint32 access, RegistryKey *key) override
    {
        return m_store->openKey(parent, sub, access, key);
    }
    long closeKey(RegistryKey key) override { return m_store->closeKey(key); }
    long subKeys(RegistryKey key, QStringList *names) override { return m_store->subKeys(key, names); }
    long values(RegistryKey key, QList<RegistryValueEntry> *entries) override { return m_store->values(key, entries); }
    long queryValue(RegistryKey key, const QString &name, quint32 *type, QByteArray *data) override
    {
        return m_store->queryValue(key, name, type, data);
    }
    long setValue(RegistryKey key, const QString &name, quint32 type, const QByteArray &data) override
    {
        // Traced for 3: the first call lowers the count to 2 and writes, the second to 1 and
        // writes, the third to 0 and returns cannotWrite without reaching the store. The count
        // then stays at 0, so later writes pass until failSetValue is called again.
        if (m_failAt > 0 && --m_failAt == 0) {
            return RegistryResult::cannotWrite;
        }
        return m_store->setValue(key, name, type, data);
    }
    long createKey(RegistryKey parent, const QString &sub, RegistryKey *key) override
    {
        return m_store->createKey(parent, sub, key);
    }
    long deleteKey(RegistryKey parent, const QString &name) override { return m_store->deleteKey(parent, name); }
    long deleteValue(RegistryKey key, const QString &name) override { return m_store->deleteValue(key, name); }
    // Grouping calls are passed through too, so the wrapped store sees the same begin and end of a
    // change as it would unwrapped.
    long beginChanges() override { return m_store->beginChanges(); }
    long endChanges(bool commit) override { return m_store->endChanges(commit); }

private:
    // Shared with the test's own SqliteRegistryStore, so what gets through is written to the same
    // file that readBack opens.
    std::shared_ptr<RegistryBackend> m_store;
    int m_failAt = 0;
};

// Sets only the time, frequency and message; the action, files, web address and on switch keep
// their values.
void fill(AlarmSettings &alarm, const QTime &time, const QString &frequency, const QString &message)
{
    alarm.setAlarmTime(AlarmTime(time));
    alarm.setFrequency(frequency);
    alarm.setAlarmMessage(message);
}

// Joins the fields with '|' so that two alarms compare as one text and a failed comparison prints
// every field.
QString described(const AlarmSettings &alarm)
{
    return QStringList{
        alarm.alarmTime().text(),     alarm.frequency(),  alarm.alarmMessage(), QString::number(int(alarm.action())),
        alarm.actionText(),           alarm.actionFile(), alarm.soundFile(),    alarm.webAddress(),
        alarm.active() ? "on" : "off"}
        .join(QLatin1Char('|'));
}

// One "id:fields" entry per alarm in list order, so a comparison also checks ids and their order.
QStringList describedList(const AlarmList &list)
{
    QStringList all;
    for (int i = 0; i < list.count(); ++i) {
        all << QString::number(list.idAt(i)) + ':' + described(list.at(i));
    }
    return all;
}

} // namespace

class AlarmStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Made afresh by init for each test, in that test's own temporary directory.
    std::shared_ptr<SqliteRegistryStore> m_store;

    // A list as the next start reads it.
    std::unique_ptr<AlarmList> readBack(QStringList *problems = nullptr)
    {
        auto list = std::make_unique<AlarmList>();
        // A second store object opened on the same file path, so the list holds only what was
        // written to the file, as a new start would see it.
        AlarmStore store(std::make_shared<SqliteRegistryStore>(m_store->path()), *list);
        // The spy must exist before load, because the problems are signalled while loading.
        QSignalSpy problem(&store, &AlarmStore::problem);
        store.load();
        if (problems) {
            for (const auto &args : problem) {
                *problems << args.at(0).toString();
            }
        }
        return list;
    }

private slots:
    void init()
    {
        // Runs before each test: a new empty directory, so no test reads another's alarms.
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(m_dir->path()));
    }
    void cleanup()
    {
        // The store is dropped before the directory that holds its file is removed.
        m_store.reset();
        m_dir.reset();
    }

    void firstStartHasOneNewAlarm()
    {
        QStringList problems;
        const auto list = readBack(&problems);
        QCOMPARE(list->count(), 1);
        QVERIFY(!list->first().alarmTime().isSet());
        QVERIFY(list->checkOn());
        QVERIFY(problems.isEmpty());
    }

    void readBackAsWritten()
    {
        AlarmList list;
        AlarmStore store(m_store, list);
        fill(list.first(), QTime(7, 30), "Weekdays", "Get up, \"now\"\nplease");
        list.first().setAction(AlarmAction::Media);
        list.first().setActionText("Play Mp3, Midi, Wav");
        list.first().setSoundFile("/music/wake up.mp3");
        const quint32 second = list.add();
        fill(*list.find(second), QTime(22, 0, 15), "my own text", QString());
        list.find(second)->setActive(false);
        list.find(second)->setAction(AlarmAction::Browser);
        list.find(second)->setWebAddress("https://example.org/?a=1,b");
        // Saved with nothing set, so an unset alarm must survive the round trip as well.
        const quint32 third = list.add(); // never set
        QVERIFY(store.save(list.idAt(0)));
        QVERIFY(store.save(second));
        QVERIFY(store.save(third));
        list.setCheckOn(false);
        // The check switch is saved by its own call, apart from the alarms.
        QVERIFY(store.saveCheck());

        const auto back = readBack();
        QCOMPARE(describedList(*back), describedList(list));
        QVERIFY(!back->checkOn());
        // The first alarm's enabled state is not stored separately; it follows the check switch
        // that was read back.
        QVERIFY(!back->first().alarmEnabled());
        QCOMPARE(back->first().displayedMessage(), list.first().alarmMessage());
        QCOMPARE(back->first().pickedTime(), QTime(7, 30));
        // Ids 1 to 3 were read back, so the next new id continues from 4.
        QCOMPARE(back->add(), 4u);
    }

    void forgottenAlarmsStayGone()
    {
        AlarmList list;
        AlarmStore store(m_store, list);
        const quint32 second = list.add();
        fill(list.first(), QTime(7, 0), "Once", "one");
        fill(*list.find(second), QTime(8, 0), "Once", "two");
        QVERIFY(store.saveAll());
        const quint32 first = list.idAt(0);
        QVERIFY(list.remove(first));
        QVERIFY(store.forget(first));
        // Forgetting an id that was never stored still reports success.
        QVERIFY(store.forget(99)); // nothing to forget is no failure
        const auto back = readBack();
        QCOMPARE(back->count(), 1);
        QCOMPARE(back->idAt(0), second);
        QCOMPARE(back->first().alarmMessage(), QStringLiteral("two"));
    }

    // A damaged entry is left out and reported, stays in the store, and its id stays taken.
    void damagedEntriesAreLeftOutAndKept()
    {
        AlarmList list;
        AlarmStore store(m_store, list);
        fill(list.first(), QTime(7, 0), "Once", "good");
        QVERIFY(store.save(list.idAt(0)));
        EasyRegistry registry(m_store);
        registry.cd("\\HKEY_CURRENT_USER\\" + AlarmStore::keyPath);
        // Three keys beside the good alarm "1": two with numeric names and one whose name is not a
        // number.
        registry.makeKey("5");
        registry.makeKey("notanumber");
        registry.makeKey("6");
        const QString alarmsKey = "\\HKEY_CURRENT_USER\\" + AlarmStore::keyPath;
        registry.cd(alarmsKey + "\\5");
        // Hour 25 cannot be a clock time, so entry 5 is damaged by its Time.
        registry.setValueOf("Time", EasyRegistry::typeString, QString("25:99:00 XM"));
        registry.setValueOf("Frequency", EasyRegistry::typeString, QString("Once"));
        registry.setValueOf("Action", EasyRegistry::typeDword, 1.0);
        registry.setValueOf("On", EasyRegistry::typeDword, 1.0);
        registry.cd(alarmsKey + "\\6");
        registry.setValueOf("Time", EasyRegistry::typeString, QString("6:00:00 AM"));
        registry.setValueOf("Frequency", EasyRegistry::typeString, QString("Once"));
        // Entry 6 has a readable time; its Action value is what the load must reject.
        registry.setValueOf("Action", EasyRegistry::typeDword, 9.0);
        registry.setValueOf("On", EasyRegistry::typeDword, 1.0);

        QStringList problems;
        auto back = readBack(&problems);
        QCOMPARE(back->count(), 1);
        QCOMPARE(back->first().alarmMessage(), QStringLiteral("good"));
        // All three damaged keys are named together in a single problem report.
        QCOMPARE(problems.size(), 1);
        for (const char *name : {"5 (", "6 (", "notanumber"}) {
            QVERIFY2(problems.first().contains(QLatin1String(name)), qPrintable(problems.first()));
        }
        // Ids 5 and 6 stay taken although their entries were left out, so the next id is 7.
        QCOMPARE(back->add(), 7u);
        // Read again: still there, still left out.
        problems.clear();
        back = readBack(&problems);
        QCOMPARE(problems.size(), 1);
        registry.cd("\\HKEY_CURRENT_USER\\" + AlarmStore::keyPath);
        // The good key and all three damaged keys are still in the store after two loads.
        QCOMPARE(registry.dirKey().value_or(QStringList()).size(), 4);
    }

    // A change the store refuses half way leaves the list as it was, whole, and is reported once.
    void aChangeIsAllOrNothing()
    {
        // Every write goes through the wrapper to the real file that readBack later reads.
        auto failing = std::make_shared<FailingStore>(m_store);
        AlarmList list;
        AlarmStore store(failing, list);
        QSignalSpy problem(&store, &AlarmStore::problem);
        fill(list.first(), QTime(7, 0), "Once", "old");
        const quint32 second = list.add();
        fill(*list.find(second), QTime(8, 0), "Every Hour", "old too");
        QVERIFY(store.saveAll());
        const QStringList saved = describedList(list);

        fill(list.first(), QTime(9, 0), "Weekends", "new");
        fill(*list.find(second), QTime(10, 0), "Once", "new too");
        // The 14th write from here falls part way through saving both alarms.
        failing->failSetValue(14);
        QVERIFY(!store.saveAll());
        failing->failSetValue(3);
        QVERIFY(!store.save(second));
        // Both changes above were refused, yet only one problem signal is expected.
        QCOMPARE(problem.size(), 1);
        // The file still holds the list as it was before either refused change, not a mix of old
        // and new values.
        QCOMPARE(describedList(*readBack()), saved);

        // With failing off, the same in-memory values, which kept the new texts, save whole and
        // read back unchanged.
        failing->failSetValue(0);
        QVERIFY(store.saveAll());
        QCOMPARE(describedList(*readBack()), describedList(list));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(AlarmStoreTest)
#include "tst_alarmstore.moc"
