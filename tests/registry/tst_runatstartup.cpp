/*
 * Tests the run-at-startup registration, which keeps two records in step: a value under the Run
 * key in the SQLite-backed registry store and a desktop autostart entry file in an autostart
 * folder. RunAtStartup enables and disables both records. RunAtStartupSwitch sits between
 * RunAtStartup and SettingsFile: at start it applies the first line of settings.ini (2 off, 3 on),
 * and on each toggle it writes the file through a callback. Every test works in a fresh temporary
 * folder holding the store, settings.ini and the autostart folder. Some tests run desktop tools on
 * the entry, or hold the store's lock through StoreLock to make writes fail.
 */
#include "platform/AutostartEntry.h"
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/RunAtStartup.h"
#include "registry/RunAtStartupSwitch.h"
#include "registry/SettingsFile.h"
#include "registry/SqliteRegistryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace zac;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // The "<absent>" marker lets comparisons tell a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Returns true only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Holds the store's write lock, as another program busy with the store would.
class StoreLock
{
public:
    explicit StoreLock(const QString &path)
    {
        // Opens its own connection. BEGIN EXCLUSIVE takes the write lock and holds it until the
        // destructor's ROLLBACK, so the code under test cannot write meanwhile. m_locked records
        // whether the lock was actually taken.
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        m_locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock()
    {
        // Rolling back ends the exclusive transaction and frees the lock before the handle closes.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    // Copying is removed so that exactly one object rolls back and closes the handle.
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool locked() const { return m_locked; }

private:
    sqlite3 *m_db = nullptr;
    bool m_locked = false;
};

} // namespace

class TestRunAtStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The locked-store tests replace this with a store built with an extra argument of 50, before
    // any registration uses it.
    std::shared_ptr<SqliteRegistryStore> m_store;

    QString storePath() const { return m_dir->filePath(QStringLiteral("registry.sqlite")); }
    QString autostartFolder() const { return m_dir->filePath(QStringLiteral("config/autostart")); }
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("settings.ini")); }

    static RunAtStartup::Program program(const QString &folder, const QString &exeName = QStringLiteral("AlarmClock"))
    {
        // The separator is added only when the folder lacks a trailing one, so a folder of "/"
        // yields "/AlarmClock".
        const QString exe = folder.endsWith(QLatin1Char('/')) ? folder + exeName : folder + QLatin1Char('/') + exeName;
        return {exe, QStringLiteral("Zorvane Alarm Clock"), QStringLiteral("/opt/zac/images/icon.png")};
    }

    RunAtStartup registration(const QString &folder = QStringLiteral("/opt/zac"))
    {
        return RunAtStartup(m_store, program(folder), autostartFolder());
    }

    // The Run key's values as (names, data), or nothing when it holds none.
    std::optional<RegistryListing> runValues()
    {
        EasyRegistry registry(m_store);
        // The listing holds the value names at index 0 and their data at index 1. It is empty when
        // the key holds no values.
        registry.cd(RunAtStartup::runKey);
        return registry.dirValue();
    }

    QString execLine(const RunAtStartup &run)
    {
        // Returns the text after the first "Exec=" line. A missing file reads as "<absent>" and
        // has no such line, so it gives an empty string.
        const QList<QByteArray> lines = bytesOf(run.entry().path()).split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Exec=")) {
                return QString::fromUtf8(line.mid(5));
            }
        }
        return {};
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_shared<SqliteRegistryStore>(storePath());
    }

    void runValueData_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exeName");
        QTest::addColumn<QString>("data");
        QTest::newRow("installed") << "/opt/zac"
                                   << "AlarmClock"
                                   << "/opt/zac/AlarmClock";
        QTest::newRow("the executable's own name") << "/home/u/build"
                                                   << "zac-dev"
                                                   << "/home/u/build/zac-dev";
        // The expected data has two slashes, although program() hands RunAtStartup the executable
        // path with only one.
        QTest::newRow("root folder keeps its separator") << "/"
                                                         << "AlarmClock"
                                                         << "//AlarmClock";
    }
    void runValueData()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exeName);
        QFETCH(QString, data);
        RunAtStartup run(m_store, program(folder, exeName), autostartFolder());
        QCOMPARE(run.runValueData(), data);
        QString error;
        // The value is compared after enable, to show that the stored data is exactly what
        // runValueData reports.
        QVERIFY2(run.enable(&error), qPrintable(error));
        EasyRegistry registry(m_store);
        registry.cd(RunAtStartup::runKey);
        qint32 type = -1;
        QCOMPARE(registry.valueOf(QStringLiteral("ZorvaneAlarmClock"), type).text, data);
        // The Run value is stored as a string, unlike the DWORD preferences.
        QCOMPARE(type, EasyRegistry::typeString);
    }

    void enableWritesTheEntryAndDisableRemovesIt()
    {
        RunAtStartup run = registration();
        QString error;
        QVERIFY2(run.enable(&error), qPrintable(error));
        // The entry takes its file name from the Run value's name and sits directly in the given
        // autostart folder.
        QCOMPARE(run.entry().path(), autostartFolder() + QStringLiteral("/ZorvaneAlarmClock.desktop"));
        QCOMPARE(bytesOf(run.entry().path()), QByteArray("[Desktop Entry]\n"
                                                         "Type=Application\n"
                                                         "Version=1.4\n"
                                                         "Name=Zorvane Alarm Clock\n"
                                                         "Comment=Starts the alarm clock in the notification area "
                                                         "when you log in\n"
                                                         "Exec=\"/opt/zac/AlarmClock\"\n"
                                                         "Icon=/opt/zac/images/icon.png\n"
                                                         "Terminal=false\n"
                                                         "X-GNOME-Autostart-enabled=true\n"));
        QVERIFY(run.isRegistered());
        // Only the program's own name is in the Run key after enabling.
        QCOMPARE((*runValues())[0], QStringList{"ZorvaneAlarmClock"});
        // The distribution's own check accepts the entry.
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), {run.entry().path()});
        // The validator must exit with code 0 and print nothing at all, so even a warning fails
        // the test. It gets up to 30 seconds.
        QVERIFY2(validate.waitForFinished(30000), qPrintable(validate.errorString()));
        const QByteArray verdict = validate.readAll();
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0 && verdict.isEmpty(),
                 verdict.constData());

        QVERIFY2(run.disable(&error), qPrintable(error));
        QVERIFY(!QFile::exists(run.entry().path()));
        QVERIFY(!run.isRegistered());
        // After disable, the Run key holds no values, so the listing comes back empty rather than
        // holding empty lists.
        QVERIFY(!runValues().has_value());
    }

    void disableWhenNeverRegistered()
    {
        RunAtStartup run = registration();
        QString error;
        // Disabling with nothing registered succeeds and creates neither the value nor the file.
        QVERIFY2(run.disable(&error), qPrintable(error));
        QVERIFY(!runValues().has_value());
        QVERIFY(!run.isRegistered());
    }

    void valueInOtherLetterCaseIsReplacedAndRemoved()
    {
        {
            EasyRegistry registry(m_store);
            registry.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE"));
            // The key is made in capitals under the local-machine root. runKey must reach it by a
            // match that ignores letter case.
            registry.makeKey(QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"));
            registry.cd(RunAtStartup::runKey);
            // The planted name differs from the program's only in letter case and points
            // elsewhere. Enable keeps that name and position but overwrites its data, and the
            // unrelated SomeoneElse value stays as it was.
            registry.setValueOf(QStringLiteral("ZorvaneAlarmCLock"), 0, QStringLiteral("C:\\Elsewhere\\Old.exe"));
            registry.setValueOf(QStringLiteral("SomeoneElse"), 0, QStringLiteral("/usr/bin/other"));
        }
        RunAtStartup run = registration();
        QString error;
        QVERIFY2(run.enable(&error), qPrintable(error));
        auto listing = runValues();
        QCOMPARE((*listing)[0], (QStringList{"ZorvaneAlarmCLock", "SomeoneElse"}));
        QCOMPARE((*listing)[1], (QStringList{"/opt/zac/AlarmClock", "/usr/bin/other"}));

        QVERIFY2(run.disable(&error), qPrintable(error));
        // Disable finds and removes the differently cased value, and only that one.
        QCOMPARE((*runValues())[0], QStringList{"SomeoneElse"});
    }

    void execQuotesAnAwkwardPath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // The strings are C++ literals, so each pair of source backslashes is one backslash in the
        // value. A quote is expected as two backslashes and a quote. A backslash becomes four.
        // Dollar and backtick get two backslashes each. A path holding a percent sign is wrapped
        // in env, with each percent doubled. A newline or tab becomes a backslash followed by n or
        // t. An apostrophe, semicolon or hash passes unchanged inside the double quotes.
        QTest::newRow("plain") << "/opt/zac/AlarmClock"
                               << "\"/opt/zac/AlarmClock\"";
        QTest::newRow("blanks") << "/home/u/My Apps/AlarmClock"
                                << "\"/home/u/My Apps/AlarmClock\"";
        QTest::newRow("double quote") << "/home/u/say \"hi\"/AlarmClock"
                                      << "\"/home/u/say \\\\\"hi\\\\\"/AlarmClock\"";
        QTest::newRow("dollar and backtick") << "/home/u/$HOME `id`/AlarmClock"
                                             << "\"/home/u/\\\\$HOME \\\\`id\\\\`/AlarmClock\"";
        QTest::newRow("backslash") << "/home/u/back\\slash/AlarmClock"
                                   << "\"/home/u/back\\\\\\\\slash/AlarmClock\"";
        QTest::newRow("percent") << "/home/u/100% sure/%f/AlarmClock"
                                 << "env \"/home/u/100%% sure/%%f/AlarmClock\"";
        QTest::newRow("single quote, semicolon, hash") << "/home/u/it's;#1/AlarmClock"
                                                       << "\"/home/u/it's;#1/AlarmClock\"";
        QTest::newRow("newline and tab") << "/home/u/a\nb\tc/AlarmClock"
                                         << "\"/home/u/a\\nb\\tc/AlarmClock\"";
    }
    void execQuotesAnAwkwardPath()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(AutostartEntry::execValue(program), exec);
    }

    // The desktop's own launcher starts exactly the program the entry names.
    void entryStartsTheProgramThroughTheDesktop()
    {
        // The folder name puts a quote, dollar, backtick, percent, apostrophe, space and backslash
        // into one path. Together they test every escape from the table above at once.
        const QString folder = m_dir->filePath(QStringLiteral("My \"Clock\" $HOME `x` 100% it's\\back"));
        QVERIFY(QDir().mkpath(folder));
        const QString exe = folder + QStringLiteral("/AlarmClock");
        // The script writes its own path and its argument count into the file named by ZAC_MARKER.
        // The launcher passes that variable on from the environment set below.
        QVERIFY(writeBytes(exe, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$#\" > \"$ZAC_MARKER\"\n"));
        QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        RunAtStartup run(m_store, {exe, QStringLiteral("Zorvane Alarm Clock"), QString()}, autostartFolder());
        QString error;
        QVERIFY2(run.enable(&error), qPrintable(error));

        const QString marker = m_dir->filePath(QStringLiteral("started.txt"));
        QProcess gio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZAC_MARKER"), marker);
        gio.setProcessEnvironment(env);
        gio.setProcessChannelMode(QProcess::ForwardedChannels);
        gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), run.entry().path()});
        // When gio cannot be started at all, the failure message names what is needed instead of a
        // bare timeout.
        QVERIFY2(gio.waitForStarted(), "gio (libglib2.0-bin) is needed to read desktop entries");
        QVERIFY(gio.waitForFinished(30000));
        QCOMPARE(gio.exitCode(), 0);
        // The launched program may outlive gio, so the marker is polled for up to ten seconds
        // until both lines are complete.
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(marker).endsWith('\n') && bytesOf(marker).count('\n') == 2, 10000);
        // The exact path with a count of 0 shows that no escape was lost and that no field code or
        // word splitting added an argument.
        QCOMPARE(QString::fromUtf8(bytesOf(marker)), exe + QStringLiteral("\n0\n"));
    }

    void autostartFolderFollowsXdgConfigHome()
    {
        // The variable is saved and restored so that later tests see the environment as before.
        // When it was unset to begin with, the qunsetenv below leaves it unset.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/somewhere/config");
        QCOMPARE(AutostartEntry::defaultFolder(), QStringLiteral("/somewhere/config/autostart"));
        // A relative value is not used, and the folder falls back to .config under the home
        // folder, as when the variable is unset.
        qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored
        QCOMPARE(AutostartEntry::defaultFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(AutostartEntry::defaultFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
        if (!saved.isNull()) {
            qputenv("XDG_CONFIG_HOME", saved);
        }
    }

    void startApplies_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("toggle");
        // The first line is the startup toggle and the second is another setting left untouched.
        // "5" counts as on and is reported as 3, and "2.0" counts as off and is reported as 2.
        QTest::newRow("2: off") << QByteArray("2\r\n0\r\n") << 2;
        QTest::newRow("3: on") << QByteArray("3\r\n1\r\n") << 3;
        QTest::newRow("5 counts as on") << QByteArray("5\r\n0\r\n") << 3;
        QTest::newRow("2.0 counts as off") << QByteArray("2.0\r\n0\r\n") << 2;
    }
    void startApplies()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, toggle);
        QVERIFY(writeBytes(settingsPath(), settings));
        SettingsFile file(settingsPath());
        file.read();
        RunAtStartup run = registration();
        // Registered beforehand the other way round, so that the start has to change it.
        QString error;
        // Registering the opposite way first means applySetting must actually enable or disable.
        QVERIFY(toggle == 3 ? run.disable(&error) : run.enable(&error));

        bool written = false;
        // The callback only records whether it was called. Applying the setting at start must
        // never call it.
        RunAtStartupSwitch runSwitch(run, file, [&] { return written = true; });
        QSignalSpy checked(&runSwitch, &RunAtStartupSwitch::checkedChanged);
        runSwitch.applySetting();
        QCOMPARE(runSwitch.startupToggle(), toggle);
        QCOMPARE(runSwitch.isChecked(), toggle == 3);
        // Exactly one checkedChanged carries the applied state.
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), toggle == 3);
        QCOMPARE(run.isRegistered(), toggle == 3);
        QCOMPARE(runValues().has_value(), toggle == 3);
        QVERIFY(!written); // the start changes nothing in settings.ini
        QCOMPARE(bytesOf(settingsPath()), settings);
    }

    void twoClicksRestoreEverything_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("from off") << QByteArray("2\r\n0\r\n");
        // The second line differs between the rows. It must survive both toggles byte for byte.
        QTest::newRow("from on") << QByteArray("3\r\n2\r\n");
    }
    void twoClicksRestoreEverything()
    {
        QFETCH(QByteArray, settings);
        QVERIFY(writeBytes(settingsPath(), settings));
        SettingsFile file(settingsPath());
        file.read();
        RunAtStartup run = registration();
        // Here the callback really writes settings.ini, so each toggle persists its new first
        // line.
        RunAtStartupSwitch runSwitch(run, file, [&] { return file.write(); });
        runSwitch.applySetting();
        const bool wasOn = runSwitch.isChecked();
        const int toggle = runSwitch.startupToggle();
        const auto values = runValues();
        const QByteArray entry = bytesOf(run.entry().path());

        // The first click flips the registration, the Run key and the first line of the file
        // together.
        runSwitch.toggle();
        QCOMPARE(runSwitch.isChecked(), !wasOn);
        QCOMPARE(runSwitch.startupToggle(), wasOn ? 2 : 3);
        QCOMPARE(run.isRegistered(), !wasOn);
        QCOMPARE(runValues().has_value(), !wasOn);
        QCOMPARE(bytesOf(settingsPath()).left(3), wasOn ? QByteArray("2\r\n") : QByteArray("3\r\n"));

        // The second click must restore the Run values, the entry file's bytes and the whole
        // settings file exactly as they were.
        runSwitch.toggle();
        QCOMPARE(runSwitch.isChecked(), wasOn);
        QCOMPARE(runSwitch.startupToggle(), toggle);
        QCOMPARE(runValues(), values);
        QCOMPARE(bytesOf(run.entry().path()), entry);
        QCOMPARE(bytesOf(settingsPath()), settings);
    }

    // A folder that cannot be written to: the autostart folder's parent is a plain file, which
    // stops every user alike (a read-only folder would not stop root).
    void unwritableAutostartFolderIsReportedAndStaysOff()
    {
        // A plain file named config stands where the autostart folder's parent should be, so the
        // entry file can never be created.
        QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("config")), "not a folder"));
        QVERIFY(writeBytes(settingsPath(), "2\r\n0\r\n"));
        SettingsFile file(settingsPath());
        file.read();
        RunAtStartup run = registration();
        RunAtStartupSwitch runSwitch(run, file, [&] { return file.write(); });
        QSignalSpy failed(&runSwitch, &RunAtStartupSwitch::failed);
        runSwitch.applySetting();
        QCOMPARE(failed.size(), 0); // nothing to remove: switching off succeeds

        // Switching on writes the Run value but fails on the entry. The test expects one failed
        // signal naming the autostart entry, the Run value removed again, the switch still off,
        // and settings.ini unchanged.
        runSwitch.toggle();
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.at(0).at(0).toString().contains(QStringLiteral("autostart entry")),
                 qPrintable(failed.at(0).at(0).toString()));
        QVERIFY(!runSwitch.isChecked());
        QCOMPARE(runSwitch.startupToggle(), 2);
        QVERIFY(!runValues().has_value()); // the Run value was taken back
        QCOMPARE(bytesOf(settingsPath()), QByteArray("2\r\n0\r\n"));

        // The next click tries to switch on again rather than off.
        runSwitch.toggle();
        // A second failure shows the click tried to switch on again. A switch left believing
        // itself on would have disabled, which succeeds.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(runSwitch.startupToggle(), 2);
    }

    void lockedStoreIsReportedAndTheMarkShowsWhatHolds()
    {
        QVERIFY(writeBytes(settingsPath(), "3\r\n0\r\n"));
        SettingsFile file(settingsPath());
        file.read();
        // The store is rebuilt before registration so that the switch and the lock work on the
        // same file through the new backend.
        m_store = std::make_shared<SqliteRegistryStore>(storePath(), 50);
        RunAtStartup run = registration();
        RunAtStartupSwitch runSwitch(run, file, [&] { return file.write(); });
        runSwitch.applySetting();
        QVERIFY(runSwitch.isChecked());

        QSignalSpy failed(&runSwitch, &RunAtStartupSwitch::failed);
        QSignalSpy checked(&runSwitch, &RunAtStartupSwitch::checkedChanged);
        {
            // The lock lasts only for this block. The toggle after the block finds the store free
            // again.
            StoreLock lock(storePath());
            QVERIFY(lock.locked());
            runSwitch.toggle(); // off fails: the program still starts at log-in
            QCOMPARE(failed.size(), 1);
            QVERIFY2(failed.at(0).at(0).toString().contains(QStringLiteral("Cannot Write Key.")),
                     qPrintable(failed.at(0).at(0).toString()));
            QVERIFY(runSwitch.isChecked());
            // The switch emits checkedChanged again after the failure, so a menu that already
            // showed its own toggle is put back to checked.
            QCOMPARE(checked.last().at(0).toBool(), true); // the menu's own toggling is undone
            QCOMPARE(runSwitch.startupToggle(), 3);
            QVERIFY(run.isRegistered());
            QCOMPARE(bytesOf(settingsPath()), QByteArray("3\r\n0\r\n"));
        }
        // With the lock gone, the same click succeeds, unregisters, and writes 2 to the first
        // line.
        runSwitch.toggle();
        QCOMPARE(failed.size(), 1);
        QVERIFY(!runSwitch.isChecked());
        QVERIFY(!run.isRegistered());
        QCOMPARE(bytesOf(settingsPath()), QByteArray("2\r\n0\r\n"));
    }

    void lockedStoreAtStartLeavesTheMarkAsItIs()
    {
        QVERIFY(writeBytes(settingsPath(), "3\r\n0\r\n"));
        SettingsFile file(settingsPath());
        file.read();
        m_store = std::make_shared<SqliteRegistryStore>(storePath(), 50);
        RunAtStartup run = registration();
        QString error;
        // Disabling first creates the store file, so StoreLock has a database to lock while
        // nothing is registered yet.
        QVERIFY(run.disable(&error)); // creates the store, registered nowhere
        RunAtStartupSwitch runSwitch(run, file, {});
        QSignalSpy failed(&runSwitch, &RunAtStartupSwitch::failed);
        StoreLock lock(storePath());
        QVERIFY(lock.locked());
        // Applying "on" fails under the lock. The switch shows off with toggle 2, yet the file's
        // setting stays "3", so the next start tries again.
        runSwitch.applySetting();
        QCOMPARE(failed.size(), 1);
        QVERIFY(!runSwitch.isChecked());
        QCOMPARE(runSwitch.startupToggle(), 2);
        QCOMPARE(file.startupSetting(), QStringLiteral("3")); // the user's choice is kept for the next start
    }

    void movedProgramIsRegisteredAtItsNewPlaceOnTheNextStart()
    {
        QVERIFY(writeBytes(settingsPath(), "3\r\n0\r\n"));
        SettingsFile file(settingsPath());
        file.read();
        {
            // The first registration is made in its own block at the old folder, before the
            // program is treated as moved.
            RunAtStartup old = registration(QStringLiteral("/old/place"));
            RunAtStartupSwitch runSwitch(old, file, {});
            runSwitch.applySetting();
            QCOMPARE(execLine(old), QStringLiteral("\"/old/place/AlarmClock\""));
        }
        RunAtStartup moved = registration(QStringLiteral("/new/place"));
        RunAtStartupSwitch runSwitch(moved, file, {});
        runSwitch.applySetting();
        // A single data entry holding the new path shows that the old Run value was replaced
        // rather than joined by a second one.
        QCOMPARE((*runValues())[1], QStringList{"/new/place/AlarmClock"});
        QCOMPARE(execLine(moved), QStringLiteral("\"/new/place/AlarmClock\""));
    }
};

QTEST_GUILESS_MAIN(TestRunAtStartup)
#include "tst_runatstartup.moc"
