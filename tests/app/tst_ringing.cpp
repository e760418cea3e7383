// The running program (windows offscreen, platform fakes, a fake clock) when the alarm rings:
// Snooze on the message window, in the tray menu and on the desktop notification, the snooze shown
// in the main window and the tray tooltip, Alarm OFF ending a snooze, and the missed report.

#include "alarm/MessageWindow.h"
#include "alarm/Snooze.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/TrayMenu.h"
#include "options/OptionsWindow.h"
#include "registry/Preferences.h"
#include "support/FakeClock.h"
#include "support/FakeNotifications.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

struct Rig
{
    Rig() : clock(QDate(2026, 12, 14), QTime(6, 59, 58)), ticker(clock)
    {
        fakes = std::make_unique<FakePlatform>();
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app->load();
        // The alarm at 7:00:05 AM, beeping "Wake up", set as a user sets it.
        auto *options = app->optionsWindow();
        options->showOptions();
        options->findChild<QTimeEdit *>("text2")->setTime(QTime(7, 0, 5));
        options->findChild<QLineEdit *>("Text1")->setText("Wake up");
        options->ok();
    }
    void advance(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }
    MainWindow *main() const { return topLevel<MainWindow>("Form1"); }
    MessageWindow *message() const { return topLevel<MessageWindow>("frmMessage"); }
    QAction *traySnooze() const
    {
        auto *menu = qobject_cast<TrayMenu *>(fakes->trayIcon->menu());
        return menu ? menu->snoozeItem() : nullptr;
    }
    void click(const char *name, QWidget *window)
    {
        auto *w = window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }

    QTemporaryDir config;
    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

} // namespace

class RingingTest : public QObject
{
    Q_OBJECT
private slots:
    void snoozeOnTheMessageWindowRingsAgain()
    {
        Rig rig;
        rig.app->preferences().setSnoozeMinutes(1);
        rig.advance(7);
        MessageWindow *message = rig.message();
        QVERIFY(message->isVisible());
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);
        QVERIFY(rig.traySnooze()->isVisible());

        rig.click("ImgSnooze", message);
        QVERIFY(!message->isVisible());
        QVERIFY(!rig.traySnooze()->isVisible());
        QCOMPARE(rig.main()->snoozeText(), QStringLiteral("Snoozed until 7:01:05 AM"));
        QCOMPARE(rig.fakes->trayIcon->tip(), QStringLiteral("Zorvane Alarm Clock\nSnoozed until 7:01:05 AM"));

        rig.advance(59);
        QVERIFY(!message->isVisible());
        rig.advance(1);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Wake up"));
        QCOMPARE(rig.fakes->sounds->beepCount(), 2);
        QCOMPARE(rig.main()->snoozeText(), QString());
        QCOMPARE(rig.fakes->trayIcon->tip(), QStringLiteral("Zorvane Alarm Clock"));

        // OK ends it for good.
        rig.click("Image4", message);
        QVERIFY(!message->isVisible());
        QCOMPARE(rig.app->snooze().state(), Snooze::State::Idle);
        rig.advance(120);
        QCOMPARE(rig.fakes->sounds->beepCount(), 2);
    }

    void traySnoozeAndAlarmOff()
    {
        Rig rig;
        rig.advance(7);
        rig.traySnooze()->trigger();
        QVERIFY(!rig.message()->isVisible());
        QCOMPARE(rig.main()->snoozeText(), QStringLiteral("Snoozed until 7:10:05 AM")); // ten minutes by default
        // Alarm OFF ends the snooze.
        rig.click("Label9", rig.main());
        QCOMPARE(rig.main()->snoozeText(), QString());
        rig.advance(15 * 60);
        QVERIFY(!rig.message()->isVisible());
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);
    }

    void notificationWhileHiddenAnswersTheWindow_data()
    {
        QTest::addColumn<bool>("snooze");
        QTest::newRow("Snooze") << true;
        QTest::newRow("Stop") << false;
    }
    void notificationWhileHiddenAnswersTheWindow()
    {
        QFETCH(bool, snooze);
        Rig rig;
        rig.main()->hide(); // in the tray
        rig.advance(7);
        FakeNotifications &notes = *rig.fakes->notifications;
        QCOMPARE(notes.notes.size(), 1);
        QCOMPARE(notes.notes[0].summary, QStringLiteral("Alarm"));
        QCOMPARE(notes.notes[0].body, QStringLiteral("Wake up"));
        QVERIFY(notes.notes[0].critical);
        QVERIFY(rig.message()->isVisible()); // the window shows as well

        notes.shown = false; // the service took its note away on the click
        emit(snooze ? notes.snoozeInvoked() : notes.stopInvoked());
        QVERIFY(!rig.message()->isVisible());
        QCOMPARE(rig.app->snooze().state(), snooze ? Snooze::State::Snoozed : Snooze::State::Idle);

        // Answered in the window: the notification goes.
        if (snooze) {
            rig.advance(10 * 60);
            QCOMPARE(notes.notes.size(), 2);
            QVERIFY(rig.message()->isVisible());
            rig.click("Image4", rig.message());
            QCOMPARE(notes.withdrawn, 1);
        }
    }

    // A beep alarm without a message shows no window; hidden in the tray it would ring unseen. Its
    // notification names it by its frequency, answers it, and the snoozed ring comes back beeping.
    void beepWithoutMessageIsNotified()
    {
        Rig rig;
        auto *options = rig.app->optionsWindow();
        options->showOptions();
        options->findChild<QLineEdit *>("Text1")->clear();
        options->ok();
        rig.app->preferences().setSnoozeMinutes(1);
        rig.main()->hide(); // in the tray
        rig.advance(7);
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);
        QVERIFY(!rig.message()->isVisible());
        FakeNotifications &notes = *rig.fakes->notifications;
        QCOMPARE(notes.notes.size(), 1);
        QCOMPARE(notes.notes[0].summary, QStringLiteral("Alarm"));
        QCOMPARE(notes.notes[0].body, QStringLiteral("Once"));
        QVERIFY(rig.traySnooze()->isVisible());

        notes.shown = false;
        emit notes.snoozeInvoked();
        QCOMPARE(rig.app->snooze().state(), Snooze::State::Snoozed);
        rig.advance(60);
        QCOMPARE(rig.fakes->sounds->beepCount(), 2);
        QCOMPARE(notes.notes.size(), 2);
        QCOMPARE(notes.notes[1].body, QStringLiteral("Once"));
        QVERIFY(!rig.message()->isVisible()); // still no empty window
        emit notes.stopInvoked();
        QCOMPARE(rig.app->snooze().state(), Snooze::State::Idle);
    }

    void noNotificationWhileTheWindowShows()
    {
        Rig rig;
        rig.advance(7);
        QVERIFY(rig.fakes->notifications->notes.isEmpty());
        rig.app->preferences().setNotifyWhen(NotifyWhen::Always);
        rig.click("Image4", rig.message());
        // The machine sleeps until just before the same time the next day: "Once" rings daily.
        rig.clock.suspend(24 * 3600 - 10);
        rig.ticker.process();
        rig.advance(10);
        QVERIFY(rig.message()->isVisible());
        QCOMPARE(rig.fakes->notifications->notes.size(), 1);
    }

    void sleepOverTheAlarmIsReported()
    {
        Rig rig;
        rig.advance(1);
        rig.clock.suspend(3600); // asleep from 6:59:59 to 7:59:59
        rig.ticker.process();
        QCOMPARE(rig.fakes->sounds->beepCount(), 0); // nothing runs late
        auto *missed = topLevel<MessageWindow>("frmMissed");
        QVERIFY(missed && missed->isVisible());
        QVERIFY(missed->text().startsWith(QStringLiteral("Missed while the computer was asleep:\n")));
        QVERIFY(missed->text().contains(QStringLiteral("7:00:05 AM  Alarm: Wake up")));
    }
};

QTEST_MAIN(RingingTest)
#include "tst_ringing.moc"
