/*
 * Checks that LogindSleepWatcher turns the login manager's PrepareForSleep signal into
 * aboutToSleep when the argument is true and resumed when it is false, and that it watches nothing
 * without a bus.
 */
#include <QSignalSpy>
#include <QtTest>

#include "platform/linux/LogindSleepWatcher.h"
#include "support/FakeLoginService.h"

using namespace zac;

// The sleep watcher against a stand-in login manager on a private bus sending PrepareForSleep.
class SleepWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsSleepAndWake()
    {
        FakeLoginService login;
        if (!login.startBus())
            QFAIL("dbus-daemon is not installed: scripts/setup.sh --test installs it");
        QVERIFY(login.registerService());
        LogindSleepWatcher watcher(login.clientConnection());
        QVERIFY(watcher.isWatching());
        QSignalSpy sleeping(&watcher, &SleepWatcher::aboutToSleep);
        QSignalSpy resumed(&watcher, &SleepWatcher::resumed);

        // Each signal must raise only its own notification, and only once.
        login.sendPrepareForSleep(true);
        QVERIFY(QTest::qWaitFor([&] { return sleeping.size() == 1; }, 10000));
        QCOMPARE(resumed.size(), 0);
        login.sendPrepareForSleep(false);
        QVERIFY(QTest::qWaitFor([&] { return resumed.size() == 1; }, 10000));
        QCOMPARE(sleeping.size(), 1);
    }

    void noBusReportsNothing()
    {
        const QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/zac-bus"), QStringLiteral("no-bus"));
        LogindSleepWatcher watcher(none);
        // A connection that never reached a bus leaves the watcher inactive instead of failing.
        QVERIFY(!watcher.isWatching());
    }
};

QTEST_GUILESS_MAIN(SleepWatcherTest)
#include "tst_sleepwatcher.moc"
