// The tray menu and the tray controller on the offscreen platform, with the fake notification area.
#include "app/TrayController.h"
#include "app/TrayMenu.h"
#include "support/FakeTrayIcon.h"
#include "support/Windows.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace zac;

// Registering Face lets the data-driven rows carry it as a column and lets the signal spy's
// QVariant arguments be read back with value<Face>().
Q_DECLARE_METATYPE(zac::Face)

class TestTray : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<TrayMenu> m_menu;
    std::unique_ptr<FakeTrayIcon> m_icon;
    // The controller is built from references to the icon, the main window and the menu, so
    // cleanup destroys it first, while the three it was given still exist.
    std::unique_ptr<TrayController> m_tray;

    // The item with this object name, as the skin table and the menu's users know it.
    QAction *item(const char *name) const { return test::child<QAction>(m_menu.get(), name); }

    // The window must be exposed before it is hidden or minimized, or those state changes would
    // act on a window that was never on screen.
    void showMain()
    {
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

private slots:
    void init()
    {
        // A frameless top-level window with a solid 16×16 icon, so addIconShowsItWithTipAndMenu
        // can check that the tray icon reuses that same icon by its cache key.
        m_main = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_main->resize(347, 237);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        m_main->setWindowIcon(QIcon(picture));
        m_menu = std::make_unique<TrayMenu>();
        m_icon = std::make_unique<FakeTrayIcon>();
        m_tray = std::make_unique<TrayController>(*m_icon, *m_main, *m_menu);
    }

    void cleanup()
    {
        // Reset in reverse order of creation, so each object goes before the ones it was built on.
        m_tray.reset();
        m_icon.reset();
        m_menu.reset();
        m_main.reset();
    }

    void menuItemsInOrder()
    {
        QCOMPARE(m_menu->objectName(), QStringLiteral("mPopupSys"));
        QCOMPARE(m_menu->title(), QStringLiteral("Systray"));
        QStringList items;
        for (const QAction *action : m_menu->actions())
            items << action->objectName() + QLatin1Char('=') +
                         (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Separators are told apart only by name: dash4 is the topmost and dash1 sits just above
        // Exit.
        const QStringList expected{
            "mSnooze=S&nooze",   "mAlarm=&Set Alarm",     "dash4=-",          "mNormal=&Normal View",
            "mStop=Stop &Watch", "mAnalog=&Analog Clock", "dash3=-",          "mRunStartup=&Run at Startup",
            "dash2=-",           "mSkins=&Skins",         "mAbout=A&bout...", "dash1=-",
            "mPopExit=E&xit",
        };
        QCOMPARE(items, expected);
        QVERIFY(!m_menu->snoozeItem()->isVisible()); // until something rings
        // The items others connect are handed out by type, the very items of the menu.
        QCOMPARE(m_menu->runAtStartupItem(), item("mRunStartup"));
        QCOMPARE(m_menu->skinsItem(), item("mSkins"));
        QCOMPARE(m_menu->aboutItem(), item("mAbout"));
        QVERIFY(item("mRunStartup")->isCheckable());
        QVERIFY(!item("mRunStartup")->isChecked());
        // Their windows connect them; until then they must not look alive.
        for (const char *name : {"mRunStartup", "mSkins", "mAbout"})
            QVERIFY2(!item(name)->isEnabled(), name);
        // These items work on their own from the start, unlike the three that their windows enable
        // later.
        for (const char *name : {"mAlarm", "mNormal", "mStop", "mAnalog", "mPopExit"})
            QVERIFY2(item(name)->isEnabled(), name);
    }

    void viewItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Face>("face");
        QTest::newRow("normal") << "mNormal" << Face::Normal;
        QTest::newRow("stopwatch") << "mStop" << Face::StopWatch;
        QTest::newRow("analog") << "mAnalog" << Face::Analog;
    }

    void viewItems()
    {
        QFETCH(QString, name);
        QFETCH(Face, face);
        QSignalSpy views(m_menu.get(), &TrayMenu::viewRequested);
        // item() takes a C string, so the QString from the data row is converted to Latin-1 for
        // the lookup.
        item(name.toLatin1().constData())->trigger();
        QCOMPARE(views.size(), 1);
        // The first argument of the first emission is the view the item asked for.
        QCOMPARE(views.at(0).at(0).value<Face>(), face);
    }

    void commandItems()
    {
        QSignalSpy setAlarm(m_menu.get(), &TrayMenu::setAlarmRequested);
        QSignalSpy exit(m_menu.get(), &TrayMenu::exitRequested);
        // Each command item must emit only its own signal; the counts of the other spy stay put.
        item("mAlarm")->trigger();
        QCOMPARE(setAlarm.size(), 1);
        QCOMPARE(exit.size(), 0);
        item("mPopExit")->trigger();
        QCOMPARE(exit.size(), 1);
        QCOMPARE(setAlarm.size(), 1);
    }

    void addIconShowsItWithTipAndMenu()
    {
        m_tray->addIcon();
        QVERIFY(m_icon->isShown());
        QCOMPARE(m_icon->tip(), QStringLiteral("Zorvane Alarm Clock"));
        QCOMPARE(m_icon->icon().cacheKey(), m_main->windowIcon().cacheKey());
        QCOMPARE(m_icon->menu(), m_menu.get());
        // The fake tray counts as available by default, so the icon is shown at once and no
        // polling starts.
        QVERIFY(!m_tray->isWatchingForTray());

        m_tray->removeIcon();
        QVERIFY(!m_icon->isShown());
    }

    // A click on the icon brings back a hidden window, and one minimized by the system.
    void clickRestores_data()
    {
        QTest::addColumn<FakeTrayIcon::Activation>("activation");
        QTest::addColumn<bool>("minimizedFirst");
        QTest::newRow("left click, hidden") << FakeTrayIcon::Activation::LeftClick << false;
        QTest::newRow("double click, hidden") << FakeTrayIcon::Activation::DoubleClick << false;
        QTest::newRow("left click, minimized") << FakeTrayIcon::Activation::LeftClick << true;
    }

    void clickRestores()
    {
        QFETCH(FakeTrayIcon::Activation, activation);
        QFETCH(bool, minimizedFirst);
        m_tray->addIcon();
        showMain();
        if (minimizedFirst)
            m_main->showMinimized(); // goes on to the tray
        else
            m_main->hide();
        // QTRY_VERIFY processes events while it polls, giving the hide or the minimize-to-tray
        // time to take effect before the click.
        QTRY_VERIFY(m_main->isHidden());

        m_icon->click(activation);
        QVERIFY(m_main->isVisible());
        // Restoring must also clear the minimized flag, not just show the window again, or it
        // would stay minimized after coming back.
        QVERIFY(!(m_main->windowState() & Qt::WindowMinimized));
    }

    void rightClickLeavesTheWindowHidden()
    {
        m_tray->addIcon();
        showMain();
        m_main->hide();
        m_icon->click(FakeTrayIcon::Activation::RightClick);
        // A right click opens the menu exactly once and does not restore the window.
        QCOMPARE(m_icon->menuOpenCount(), 1);
        QVERIFY(m_main->isHidden());
    }

    // Minimized by the system: into the tray where there is one, onto the taskbar where not.
    void systemMinimize_data()
    {
        QTest::addColumn<bool>("trayThere");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    void systemMinimize()
    {
        QFETCH(bool, trayThere);
        m_icon->setAvailable(trayThere);
        m_tray->addIcon();
        showMain();
        m_main->showMinimized();
        // Zero-length wait plus processEvents lets the queued window-state change reach the
        // controller before the checks.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // The window is hidden only when a tray is there; without one it stays shown but
        // minimized, so the minimized flag holds in both rows.
        QCOMPARE(m_main->isHidden(), trayThere);
        QVERIFY(m_main->windowState() & Qt::WindowMinimized);
    }

    // A panel that starts after the program: the icon arrives when the tray does, and then the
    // looking stops.
    void trayAppearingLater()
    {
        m_icon->setAvailable(false);
        m_tray->addIcon();
        QVERIFY(!m_icon->isShown());
        QVERIFY(m_tray->isWatchingForTray());
        QVERIFY2(m_tray->watchInterval() >= 3000, "a missing tray must be looked for seldom");

        // checkForTray is called directly instead of waiting out the interval, so the test never
        // sleeps.
        m_tray->checkForTray();
        QVERIFY(!m_icon->isShown());
        QVERIFY(m_tray->isWatchingForTray());

        m_icon->setAvailable(true);
        m_tray->checkForTray();
        QVERIFY(m_icon->isShown());
        // Arrival of the tray shows the icon exactly once, and then the watch ends.
        QCOMPARE(m_icon->showCount(), 1);
        QVERIFY(!m_tray->isWatchingForTray());
    }

    void removingTheIconStopsTheWatch()
    {
        m_icon->setAvailable(false);
        m_tray->addIcon();
        // Removing the icon while still waiting for a tray must cancel the wait, so a later check
        // shows nothing.
        m_tray->removeIcon();
        QVERIFY(!m_tray->isWatchingForTray());
        m_icon->setAvailable(true);
        m_tray->checkForTray();
        QVERIFY(!m_icon->isShown());
    }
};

// The .moc include is needed because TestTray is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(TestTray)
#include "tst_tray.moc"
