/*
 * Tests the X11 tray icon: a table-driven check of how QSystemTrayIcon activation reasons map to
 * TrayIcon::Activation, then live tests that show the icon, wait for the tray host to embed it,
 * and click it with xdotool. initTestCase must run first, because it reads the panel's screen
 * rectangle from xwininfo into m_panel. showIconAndFindIt relies on that rectangle to tell when
 * the icon has been embedded and where its centre is. Each live test then moves the X pointer
 * there and clicks. A QSignalSpy on TrayIcon::activated collects the reported activations, and the
 * test checks that the expected one arrives and that nothing stray is reported with it.
 */
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "platform/linux/QtTrayIcon.h"

using namespace zac;

// Lets Activation serve as a QTest data column and be read back from the QVariants that QSignalSpy
// stores.
Q_DECLARE_METATYPE(zac::TrayIcon::Activation)

// The icon in the desktop session's tray host (trayer): it must be offered, shown, and report
// real clicks made with the X server's own pointer (xdotool).
class QtTrayIconTest : public QObject
{
    Q_OBJECT

private slots:
    void activationFor_data();
    void activationFor();
    void initTestCase();
    void availableAndShown();
    void clicksAreReported_data();
    void clicksAreReported();
    void rightClickOpensTheMenu();

private:
    static QIcon makeIcon();
    static bool xdotool(const QStringList &arguments);
    bool showIconAndFindIt(QtTrayIcon &icon, QPoint *centre);

    QRect m_panel; // the tray host's strip, in screen coordinates
};

void QtTrayIconTest::activationFor_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    // activationFor returns an optional-like value, and activationFor flattens an empty one to -1
    // so every row compares as a plain int.
    QTest::addColumn<int>("activation"); // -1: not reported
    QTest::newRow("single click") << QSystemTrayIcon::Trigger << int(TrayIcon::Activation::LeftClick);
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << int(TrayIcon::Activation::DoubleClick);
    QTest::newRow("context") << QSystemTrayIcon::Context << int(TrayIcon::Activation::RightClick);
    // A middle click and an unknown reason must map to nothing, so the icon emits no activation
    // for them.
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << -1;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << -1;
}

void QtTrayIconTest::activationFor()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(int, activation);
    const auto mapped = QtTrayIcon::activationFor(reason);
    QCOMPARE(mapped ? int(*mapped) : -1, activation);
}

void QtTrayIconTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("no X11 display: this test runs inside tests/desktop-session.sh");
    // Runtime registration, needed for QSignalSpy to record the Activation argument of activated.
    qRegisterMetaType<TrayIcon::Activation>();
    // Where the tray host is: an icon is embedded once it lies inside this strip.
    QProcess info;
    // Queries the window named "panel"; the wait is bounded at 10 s so a missing tool fails the
    // test instead of hanging it.
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("panel")});
    QVERIFY(info.waitForFinished(10000));
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&](const QString &name) {
        // Matches lines such as "Width: 180" and takes the signed integer after the colon. A field
        // that is absent yields -1.
        const QRegularExpressionMatch match = QRegularExpression(name + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    m_panel = QRect(field(QStringLiteral("Absolute upper-left X")), field(QStringLiteral("Absolute upper-left Y")),
                    field(QStringLiteral("Width")), field(QStringLiteral("Height")));
    // Any field that was not found leaves the width or height at -1 or 0. The whole xwininfo
    // output is printed so the cause can be seen.
    QVERIFY2(m_panel.width() > 0 && m_panel.height() > 0, qPrintable(text));
}

QIcon QtTrayIconTest::makeIcon()
{
    // A visible, non-empty 22x22 pixmap, so the tray host has something to embed and paint.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkBlue);
    QPainter painter(&pixmap);
    painter.fillRect(6, 6, 10, 10, Qt::yellow);
    return QIcon(pixmap);
}

bool QtTrayIconTest::xdotool(const QStringList &arguments)
{
    // QProcess::execute returns the exit code, or a negative value if the program could not start
    // or crashed. Every case except exit 0 counts as failure.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool QtTrayIconTest::showIconAndFindIt(QtTrayIcon &icon, QPoint *centre)
{
    icon.show(makeIcon(), QStringLiteral("Zorvane Alarm Clock"));
    // The tray host embeds the icon asynchronously; until then it sits where it was created.
    if (!QTest::qWaitFor([&] { return m_panel.contains(icon.geometry()); }, 15000))
        return false;
    *centre = icon.geometry().center();
    return true;
}

void QtTrayIconTest::availableAndShown()
{
    QtTrayIcon icon;
    QVERIFY(icon.isAvailable());
    // Being available does not show the icon; it only appears after show.
    QVERIFY(!icon.isShown());
    QPoint centre;
    QVERIFY(showIconAndFindIt(icon, &centre));
    QVERIFY(icon.isShown());
    icon.hide();
    QVERIFY(!icon.isShown());
}

void QtTrayIconTest::clicksAreReported_data()
{
    QTest::addColumn<QStringList>("click");
    QTest::addColumn<TrayIcon::Activation>("expected");
    QTest::newRow("left") << QStringList{QStringLiteral("click"), QStringLiteral("1")}
                          << TrayIcon::Activation::LeftClick;
    // Two presses of button 1, 80 ms apart, delivered as one double click.
    QTest::newRow("double") << QStringList{QStringLiteral("click"),   QStringLiteral("--repeat"), QStringLiteral("2"),
                                           QStringLiteral("--delay"), QStringLiteral("80"),       QStringLiteral("1")}
                            << TrayIcon::Activation::DoubleClick;
    QTest::newRow("right") << QStringList{QStringLiteral("click"), QStringLiteral("3")}
                           << TrayIcon::Activation::RightClick;
}

void QtTrayIconTest::clicksAreReported()
{
    QFETCH(QStringList, click);
    QFETCH(TrayIcon::Activation, expected);
    QtTrayIcon icon;
    QPoint centre;
    QVERIFY(showIconAndFindIt(icon, &centre));
    // The spy is attached only after the icon is shown, so it records just the clicks made below.
    QSignalSpy spy(&icon, &TrayIcon::activated);

    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())}));
    QVERIFY(xdotool(click));
    // Checks only the last signal, because a double click may first be reported as a single left
    // click.
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).value<TrayIcon::Activation>() == expected, 10000);
    // A middle click means nothing here and a right click nothing else: no stray left clicks.
    for (const QList<QVariant> &signal : spy) {
        const auto activation = signal.at(0).value<TrayIcon::Activation>();
        // A LeftClick is tolerated only as the first half of a double click. For the left and
        // right rows, any other activation fails.
        QVERIFY(activation == expected ||
                (expected == TrayIcon::Activation::DoubleClick && activation == TrayIcon::Activation::LeftClick));
    }
    // Leave the pointer away from the icon for the next click.
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("400")}));
    QTest::qWait(qApp->doubleClickInterval() + 100); // a fresh click must not count as the second of a pair
}

void QtTrayIconTest::rightClickOpensTheMenu()
{
    QtTrayIcon icon;
    QMenu menu;
    menu.addAction(QStringLiteral("&Set Alarm"));
    menu.addAction(QStringLiteral("E&xit"));
    // The menu is set before show, so the right click made below must open it.
    icon.setMenu(&menu);
    QPoint centre;
    QVERIFY(showIconAndFindIt(icon, &centre));
    QSignalSpy spy(&icon, &TrayIcon::activated);

    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())}));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), 10000);
    // Opening the menu still reports exactly one activation, the RightClick, and no extra signal.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<TrayIcon::Activation>(), TrayIcon::Activation::RightClick);
    menu.hide();
}

QTEST_MAIN(QtTrayIconTest)
#include "tst_trayicon.moc"
