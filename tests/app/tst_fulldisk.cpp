// The config folder on a small disk that fills up, and made read-only: every save that cannot be
// made is reported once, the data stays in memory and the old file stays as it was, and the
// data is saved once the folder takes writes again, at the latest at Exit. What still cannot be
// saved at Exit is named in a question (try again, or quit without it); at the end of the
// desktop's session, where nobody answers, it is logged.
//
// The folder is a real tmpfs (and a read-only bind mount over it) in a mount namespace of this
// test process alone, entered in main() before Qt starts any thread. Root could write through
// mode bits, so a read-only mount is the one way to refuse writes to every user.
#include "app/Application.h"
#include "app/ExitSaves.h"
#include "app/MainWindow.h"
#include "app/UnsavedWindow.h"
#include "common/TimeText.h"
#include "options/OptionsWindow.h"
#include "registry/EasyRegistry.h"
#include "registry/Preferences.h"
#include "registry/RunAtStartup.h"
#include "registry/SettingsFile.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

// Why this process could not get mounts of its own; empty when it could.
QString mountNamespaceError;

bool writeText(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Mounts that only this process sees: as root a mount namespace; otherwise a user namespace
// (where this user is root) with one. Must run before any thread starts.
QString enterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return QStringLiteral("no mount namespace of its own: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
            !writeText("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
            return QStringLiteral("cannot map this user into its own user namespace");
        }
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return QStringLiteral("cannot make the mounts private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A folder on a tmpfs of a few pages, which can be filled up and made read-only.
class SmallDisk
{
public:
    SmallDisk(const QString &path, int kib) : m_path(path)
    {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0700";
        m_mounted = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        setReadOnly(false);
        if (m_mounted) {
            ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Writes a filler file until the disk takes no more. True when the disk is full.
    bool fill()
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The last partial page too.
        while (filler.write("x", 1) == 1) {
        }
        filler.close();
        QFile probe(m_path + QStringLiteral("/probe"));
        const bool full = !probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || probe.write("y", 1) != 1;
        probe.close();
        probe.remove();
        return full;
    }
    void makeRoom() { QFile::remove(fillerPath()); }

    // A read-only bind mount over the folder, or none.
    bool setReadOnly(bool readOnly)
    {
        const QByteArray path = m_path.toLocal8Bit();
        if (readOnly == m_readOnly) {
            return true;
        }
        if (readOnly) {
            if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
                return false;
            }
            if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                ::umount2(path.constData(), MNT_DETACH);
                return false;
            }
        } else if (::umount2(path.constData(), MNT_DETACH) != 0) {
            return false;
        }
        m_readOnly = readOnly;
        return true;
    }

private:
    QString fillerPath() const { return m_path + QStringLiteral("/filler"); }

    QString m_path;
    bool m_mounted = false;
    bool m_readOnly = false;
};

QString integrityOf(const QString &path)
{
    sqlite3 *db = nullptr;
    QString said = QStringLiteral("<cannot open>");
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            said = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        } else {
            said = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return said;
}

const QDate today(2026, 12, 14);

// The program made of fakes over a config folder on a small disk, with two reminders: one that
// rings five seconds after the start, one at Christmas.
struct Rig
{
    Rig() : clock(today, QTime(7, 0, 0)), ticker(clock)
    {
        disk = std::make_unique<SmallDisk>(config.path(), 256);
        if (!disk->isMounted()) {
            return;
        }
        writeBytes(settingsPath(), "2\r\n0\r\n");
        reminders = {
            Reminder{timeText(QTime(7, 0, 5)), ReminderDates::dateText(today), QStringLiteral("Tea")},
            Reminder{timeText(QTime(9, 0)), ReminderDates::dateText(QDate(2026, 12, 25)), QStringLiteral("Presents")}};
        writeBytes(reminderPath(), ReminderFile::format(reminders).toUtf8());
        fakes = std::make_unique<FakePlatform>();
        entry = fakes->platform.autostartFolder + QStringLiteral("/ZorvaneAlarmClock.desktop");
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        // The tray menu's Run at Startup item, as the tray builds it.
        item.setCheckable(true);
        item.setEnabled(false);
        app->connectRunAtStartupItem(&item);
        app->load();
        // The run-at-log-in record, written just after the main window is up, makes the store.
        QTest::qWait(50);
    }
    static QWidget *findVisible(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == QLatin1String(name)) {
                return w;
            }
        }
        return nullptr;
    }
    // The snooze minutes as the next start would read them from the store.
    int storedSnoozeMinutes() const
    {
        Preferences next(std::make_shared<SqliteRegistryStore>(storePath()));
        next.load();
        return next.snoozeMinutes();
    }

    QString settingsPath() const { return config.filePath(QStringLiteral("settings.ini")); }
    QString reminderPath() const { return config.filePath(QStringLiteral("rmd.ini")); }
    QString storePath() const { return config.filePath(QStringLiteral("registry.sqlite")); }

    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
        QCoreApplication::processEvents();
    }

    // The reports shown since the last call; each is confirmed, as a user would.
    QStringList takeReports()
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                texts << box->text();
                box->close();
            }
        }
        QCoreApplication::processEvents();
        return texts;
    }

    ExitSaves *exitSaves() const { return app->findChild<ExitSaves *>(); }

    // Exit from the File drop-down, with the program's own event loop running as it would. Each
    // time the program asks what to do with changes it could not save, `answer` is called with
    // the question and how often it was asked (it may make room and press a button).
    bool exitProgram(const std::function<void(UnsavedWindow *, int)> &answer = {})
    {
        QTimer watch;
        bool shown = false;
        int asked = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            UnsavedWindow *question = exitSaves()->question();
            const bool visible = question && question->isVisible();
            if (visible && !shown && answer) {
                answer(question, ++asked);
            }
            // After the answer: a button hides the question, which may come again.
            shown = exitSaves()->question() && exitSaves()->question()->isVisible();
        });
        watch.start(20);
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        QTimer::singleShot(0, app.get(), [] { topLevel<MainWindow>("Form1")->exitProgram(); });
        QCoreApplication::exec();
        return !stuck;
    }

    // Run at log-in as it really stands: the item's mark, the autostart entry and the store's
    // record all say the same. (A second reader of the store can't open it on a read-only
    // mount, where its shared-memory file can't be written: there only the entry is compared.)
    void expectRunAtStartupConsistent(bool readStore = true) const
    {
        const bool checked = item.isChecked();
        QCOMPARE(QFile::exists(entry), checked);
        if (!readStore) {
            return;
        }
        EasyRegistry registry(std::make_shared<SqliteRegistryStore>(storePath()));
        bool recorded = false;
        try {
            registry.cd(RunAtStartup::runKey);
            recorded = registry.dirValue().has_value();
        } catch (const std::exception &) {
        }
        QCOMPARE(recorded, checked);
    }

    QTemporaryDir config;
    std::unique_ptr<SmallDisk> disk;
    QList<Reminder> reminders;
    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    QAction item;
    std::unique_ptr<Application> app;
    QString entry;
};

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(mountNamespaceError.isEmpty(), qPrintable(mountNamespaceError)); }

    void savesWaitForRoom_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("disk full") << false;
        QTest::newRow("folder read-only") << true;
    }
    void savesWaitForRoom()
    {
        QFETCH(bool, readOnly);
        Rig rig;
        QVERIFY2(rig.disk->isMounted(), "cannot mount a tmpfs over the config folder");
        QCOMPARE(rig.takeReports(), QStringList());
        const QByteArray settingsBefore = bytesOf(rig.settingsPath());
        const QByteArray remindersBefore = bytesOf(rig.reminderPath());
        QCOMPARE(settingsBefore, QByteArray("2\r\n0\r\n"));

        if (readOnly) {
            QVERIFY(rig.disk->setReadOnly(true));
            QVERIFY(!writeBytes(rig.settingsPath() + QStringLiteral(".probe"), "x"));
        } else {
            QVERIFY(rig.disk->fill());
        }

        // Two skin choices, a reminder that rings and two preferences: each kind of save is reported
        // once, however often it is tried, and leaves its file as it was.
        rig.app->selectSkin(QStringLiteral("1"));
        rig.tick(1);
        rig.app->selectSkin(QStringLiteral("2"));
        rig.app->preferences().setSnoozeMinutes(7);
        rig.tick(10);
        rig.app->preferences().setRingLimitMinutes(3);
        const QStringList reports = rig.takeReports();
        QCOMPARE(reports.filter(QStringLiteral("settings")).size(), 1);
        QCOMPARE(reports.filter(QStringLiteral("reminders")).size(), 1);
        // The store, open since start-up, still writes through a read-only bind mount: nothing of
        // the preferences is lost there. On the full disk their save fails like the others.
        QCOMPARE(reports.filter(QStringLiteral("preferences")).size(), readOnly ? 0 : 1);
        QCOMPARE(reports.size(), readOnly ? 2 : 3);
        rig.tick(70); // the once-a-minute retries fail too, without a word
        QCOMPARE(rig.takeReports(), QStringList());
        QCOMPARE(bytesOf(rig.settingsPath()), settingsBefore);
        QCOMPARE(bytesOf(rig.reminderPath()), remindersBefore);

        // Run at log-in can't be switched either; what holds is shown, and nothing is half done.
        rig.item.trigger();
        rig.expectRunAtStartupConsistent(!readOnly);
        rig.takeReports();

        // Room again: the next save points and Exit save what the program kept in memory.
        if (readOnly) {
            QVERIFY(rig.disk->setReadOnly(false));
        } else {
            rig.disk->makeRoom();
        }
        QVERIFY(rig.exitProgram());
        SettingsFile settings(rig.settingsPath());
        QVERIFY(settings.read());
        QCOMPARE(settings.skinSetting(), QStringLiteral("2"));
        QCOMPARE(ReminderFile::parse(QString::fromUtf8(bytesOf(rig.reminderPath()))), rig.reminders.mid(1));
        QCOMPARE(integrityOf(rig.storePath()), QStringLiteral("ok"));
        QCOMPARE(rig.storedSnoozeMinutes(), 7);
        Preferences next(std::make_shared<SqliteRegistryStore>(rig.storePath()));
        next.load();
        QCOMPARE(next.ringLimitMinutes(), 3);
        rig.expectRunAtStartupConsistent();
        QCOMPARE(rig.takeReports(), QStringList());
    }

    // Changes that still cannot be saved at Exit are named in a question: Try Again saves them once
    // there is room (and asks again while there is none), Quit ends the program without them,
    // leaving the old files whole. The question wears the program's look, not a plain box.
    void exitAsksWhileSavesFail_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("quit");
        QTest::newRow("disk full, quit without them") << false << true;
        QTest::newRow("disk full, room made, try again") << false << false;
        QTest::newRow("folder read-only, made writable, try again") << true << false;
    }
    void exitAsksWhileSavesFail()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, quit);
        Rig rig;
        QVERIFY2(rig.disk->isMounted(), "cannot mount a tmpfs over the config folder");
        const QByteArray remindersBefore = bytesOf(rig.reminderPath());
        if (readOnly) {
            QVERIFY(rig.disk->setReadOnly(true));
        } else {
            QVERIFY(rig.disk->fill());
        }
        rig.app->selectSkin(QStringLiteral("2"));
        rig.app->preferences().setSnoozeMinutes(7);
        rig.tick(10); // Tea rings and leaves the list
        QVERIFY(!rig.takeReports().isEmpty());

        QStringList texts;
        const bool ended = rig.exitProgram([&](UnsavedWindow *question, int asked) {
            texts << question->text();
            QCOMPARE(question->objectName(), QStringLiteral("frmUnsaved"));
            QVERIFY(question->findChild<QWidget *>(QStringLiteral("ImgQuit"))->isVisible());
            // The saves' own reports wait: the question says it all.
            QCOMPARE(rig.takeReports(), QStringList());
            if (quit) {
                QTest::mouseClick(question->findChild<QWidget *>(QStringLiteral("ImgQuit")), Qt::LeftButton);
                return;
            }
            if (asked == 2) { // the first Try Again found no room: asked once more, then room comes
                if (readOnly) {
                    QVERIFY(rig.disk->setReadOnly(false));
                } else {
                    rig.disk->makeRoom();
                }
            }
            QTest::mouseClick(question->findChild<QWidget *>(QStringLiteral("Image4")), Qt::LeftButton);
        });
        QVERIFY2(ended, "the program did not end");
        QCOMPARE(texts.size(), quit ? 1 : 2);
        QVERIFY2(texts.first().contains(rig.reminderPath()), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(rig.settingsPath()), qPrintable(texts.first()));
        // The store, open since start-up, still writes through a read-only bind mount.
        QCOMPARE(texts.first().contains(rig.storePath()), !readOnly);
        if (quit) {
            QCOMPARE(bytesOf(rig.reminderPath()), remindersBefore);
            QCOMPARE(rig.storedSnoozeMinutes(), Preferences::defaultSnoozeMinutes);
            return;
        }
        QCOMPARE(ReminderFile::parse(QString::fromUtf8(bytesOf(rig.reminderPath()))), rig.reminders.mid(1));
        QCOMPARE(rig.storedSnoozeMinutes(), 7);
        SettingsFile settings(rig.settingsPath());
        QVERIFY(settings.read());
        QCOMPARE(settings.skinSetting(), QStringLiteral("2"));
    }

    // The desktop's session ends while saves fail: no question (nobody would answer it; one shown
    // by Exit goes away), what is lost goes to the log, naming each file.
    void sessionEndLogsWhatIsLost_data()
    {
        QTest::addColumn<bool>("afterExit");
        QTest::newRow("while the clock runs") << false;
        QTest::newRow("while the question at Exit waits") << true;
    }
    void sessionEndLogsWhatIsLost()
    {
        QFETCH(bool, afterExit);
        Rig rig;
        QVERIFY2(rig.disk->isMounted(), "cannot mount a tmpfs over the config folder");
        QVERIFY(rig.disk->fill());
        rig.app->preferences().setSnoozeMinutes(7);
        rig.tick(10);
        rig.takeReports();
        ExitSaves *saves = rig.exitSaves();
        QVERIFY(saves);
        if (afterExit) {
            topLevel<MainWindow>("Form1")->exitProgram();
            QVERIFY(saves->question() && saves->question()->isVisible());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("session ends.*reminders.*rmd\\.ini")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("session ends.*preferences.*registry\\.sqlite")));
        const QStringList lost = saves->endSession();
        QCOMPARE(lost.size(), 2);
        QVERIFY(!saves->question());
        QVERIFY(!rig.findVisible("frmUnsaved"));
        QCOMPARE(rig.takeReports(), QStringList());
    }

    // Room comes back while the program runs: a preference whose save failed is saved at the next
    // save point without a new change (leaving the Options window), or within a minute.
    void preferencesAreRetried_data()
    {
        QTest::addColumn<bool>("savePoint");
        QTest::newRow("leaving the Options window") << true;
        QTest::newRow("within a minute") << false;
    }
    void preferencesAreRetried()
    {
        QFETCH(bool, savePoint);
        Rig rig;
        QVERIFY2(rig.disk->isMounted(), "cannot mount a tmpfs over the config folder");
        QVERIFY(rig.disk->fill());
        rig.app->preferences().setSnoozeMinutes(7);
        QCOMPARE(rig.takeReports().filter(QStringLiteral("preferences")).size(), 1);
        rig.disk->makeRoom();
        QCOMPARE(rig.storedSnoozeMinutes(), 10);
        if (savePoint) {
            OptionsWindow *options = rig.app->optionsWindow();
            options->showOptions();
            options->cancel();
        } else {
            rig.tick(Preferences::retryTicks + 1);
        }
        QCOMPARE(rig.storedSnoozeMinutes(), 7);
        QCOMPARE(rig.takeReports(), QStringList());
    }
};

int main(int argc, char *argv[])
{
    mountNamespaceError = enterPrivateMounts();
    QApplication app(argc, argv);
    TestFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulldisk.moc"
