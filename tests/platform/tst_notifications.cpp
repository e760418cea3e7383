/*
 * Tests DBusNotifications against FakeNotificationServer, which starts a private dbus-daemon.
 * initTestCase starts the bus and registers the service once for the whole run. make builds a
 * notifier on the server's client connection, and cleanup empties the server's logs of received
 * notes and closes after each test. notify sends a note and waits both for the server to log it
 * and for the notifier to learn its id, because replacing, answering and withdrawing a note all
 * depend on that id. Answers are driven from the server side with invokeAction and
 * closeNotification, and observed through the Notifications signals and shownId.
 */
#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

#include "platform/linux/DBusNotifications.h"
#include "support/FakeNotificationServer.h"

using namespace zac;

// DBusNotifications against a stand-in notification service on a private bus: what the call
// carries, the two actions invoked back, and a bus with no service at all.
class NotificationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void alarmNoteCarriesItsArguments();
    void reminderNoteIsNotUrgent();
    void actionsComeBack_data();
    void actionsComeBack();
    void othersNotesAndPlainClosesAreIgnored();
    void withdrawClosesTheNoteEvenBeforeItsIdCame();
    void noServiceBreaksNothing();

private:
    std::unique_ptr<DBusNotifications> make()
    {
        // A fixed icon path is passed, so that alarmNoteCarriesItsArguments can check it is handed
        // on unchanged.
        return std::make_unique<DBusNotifications>(m_server->clientConnection(), QStringLiteral("/x/icon.png"));
    }
    // Sends a note and waits until the service has given its id back.
    void notify(DBusNotifications &notes, bool critical)
    {
        const qsizetype before = m_server->notifications.size();
        notes.notify({QStringLiteral("Alarm"), QStringLiteral("Wake up"), critical});
        // The server logs the call before its reply carrying the id reaches the notifier, so the
        // two are waited for one after the other.
        QVERIFY(QTest::qWaitFor([&] { return m_server->notifications.size() == before + 1; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return notes.shownId() != 0; }, 10000));
    }

    std::unique_ptr<FakeNotificationServer> m_server;
};

void NotificationsTest::initTestCase()
{
    m_server = std::make_unique<FakeNotificationServer>();
    if (!m_server->startBus())
        QFAIL("dbus-daemon is not installed: scripts/setup.sh --test installs it");
    QVERIFY(m_server->registerService());
}

void NotificationsTest::cleanup()
{
    // Runs after each test function, so the logs never carry one test's notes or closes into the
    // next.
    m_server->notifications.clear();
    m_server->closed.clear();
}

void NotificationsTest::alarmNoteCarriesItsArguments()
{
    auto notes = make();
    notify(*notes, true);
    const auto n = m_server->notifications.last();
    QCOMPARE(n.appName, QStringLiteral("Zorvane Alarm Clock"));
    QCOMPARE(n.replacesId, 0u);
    QCOMPARE(n.icon, QStringLiteral("/x/icon.png"));
    QCOMPARE(n.summary, QStringLiteral("Alarm"));
    QCOMPARE(n.body, QStringLiteral("Wake up"));
    QCOMPARE(n.actions, (QStringList{"snooze", "Snooze", "stop", "Stop"}));
    // A critical note must carry urgency 2, sent as a byte. The meta-type check is needed because
    // toInt would also pass for any other integer type.
    QCOMPARE(n.hints.value(QStringLiteral("urgency")).toInt(), 2);
    QCOMPARE(n.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(n.timeout, 0); // an alarm stays until answered

    // A second note replaces the first.
    notify(*notes, true);
    // The notifier remembers the shown id and passes it as replacesId, so the new note takes the
    // old one's place.
    QCOMPARE(m_server->notifications.last().replacesId, n.id);
}

void NotificationsTest::reminderNoteIsNotUrgent()
{
    auto notes = make();
    notify(*notes, false);
    // A non-critical note gets urgency 1 and timeout -1, which leaves the expiry to the server.
    QCOMPARE(m_server->notifications.last().hints.value(QStringLiteral("urgency")).toInt(), 1);
    QCOMPARE(m_server->notifications.last().timeout, -1);
}

void NotificationsTest::actionsComeBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("snoozes");
    QTest::addColumn<int>("stops");
    QTest::newRow("Snooze") << "snooze" << 1 << 0;
    QTest::newRow("Stop") << "stop" << 0 << 1;
    // "default" is the key sent when the body itself is clicked, and it is handled as Stop.
    QTest::newRow("clicked body") << "default" << 0 << 1;
}

void NotificationsTest::actionsComeBack()
{
    QFETCH(QString, key);
    QFETCH(int, snoozes);
    QFETCH(int, stops);
    auto notes = make();
    QSignalSpy snoozed(notes.get(), &Notifications::snoozeInvoked);
    QSignalSpy stopped(notes.get(), &Notifications::stopInvoked);
    notify(*notes, true);
    m_server->invokeAction(notes->shownId(), key);
    // The test waits for any signal, then checks the exact counts, so a wrong signal shows up as a
    // mismatch.
    QVERIFY(QTest::qWaitFor([&] { return snoozed.size() + stopped.size() > 0; }, 10000));
    QCOMPARE(snoozed.size(), snoozes);
    QCOMPARE(stopped.size(), stops);
    QCOMPARE(notes->shownId(), 0u); // answered: nothing left to withdraw
}

void NotificationsTest::othersNotesAndPlainClosesAreIgnored()
{
    auto notes = make();
    QSignalSpy snoozed(notes.get(), &Notifications::snoozeInvoked);
    QSignalSpy dismissed(notes.get(), &Notifications::dismissed);
    notify(*notes, true);
    const uint id = notes->shownId();
    // id + 100 is an id that this notifier never received.
    m_server->invokeAction(id + 100, QStringLiteral("snooze")); // another program's note
    m_server->closeNotification(id, 1);                         // expired, not the user's answer
    // The expired note is gone: the close has arrived, and the action sent before it too (a
    // sender's signals arrive in order).
    QVERIFY(QTest::qWaitFor([&] { return notes->shownId() == 0u; }, 10000));
    // Neither the other program's action nor a close with reason 1 may produce a signal.
    QCOMPARE(snoozed.size(), 0);
    QCOMPARE(dismissed.size(), 0);

    notify(*notes, true);
    // Reason 2 is a close by the user, so it must be reported as dismissed.
    m_server->closeNotification(notes->shownId(), 2); // dismissed by the user
    QVERIFY(QTest::qWaitFor([&] { return dismissed.size() == 1; }, 10000));
}

void NotificationsTest::withdrawClosesTheNoteEvenBeforeItsIdCame()
{
    auto notes = make();
    notify(*notes, true);
    const uint id = notes->shownId();
    notes->withdraw();
    // The server logs each id it was asked to close. Exactly one close, for the shown id, is
    // expected.
    QVERIFY(QTest::qWaitFor([&] { return m_server->closed == QList<uint>{id}; }, 10000));

    // Withdrawn in the same turn as it was sent: closed once the id is known.
    notes->notify({QStringLiteral("Alarm"), QStringLiteral("again"), true});
    // The id has not arrived yet, so the close must wait for the reply and then name the new
    // note's id.
    notes->withdraw();
    QVERIFY(QTest::qWaitFor([&] { return m_server->closed.size() == 2; }, 10000));
    QCOMPARE(m_server->closed.last(), m_server->notifications.last().id);
}

void NotificationsTest::noServiceBreaksNothing()
{
    // With the service gone, notify gets no id. The 300 ms wait gives a late reply time to arrive,
    // yet shownId must stay 0.
    m_server->unregisterService();
    auto notes = make();
    notes->notify({QStringLiteral("Alarm"), QStringLiteral("nobody listens"), true});
    notes->withdraw();
    QTest::qWait(300);
    QCOMPARE(notes->shownId(), 0u);

    // A connection to a bus socket that does not exist. Notifying and withdrawing through it must
    // simply do nothing.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/zac-bus"), QStringLiteral("no-bus"));
    DBusNotifications unconnected(none, QString());
    unconnected.notify({QStringLiteral("Alarm"), QString(), true});
    unconnected.withdraw();
    // Registers the service again, so the server is left as initTestCase set it up.
    QVERIFY(m_server->registerService());
}

QTEST_GUILESS_MAIN(NotificationsTest)
#include "tst_notifications.moc"
