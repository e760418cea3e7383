// The icon on desktops that speak StatusNotifierItem over D-Bus (Plasma, GNOME with the
// AppIndicator extension). A stand-in StatusNotifierWatcher on a private bus plays the desktop:
// the program must register its item there, describe it, export its menu, and answer the
// host's Activate and ContextMenu calls.
#include "app/Application.h"
#include "platform/linux/QtTrayIcon.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace zac;

namespace {

const char privateBusMark[] = "ZAC_TEST_ON_PRIVATE_BUS";

// What a desktop's tray host offers items: it takes their registrations. It answers from a
// thread of its own, as a desktop would from its own process: the toolkit asks it questions
// with blocking calls from the program's thread.
class StandInWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    // The service names items gave.
    QStringList items() const
    {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &service)
    {
        QMutexLocker lock(&m_mutex);
        m_items << service;
    }
    void RegisterStatusNotifierHost(const QString &) {}

private:
    mutable QMutex m_mutex;
    QStringList m_items;
};

// A top-level window of the program, by object name.
QWidget *topLevel(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name))
            return top;
    return nullptr;
}

// A reply from a dbus-send run, read while this process keeps answering the bus.
QString busQuery(const QStringList &arguments)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply")} + arguments);
    if (!QTest::qWaitFor([&] { return send.state() == QProcess::NotRunning; }, 10000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(send.readAllStandardOutput() + send.readAllStandardError());
}

} // namespace

class TestTraySni : public QObject
{
    Q_OBJECT

    QDBusConnection m_host = QDBusConnection(QStringLiteral("none"));
    StandInWatcher m_watcher;
    QThread m_watcherThread;
    QTemporaryDir m_config;
    test::FakeClock m_clock{QDate(2026, 12, 14), QTime(6, 59, 58)};
    SecondTicker m_ticker{m_clock};
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Application> m_app;
    QtTrayIcon *m_trayIcon = nullptr;
    QString m_item; // the item's service name

    QDBusMessage callItem(const QString &method)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(m_item, QStringLiteral("/StatusNotifierItem"),
                                                           QStringLiteral("org.kde.StatusNotifierItem"), method);
        call << 10 << 10;
        // The item lives in this very process: wait for the reply without blocking its thread.
        QDBusPendingCall pending = m_host.asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
            return QDBusMessage::createError(QStringLiteral("zac.Test.Timeout"), method);
        return pending.reply();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet(privateBusMark), "not on the private bus");
        // The D-Bus tray comes with the desktop platform's theme, not with the offscreen one.
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs the desktop session (tests/desktop-session.sh)");

        // The host's own connection; the watcher must be there before the program looks for it.
        m_watcherThread.start();
        m_watcher.moveToThread(&m_watcherThread);
        m_host = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
        QVERIFY(m_host.isConnected());
        QVERIFY(m_host.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        QVERIFY(m_host.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));

        m_fakes = std::make_unique<FakePlatform>();
        auto trayIcon = std::make_unique<QtTrayIcon>();
        m_trayIcon = trayIcon.get();
        m_fakes->platform.trayIcon = std::move(trayIcon);
        m_fakes->trayIcon = nullptr; // replaced by the real one
        m_app = std::make_unique<Application>(m_clock, m_ticker, std::move(m_fakes->platform),
                                              AppPaths(QStringLiteral(ZAC_APP_DIR), m_config.path()));
        m_app->load();
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_host.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("host"));
        m_watcherThread.quit();
        m_watcherThread.wait();
    }

    void itemIsRegistered()
    {
        QVERIFY(m_trayIcon->isAvailable());
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.items().size(), 1, 10000);
        m_item = m_watcher.items().first();
        // The name it gave is on the bus, held by this very process.
        const QDBusReply<uint> pid = m_host.interface()->servicePid(m_item);
        QVERIFY2(pid.isValid(), qPrintable(m_item));
        QCOMPARE(qint64(pid.value()), QCoreApplication::applicationPid());
    }

    void itemDescribesItself()
    {
        QVERIFY(!m_item.isEmpty());
        const QString get = QStringLiteral("org.freedesktop.DBus.Properties.Get");
        const QString iface = QStringLiteral("string:org.kde.StatusNotifierItem");
        const QString dest = QStringLiteral("--dest=") + m_item;
        const QString tip = busQuery({dest, QStringLiteral("/StatusNotifierItem"), get, iface, "string:ToolTip"});
        QVERIFY2(tip.contains(QStringLiteral("\"Zorvane Alarm Clock\"")), qPrintable(tip));
        const QString pixmap = busQuery({dest, QStringLiteral("/StatusNotifierItem"), get, iface, "string:IconPixmap"});
        QVERIFY2(pixmap.contains(QStringLiteral("array of bytes")), qPrintable(pixmap.left(400)));
        const QString menu = busQuery({dest, QStringLiteral("/StatusNotifierItem"), get, iface, "string:Menu"});
        QVERIFY2(menu.contains(QStringLiteral("object path \"/MenuBar\"")), qPrintable(menu));

        // The host draws the menu itself from the exported layout: every item, in order.
        const QString layout = busQuery({dest, QStringLiteral("/MenuBar"), "com.canonical.dbusmenu.GetLayout",
                                         "int32:0", "int32:-1", "array:string:"});
        QStringList labels;
        const QRegularExpression label(QStringLiteral("string \"label\"\\s+variant\\s+string \"([^\"]*)\""));
        for (auto it = label.globalMatch(layout); it.hasNext();)
            labels << it.next().captured(1);
        // Snooze is there from the start, hidden until a message waits for its answer.
        const QStringList expected{"S_nooze",         "_Set Alarm", "_Normal View", "Stop _Watch", "_Analog Clock",
                                   "_Run at Startup", "_Skins",     "A_bout...",    "E_xit"};
        QCOMPARE(labels, expected);
    }

    // The host's left click brings back the hidden window.
    void activateRestoresTheWindow()
    {
        QVERIFY(!m_item.isEmpty());
        QWidget *main = topLevel("Form1");
        QVERIFY(main);
        main->hide();
        const QDBusMessage reply = callItem(QStringLiteral("Activate"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY(main->isVisible());
    }

    // A host that asks for the menu gets it, and the hidden window stays hidden.
    void contextMenuOpensTheMenu()
    {
        QVERIFY(!m_item.isEmpty());
        QWidget *main = topLevel("Form1");
        QVERIFY(main);
        main->hide();
        QWidget *menu = topLevel("mPopupSys");
        QVERIFY(menu);
        QVERIFY(!menu->isVisible());
        const QDBusMessage reply = callItem(QStringLiteral("ContextMenu"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(main->isHidden());
        menu->hide();
    }
};

int main(int argc, char *argv[])
{
    // A bus of the test's own, so the stand-in watcher changes nothing for the session's other
    // programs and tests: the test runs itself again inside dbus-run-session.
    if (!qEnvironmentVariableIsSet(privateBusMark)) {
        qputenv(privateBusMark, "1");
        std::vector<char *> args{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        perror("dbus-run-session");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane Alarm Clock"));
    TestTraySni test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray_sni.moc"
