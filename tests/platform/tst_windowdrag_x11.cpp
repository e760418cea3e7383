#include <QProcess>
#include <QtTest>

#include "platform/DragSurface.h"
#include "platform/linux/QtWindowDrag.h"

using namespace zac;

// Moves a real window under Xvfb with openbox, with the X server's own pointer driven by
// xdotool: press on a surface, move, release, and see where the window ended up, and that the
// window takes clicks again afterwards.
class QtWindowDragX11Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFollowsThePointer_data();
    void windowFollowsThePointer();

private:
    static bool xdotool(const QStringList &arguments);
    static bool movePointer(QPoint global);
    static QPoint serverPosition(const QWidget &window);
};

void QtWindowDragX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("no X11 display: this test runs inside tests/desktop-session.sh");
}

bool QtWindowDragX11Test::xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool QtWindowDragX11Test::movePointer(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

QPoint QtWindowDragX11Test::serverPosition(const QWidget &window)
{
    QProcess query;
    query.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window.winId())});
    if (!query.waitForFinished(10000))
        return {-1, -1};
    QPoint position(-1, -1);
    for (const QByteArray &line : query.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            position.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            position.setY(line.mid(2).toInt());
    }
    return position;
}

void QtWindowDragX11Test::windowFollowsThePointer_data()
{
    QTest::addColumn<QtWindowDrag::Mode>("mode");
    QTest::addColumn<bool>("followedByUs");
    // openbox is there, so the window manager runs the move.
    QTest::newRow("window manager's move") << QtWindowDrag::Mode::SystemMoveFirst << false;
    QTest::newRow("following the pointer") << QtWindowDrag::Mode::PointerOnly << true;
}

void QtWindowDragX11Test::windowFollowsThePointer()
{
    QFETCH(QtWindowDrag::Mode, mode);
    QFETCH(bool, followedByUs);

    QtWindowDrag drag(mode);
    DragSurface window(drag);
    window.move(300, 300);
    window.show();
    window.raise();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window manager may place the window itself: take the place it got once it settles.
    QPoint start = window.pos();
    QTRY_VERIFY_WITH_TIMEOUT(std::exchange(start, window.pos()) == window.pos(), 5000);

    // Press on the surface and make a first small move with the button held: the surface then
    // asks for the drag, with the pointer where that move left it.
    const QPoint pressAt = start + QPoint(60, 50);
    const QPoint dragFrom = pressAt + QPoint(4, 3);
    QVERIFY(movePointer(pressAt));
    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(window.presses, 1, 10000);
    QVERIFY(movePointer(dragFrom));
    QTRY_VERIFY_WITH_TIMEOUT(window.dragMovesSeen >= 1, 10000);
    QCOMPARE(drag.isFollowingPointer(), followedByUs);

    // Move in steps. The window manager takes the pointer only once it has read the request, and
    // it places the window by the pointer's offset from where the move began, so a nudge after
    // that lands the window exactly. The X server tells where the window is while the manager,
    // which tells the program only at the end, is still moving it.
    const QPoint target = dragFrom + QPoint(230, 140);
    const QPoint expected = start + (target - dragFrom);
    for (int step = 1; step <= 5; ++step)
        QVERIFY(movePointer(dragFrom + (target - dragFrom) * step / 5));
    const auto arrived = [&] { return QTest::qWaitFor([&] { return serverPosition(window) == expected; }, 1000); };
    for (int nudge = 0; !arrived() && nudge < 10; ++nudge) {
        QVERIFY(movePointer(target + QPoint(1, 1)));
        QVERIFY(movePointer(target));
    }
    QCOMPARE(serverPosition(window), expected);
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), expected, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!drag.isFollowingPointer(), 10000);
    QCOMPARE(window.presses, 1);

    // After the release the window stays put. The click after the move is a barrier: when it has
    // arrived, the move before it has been dealt with (and a move still running would have taken it).
    QVERIFY(movePointer(target + QPoint(40, 30)));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(window.presses, 2, 10000);
    QCOMPARE(window.pos(), expected);
    QCOMPARE(serverPosition(window), expected);
}

QTEST_MAIN(QtWindowDragX11Test)
#include "tst_windowdrag_x11.moc"
