// The real program as a screen reader on the desktop meets it: through AT-SPI, on the accessibility
// bus of the test session (at-spi2-core's bus launcher, started by the session bus on request), the
// main window and the Options window are read object by object (their kinds, their controls and
// fields by name), and a button is pressed the way a screen reader presses it.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// An object on the bus: the connection that serves it and its path.
struct Reference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Reference)

namespace {

// AT-SPI's state bits that the test reads.
constexpr int StateChecked = 4;
constexpr int StateFocusable = 11;
constexpr int StateShowing = 25;

// What a screen reader learns of one object.
struct Node
{
    Reference reference;
    QString role;
    QString name;
    QList<quint32> states;

    bool has(int state) const
    {
        const int word = state / 32;
        return word < states.size() && (states.at(word) & (1u << (state % 32))) != 0;
    }
};

class Reader
{
public:
    explicit Reader(const QDBusConnection &bus) : m_bus(bus) {}

    QDBusMessage call(const Reference &target, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(target.service, target.path.path(), interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }

    QList<Reference> children(const Reference &target)
    {
        const QDBusMessage reply =
            call(target, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qdbus_cast<QList<Reference>>(reply.arguments().constFirst());
    }

    Node read(const Reference &target)
    {
        Node node{target, {}, {}, {}};
        const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
        const QDBusMessage role = call(target, accessible, QStringLiteral("GetRoleName"));
        if (role.type() == QDBusMessage::ReplyMessage && !role.arguments().isEmpty())
            node.role = role.arguments().constFirst().toString();
        const QDBusMessage name = call(target, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                       {accessible, QStringLiteral("Name")});
        if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty())
            node.name = qdbus_cast<QDBusVariant>(name.arguments().constFirst()).variant().toString();
        const QDBusMessage state = call(target, accessible, QStringLiteral("GetState"));
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty())
            node.states = qdbus_cast<QList<quint32>>(state.arguments().constFirst());
        return node;
    }

    // Every object under target, depth first, as a screen reader's review walks a window.
    QList<Node> walk(const Reference &target, int depth = 0)
    {
        QList<Node> all;
        if (depth > 12)
            return all;
        for (const Reference &child : children(target)) {
            all << read(child);
            all << walk(child, depth + 1);
        }
        return all;
    }

private:
    QDBusConnection m_bus;
};

const Node *find(const QList<Node> &nodes, const QString &role, const QString &name)
{
    for (const Node &node : nodes) {
        if (node.role == role && node.name == name)
            return &node;
    }
    return nullptr;
}

QString listing(const QList<Node> &nodes)
{
    QStringList lines;
    for (const Node &node : nodes)
        lines << node.role + QStringLiteral(" \"") + node.name + QLatin1Char('"');
    return lines.join(QStringLiteral("; "));
}

} // namespace

class TestAtSpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qDBusRegisterMetaType<Reference>();
        qDBusRegisterMetaType<QList<Reference>>();
    }

    void screenReaderReadsTheMainAndOptionsWindows()
    {
        // The accessibility bus: the session bus starts its launcher on the first request.
        QDBusMessage ask =
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        Reader reader(bus);

        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });

        // The program registers with the desktop's registry; its main window appears after the splash.
        const Reference root{QStringLiteral("org.a11y.atspi.Registry"),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        Reference application;
        QList<Node> mainWindow;
        QString mainRole;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() &&
               !find(mainWindow, QStringLiteral("push button"), QStringLiteral("Set Alarm"))) {
            QTest::qWait(250);
            for (const Reference &app : reader.children(root)) {
                if (reader.read(app).name != QLatin1String("Zorvane Alarm Clock"))
                    continue;
                application = app;
                for (const Reference &window : reader.children(app)) {
                    const Node node = reader.read(window);
                    if (node.name == QLatin1String("Zorvane Alarm Clock") && node.has(StateShowing)) {
                        mainWindow = reader.walk(window);
                        mainRole = node.role;
                    }
                }
            }
        }
        QVERIFY2(!application.service.isEmpty(), "the program is not on the accessibility bus");

        const QString mainText = listing(mainWindow);
        // A window of its own is a frame, not a filler a screen reader passes over.
        QCOMPARE(mainRole, QStringLiteral("frame"));
        // The stopwatch's display is read as a label, not as an object of unknown kind.
        const auto stopwatch = std::find_if(mainWindow.cbegin(), mainWindow.cend(),
                                            [](const Node &node) { return node.name == QLatin1String("Stop Watch"); });
        QVERIFY2(stopwatch != mainWindow.cend(), qPrintable(mainText));
        QCOMPARE(stopwatch->role, QStringLiteral("label"));
        for (const char *button : {"Set Alarm", "Open File", "Save Setting", "Help", "Minimize", "Exit"}) {
            const Node *node = find(mainWindow, QStringLiteral("push button"), QLatin1String(button));
            QVERIFY2(node, qPrintable(QStringLiteral("no button %1 in %2").arg(button, mainText)));
            QVERIFY(node->has(StateFocusable));
        }
        for (const char *item : {"File", "View", "Skins", "Minimize", "Help"})
            QVERIFY2(find(mainWindow, QStringLiteral("menu item"), QLatin1String(item)), item);
        const Node *alarm = find(mainWindow, QStringLiteral("check box"), QStringLiteral("Alarm"));
        QVERIFY2(alarm, qPrintable(mainText));
        QVERIFY(alarm->has(StateChecked)); // a new clock has the alarm on

        // Pressing Set Alarm the way a screen reader does opens the Options window.
        const Node *setAlarm = find(mainWindow, QStringLiteral("push button"), QStringLiteral("Set Alarm"));
        const QDBusMessage press =
            reader.call(setAlarm->reference, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
        QVERIFY2(press.type() == QDBusMessage::ReplyMessage, qPrintable(press.errorMessage()));

        QList<Node> options;
        QString optionsRole;
        deadline.setRemainingTime(10000);
        while (!deadline.hasExpired() && !find(options, QStringLiteral("page tab"), QStringLiteral("Alarm"))) {
            QTest::qWait(250);
            for (const Reference &window : reader.children(application)) {
                const Node node = reader.read(window);
                if (node.name == QLatin1String("Options") && node.has(StateShowing)) {
                    options = reader.walk(window);
                    optionsRole = node.role;
                }
            }
        }
        const QString optionsText = listing(options);
        for (const char *tab : {"Alarm", "Action", "Reminder", "About us..."})
            QVERIFY2(find(options, QStringLiteral("page tab"), QLatin1String(tab)), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("page tab"), QStringLiteral("Alarm"))->has(StateChecked),
                 "the Alarm page shows first");
        for (const char *button : {"OK", "Cancel"})
            QVERIFY2(find(options, QStringLiteral("push button"), QLatin1String(button)), qPrintable(optionsText));
        QCOMPARE(optionsRole, QStringLiteral("dialog"));
        // The fields are named by their captions; a list of choices not by its current choice.
        QVERIFY2(find(options, QStringLiteral("combo box"), QStringLiteral("Frequency")), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("spin box"), QStringLiteral("Set Time")), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("text"), QStringLiteral("Message")), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("combo box"), QStringLiteral("Notifications")), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("spin box"), QStringLiteral("Snooze for")), qPrintable(optionsText));
        QVERIFY2(find(options, QStringLiteral("table"), QStringLiteral("Reminders")), qPrintable(optionsText));
    }
};

QTEST_GUILESS_MAIN(TestAtSpi)
#include "tst_atspi.moc"
