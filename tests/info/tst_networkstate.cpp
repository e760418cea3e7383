#include "info/NetworkState.h"

#include <QDBusConnection>
#include <QObject>
#include <QTest>

using namespace zac;

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");

// NetworkManager as the clock sees it: its overall state, read as a property.
class FakeNetworkManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
public:
    explicit FakeNetworkManager(uint state) : m_state(state) {}
    uint state() const { return m_state; }

private:
    uint m_state;
};

} // namespace

// Whether the advertisement page is fetched at start-up: only a machine NetworkManager reports
// as without any connection is spared the attempt.
class TestNetworkState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The test session provides a bus; without it this test proves nothing.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void askedOfNetworkManager_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<bool>("mayBeOnline");
        QTest::newRow("asleep") << 10u << false;
        QTest::newRow("disconnected") << 20u << false;
        QTest::newRow("disconnecting") << 30u << false;
        QTest::newRow("connecting") << 40u << true;
        QTest::newRow("local only") << 50u << true;
        QTest::newRow("site") << 60u << true;
        QTest::newRow("global") << 70u << true;
        QTest::newRow("unknown") << 0u << true;
    }
    void askedOfNetworkManager()
    {
        QFETCH(uint, state);
        QFETCH(bool, mayBeOnline);
        QDBusConnection bus = QDBusConnection::sessionBus();
        FakeNetworkManager manager(state);
        QVERIFY(bus.registerObject(nmPath, &manager, QDBusConnection::ExportAllProperties));
        QVERIFY(bus.registerService(nmService));
        const bool answer = NetworkState::mayBeOnline(bus);
        bus.unregisterService(nmService);
        bus.unregisterObject(nmPath);
        QCOMPARE(answer, mayBeOnline);
    }

    // Without NetworkManager, or without a bus, the attempt is made.
    void noAnswerMeansTry()
    {
        QVERIFY(NetworkState::mayBeOnline(QDBusConnection::sessionBus()));
        QVERIFY(NetworkState::mayBeOnline(QDBusConnection(QStringLiteral("no such bus"))));
    }
};

QTEST_GUILESS_MAIN(TestNetworkState)
#include "tst_networkstate.moc"
