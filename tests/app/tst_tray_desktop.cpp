// The real program on a real desktop: its icon in the tray host (trayer), clicks on it made with
// the X server's own pointer, the taskbar fallback where a desktop has no tray until later, and
// a real drag of the main window under the window manager.
#include "support/DesktopWindows.h"
#include "support/Layout.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zac::test;

namespace {

// The windows inside the tray host's panel.
QList<quint32> panelWindows(const QString &display = {})
{
    const QString panel = run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("panel")}, display);
    const auto id = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(panel);
    if (!id.hasMatch())
        return {};
    const QString tree =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), id.captured(1)}, display);
    QList<quint32> ids;
    for (auto it = QRegularExpression(QStringLiteral("^\\s+(0x[0-9a-f]+)"), QRegularExpression::MultilineOption)
                       .globalMatch(tree);
         it.hasNext();)
        ids << it.next().captured(1).toUInt(nullptr, 16);
    return ids;
}

// The program's icon: its window embedded in the panel, or 0.
quint32 trayIconOf(qint64 pid, const QString &display = {})
{
    const QList<quint32> inPanel = panelWindows(display);
    for (quint32 id : windowsOf(pid, display))
        if (inPanel.contains(id))
            return id;
    return 0;
}

// The visible main window (in the normal view), or 0.
quint32 mainWindowOf(qint64 pid, const QString &display = {})
{
    return visibleWindowsOfSize(pid, layout::mainWindow::normalView.px(), display).value(0);
}

bool xdotool(const QStringList &arguments, const QString &display = {})
{
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool clickAt(QPoint at, int button, const QString &display = {})
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}, display) &&
           xdotool({QStringLiteral("click"), QString::number(button)}, display);
}

// Points of the main window, a few pixels into its controls.
// The Minimize label of the menu strip.
constexpr QPoint minimizeLabel = layout::mainWindow::inWindow(layout::mainWindow::minimizeLabel, {20, 7});
// "Current Time :", a surface that drags the window.
constexpr QPoint currentTimeLabel = layout::mainWindow::inWindow(layout::mainWindow::currentTimeCaption, {20, 6});
// "&File", a menu label that never drags.
constexpr QPoint fileLabel = layout::mainWindow::inWindow(layout::mainWindow::fileLabel, {8, 7});

// A second X server of the test's own with a window manager and, on request, a tray host: the
// desktop session always has a tray, and this desktop starts without one.
class SecondDesktop
{
public:
    ~SecondDesktop()
    {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->kill();
            (*it)->waitForFinished(5000);
        }
    }

    bool start()
    {
        int n = 140;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            ++n;
        m_display = QStringLiteral(":%1").arg(n);
        // -noreset: the server would otherwise reset when the readiness probe disconnects, and
        // refuse the window manager that connects during the reset.
        launch(QStringLiteral("Xvfb"),
               {m_display, QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!QTest::qWaitFor([&] { return !run(QStringLiteral("xdpyinfo"), {}, m_display).isEmpty(); }, 10000))
            return false;
        launch(QStringLiteral("openbox"), {});
        return QTest::qWaitFor(
            [&] {
                return !run(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, m_display)
                            .contains(QStringLiteral("not found"));
            },
            10000);
    }

    bool startTray()
    {
        launch(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("pixel"), QStringLiteral("--width"),
                QStringLiteral("120"), QStringLiteral("--height"), QStringLiteral("24")});
        return QTest::qWaitFor(
            [&] {
                return !run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("panel")}, m_display)
                            .isEmpty();
            },
            10000);
    }

    QString display() const { return m_display; }

private:
    void launch(const QString &program, const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        process->setProcessEnvironment(env);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, arguments);
        process->waitForStarted(5000);
        m_processes.push_back(std::move(process));
    }

    QString m_display;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace

class TestTrayDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session (tests/desktop-session.sh)");
        QVERIFY2(!panelWindows().isEmpty() || !run("xwininfo", {"-name", "panel"}).isEmpty(),
                 "the desktop session has no tray host");
    }

    // Minimize hides the window to the icon; a left click brings it back; a right click opens the
    // menu without showing the window; Exit from that menu ends the program and takes the icon.
    void iconInTheTray()
    {
        RunningProgram program;
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();
        quint32 main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = mainWindowOf(pid)) != 0, 10000);
        quint32 icon = 0;
        QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconOf(pid)) != 0, 10000);
        const QPoint iconCentre = windowInfo(icon).geometry.center();

        const QRect mainRect = windowInfo(main).geometry;
        QVERIFY(clickAt(mainRect.topLeft() + minimizeLabel, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!windowInfo(main).viewable, 5000);
        QVERIFY(trayIconOf(pid) != 0);

        QVERIFY(clickAt(iconCentre, 1));
        QTRY_VERIFY_WITH_TIMEOUT(windowInfo(main).viewable, 5000);

        QVERIFY(clickAt(windowInfo(main).geometry.topLeft() + minimizeLabel, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!windowInfo(main).viewable, 5000);
        QTest::qWait(600); // not the second click of a pair
        QVERIFY(clickAt(iconCentre, 3));
        quint32 menu = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (quint32 id : windowsOf(pid, {}, true))
                    if (id != main && id != icon)
                        menu = id;
                return menu != 0;
            }(),
            5000);
        QVERIFY(!windowInfo(main).viewable);
        const QRect menuRect = windowInfo(menu).geometry;
        QVERIFY2(menuRect.height() > 150, "the menu has eight items");

        // E&xit is the last item.
        QVERIFY(clickAt(QPoint(menuRect.left() + 30, menuRect.bottom() - 8), 1));
        QVERIFY(program.process().waitForFinished(5000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!panelWindows().contains(icon), 5000);
    }

    // Minimized by the system (a "minimize all", the taskbar): the window leaves the screen and the
    // taskbar for the tray, and a click on the icon brings it back in its normal state.
    void systemMinimizeHidesToTheTray()
    {
        RunningProgram program;
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();
        quint32 main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = mainWindowOf(pid)) != 0, 10000);
        quint32 icon = 0;
        QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconOf(pid)) != 0, 10000);

        QVERIFY(xdotool({"windowminimize", QString::number(main)}));
        QTRY_VERIFY_WITH_TIMEOUT(!windowInfo(main).viewable, 5000);
        // Withdrawn, not iconified: no taskbar entry is left.
        QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-id", QString::number(main), "WM_STATE"}).contains("not found"), 5000);

        QVERIFY(clickAt(windowInfo(icon).geometry.center(), 1));
        QTRY_VERIFY_WITH_TIMEOUT(windowInfo(main).viewable, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-id", QString::number(main), "WM_STATE"}).contains("Normal"), 5000);
    }

    // Without a tray, Minimize puts the window on the taskbar; a tray host that starts later
    // gets the icon, and from then on Minimize hides to it.
    void trayArrivingLater()
    {
        SecondDesktop desktop;
        QVERIFY(desktop.start());
        const QString display = desktop.display();
        RunningProgram program({}, display);
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();
        quint32 main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = mainWindowOf(pid, display)) != 0, 10000);
        // Managed by the window manager before it is clicked.
        QTRY_VERIFY2_WITH_TIMEOUT(
            run("xprop", {"-id", QString::number(main), "WM_STATE"}, display).contains("Normal"),
            qPrintable(run("xprop", {"-id", QString::number(main)}, display) + run("xprop", {"-root"}, display)),
            10000);

        QVERIFY(clickAt(windowInfo(main, display).geometry.topLeft() + minimizeLabel, 1, display));
        QTRY_VERIFY2_WITH_TIMEOUT(
            run("xprop", {"-id", QString::number(main), "WM_STATE"}, display).contains(QStringLiteral("Iconic")),
            qPrintable(run("xprop", {"-id", QString::number(main)}, display)), 5000);

        QVERIFY(desktop.startTray());
        // The program looks for a tray every few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(trayIconOf(pid, display) != 0, 20000);

        // Back from the taskbar, then into the tray.
        QVERIFY(xdotool({"windowactivate", QString::number(main)}, display));
        QTRY_VERIFY_WITH_TIMEOUT(windowInfo(main, display).viewable, 5000);
        QVERIFY(clickAt(windowInfo(main, display).geometry.topLeft() + minimizeLabel, 1, display));
        QTRY_VERIFY_WITH_TIMEOUT(!windowInfo(main, display).viewable, 5000);
        QVERIFY(!run("xprop", {"-id", QString::number(main), "WM_STATE"}, display).contains(QStringLiteral("Iconic")));
    }

    // Pressing the left button on a surface and moving moves the window under the window manager;
    // the right button, or a menu label, does not.
    void dragMovesTheWindow_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on a surface") << currentTimeLabel << 1 << true;
        QTest::newRow("right on a surface") << currentTimeLabel << 3 << false;
        QTest::newRow("left on a menu label") << fileLabel << 1 << false;
    }

    void dragMovesTheWindow()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(int, button);
        QFETCH(bool, moves);
        RunningProgram program;
        QVERIFY(program.process().waitForStarted());
        quint32 main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = mainWindowOf(program.pid())) != 0, 10000);
        const QPoint before = windowInfo(main).geometry.topLeft();
        const QPoint start = before + pressAt;
        const QPoint offset(-150, 120);

        QVERIFY(xdotool({"mousemove", QString::number(start.x()), QString::number(start.y())}));
        QVERIFY(xdotool({"mousedown", QString::number(button)}));
        // The move starts at the first motion, as a hand's does, a pixel or two from the press;
        // from there the window follows the pointer.
        const QPoint firstMotion(2, 0);
        QVERIFY(xdotool({"mousemove", QString::number(start.x() + 2), QString::number(start.y())}));
        QTest::qWait(50);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = start + offset * step / 10;
            QVERIFY(xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}));
            QTest::qWait(20);
        }
        QVERIFY(xdotool({"mouseup", QString::number(button)}));
        QTest::qWait(300);
        if (button == 3)
            QVERIFY(xdotool({"key", "Escape"})); // a right press may have opened nothing, or a menu

        const QPoint after = windowInfo(main).geometry.topLeft();
        if (moves)
            QVERIFY2((after - (before + offset - firstMotion)).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("from %1,%2 to %3,%4")
                                    .arg(before.x())
                                    .arg(before.y())
                                    .arg(after.x())
                                    .arg(after.y())));
        else
            QCOMPARE(after, before);
        // The window still takes clicks after a move: Minimize hides it.
        QVERIFY(clickAt(after + minimizeLabel, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!windowInfo(main).viewable, 5000);
    }
};

QTEST_GUILESS_MAIN(TestTrayDesktop)
#include "tst_tray_desktop.moc"
