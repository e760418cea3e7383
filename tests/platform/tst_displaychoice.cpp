// The display platform the program asks for at start: X11 through XWayland in a Wayland session,
// unless the user chose a platform; otherwise the toolkit's own choice.

#include "platform/DisplayChoice.h"

#include <QTest>

using namespace zac;

// Registers std::optional<QByteArray> with Qt's meta-type system, so that the type can be carried
// in a QVariant.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class DisplayChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // A row with userSet false leaves QT_QPA_PLATFORM unset. A row with userSet true and an empty
    // userPlatform means the variable is set but empty, which is a different case. Taken together,
    // the rows show that either a session type equal to wayland in any letter case or a non-empty
    // Wayland display is enough to pick xcb, but only when an X11 display is also present.
    void choice_data()
    {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("chosen"); // empty: the toolkit's own choice

        QTest::newRow("Wayland with XWayland") << false << QByteArray() << QByteArray("wayland")
                                               << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
        QTest::newRow("Wayland display without session type")
            << false << QByteArray() << QByteArray() << QByteArray("wayland-1") << QByteArray(":1")
            << QByteArray("xcb");
        QTest::newRow("session type in capitals")
            << false << QByteArray() << QByteArray("Wayland") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
        // With no X11 display there is no XWayland to go to, so the choice is left to the toolkit.
        QTest::newRow("Wayland without XWayland") << false << QByteArray() << QByteArray("wayland")
                                                  << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("user chose Wayland") << true << QByteArray("wayland") << QByteArray("wayland")
                                            << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        // Any user setting wins, even an empty one, so no platform is forced.
        QTest::newRow("user set it empty") << true << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                                           << QByteArray(":0") << QByteArray();
        QTest::newRow("X11 session") << false << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                     << QByteArray();
        QTest::newRow("no display at all")
            << false << QByteArray() << QByteArray("tty") << QByteArray() << QByteArray() << QByteArray();
    }
    void choice()
    {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);

        // qpaPlatform stays nullopt unless the row sets it. For example, userSet true with an
        // empty userPlatform gives an engaged optional holding an empty array.
        DisplayChoice::Session session;
        if (userSet) {
            session.qpaPlatform = userPlatform;
        }
        session.sessionType = sessionType;
        session.waylandDisplay = waylandDisplay;
        session.x11Display = display;
        const std::optional<QByteArray> platform = DisplayChoice::platformFor(session);
        // Both checks are needed. value_or alone cannot tell nullopt from an engaged empty value.
        // The next line requires a value exactly when a platform is expected.
        QCOMPARE(platform.value_or(QByteArray()), chosen);
        QCOMPARE(platform.has_value(), !chosen.isEmpty());
    }

    // The session is read from the environment as it stands.
    void readsTheEnvironment()
    {
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
                                    qgetenv("DISPLAY")};
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether the variable was set has to be recorded separately for the restore.
        const bool hadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("XDG_SESSION_TYPE", "wayland");
        qputenv("WAYLAND_DISPLAY", "wayland-7");
        qputenv("DISPLAY", ":7");
        const DisplayChoice::Session session = DisplayChoice::currentSession();
        QVERIFY(!session.qpaPlatform);
        QCOMPARE(session.sessionType, QByteArray("wayland"));
        QCOMPARE(session.waylandDisplay, QByteArray("wayland-7"));
        QCOMPARE(session.x11Display, QByteArray(":7"));
        // Set but empty must read back as an engaged optional holding an empty array, not as
        // nullopt.
        qputenv("QT_QPA_PLATFORM", "");
        QCOMPARE(DisplayChoice::currentSession().qpaPlatform, std::optional<QByteArray>(QByteArray()));

        if (hadPlatform) {
            qputenv("QT_QPA_PLATFORM", saved[0]);
        } else {
            qunsetenv("QT_QPA_PLATFORM");
        }
        qputenv("XDG_SESSION_TYPE", saved[1]);
        qputenv("WAYLAND_DISPLAY", saved[2]);
        qputenv("DISPLAY", saved[3]);
    }
};

// Runs under a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "tst_displaychoice.moc"
