#include "app/Application.h"
#include "platform/AutostartEntry.h"
#include "registry/EasyRegistry.h"
#include "registry/RunAtStartup.h"
#include "registry/RunAtStartupSwitch.h"
#include "registry/SqliteRegistryStore.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::FakeClock;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The program made of fakes, over a config folder of its own, with the tray menu's item as the
// tray builds it: checkable and disabled until the feature takes it over.
struct Rig
{
    explicit Rig(const QByteArray &settings) : clock(QDate(2026, 12, 14), QTime(7, 0, 0)), ticker(clock)
    {
        writeBytes(config.filePath(QStringLiteral("settings.ini")), settings);
        fakes = std::make_unique<FakePlatform>();
        entry = fakes->platform.autostartFolder + QStringLiteral("/ZorvaneAlarmClock.desktop");
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        item.setObjectName(QStringLiteral("mRunStartup"));
        item.setCheckable(true);
        item.setEnabled(false);
    }
    QString settingsPath() const { return config.filePath(QStringLiteral("settings.ini")); }
    std::optional<RegistryListing> runValues() const
    {
        EasyRegistry registry(
            std::make_shared<SqliteRegistryStore>(config.filePath(QStringLiteral("registry.sqlite"))));
        registry.cd(RunAtStartup::runKey);
        return registry.dirValue();
    }
    QMessageBox *shownMessage() const
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                return box;
            }
        }
        return nullptr;
    }

    QTemporaryDir config;
    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
    QString entry;
    QAction item;
};

} // namespace

class TestRunAtStartupApp : public QObject
{
    Q_OBJECT
private slots:
    void startRegistersTheRunningProgramAndTheItemSwitchesIt()
    {
        Rig rig("3\r\n0\r\n");
        rig.app->connectRunAtStartupItem(&rig.item);
        rig.app->load();
        QVERIFY(rig.item.isEnabled());
        QVERIFY(rig.item.isChecked());
        QCOMPARE(rig.app->startupToggle(), 3);
        // The registration itself is written once the main window is up.
        QTRY_VERIFY(QFile::exists(rig.entry));
        const QString self = QCoreApplication::applicationFilePath();
        QVERIFY2(bytesOf(rig.entry).contains("\nExec=" + AutostartEntry::execValue(self).toUtf8() + "\n"),
                 bytesOf(rig.entry).constData());
        // The record names the executable that runs, not the folder the assets come from.
        QCOMPARE((*rig.runValues())[1], QStringList{self});
        QVERIFY(QFileInfo(self).isExecutable());

        rig.item.trigger();
        QVERIFY(!rig.item.isChecked());
        QCOMPARE(rig.app->startupToggle(), 2);
        QCOMPARE(bytesOf(rig.entry), QByteArray("<absent>"));
        QVERIFY(!rig.runValues().has_value());
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("2\r\n0\r\n"));

        rig.item.trigger();
        QVERIFY(rig.item.isChecked());
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("3\r\n0\r\n"));
        QVERIFY(QFile::exists(rig.entry));
    }

    void failureIsShownAndTheMarkShowsWhatHolds()
    {
        Rig rig("3\r\n0\r\n");
        // The autostart folder cannot be made: it is a plain file.
        const QString folder = QFileInfo(rig.entry).path();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeBytes(folder, "not a folder"));
        rig.app->connectRunAtStartupItem(&rig.item);
        rig.app->load();
        QVERIFY(rig.item.isChecked()); // as settings.ini says, until the registration is tried

        QTRY_VERIFY(rig.shownMessage());
        QVERIFY(!rig.item.isChecked());
        QCOMPARE(rig.app->startupToggle(), 2);
        QVERIFY2(rig.shownMessage()->text().contains(QStringLiteral("autostart entry")),
                 qPrintable(rig.shownMessage()->text()));
        QVERIFY(zac::test::topLevel("Form1")->isVisible());              // the program goes on
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("3\r\n0\r\n")); // the choice is kept
        rig.shownMessage()->close();

        // A click tries to switch on again, fails the same way and changes nothing.
        rig.item.trigger();
        QVERIFY(!rig.item.isChecked());
        QCOMPARE(rig.app->startupToggle(), 2);
        QTRY_VERIFY(rig.shownMessage());
        QVERIFY(!rig.runValues().has_value());
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("3\r\n0\r\n"));
        rig.shownMessage()->close();
    }
};

QTEST_MAIN(TestRunAtStartupApp)
#include "tst_runatstartup_app.moc"
