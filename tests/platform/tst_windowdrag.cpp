#include <QCursor>
#include <QtTest>

#include "platform/DragSurface.h"
#include "platform/linux/QtWindowDrag.h"

using namespace zac;

// On the offscreen platform there is no window manager: startSystemMove is refused and the
// window must follow the pointer by itself. The pointer is moved with QCursor::setPos, which
// this platform turns into real mouse-move events with the buttons held.
class QtWindowDragTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsThePointerUntilRelease_data();
    void followsThePointerUntilRelease();
    void noDragWithoutTheLeftButton();
    void hidingTheWindowEndsTheDrag();

private:
    static void movePointer(QPoint global);
    static void press(DragSurface &window, QPoint global);
    static void release(DragSurface &window, QPoint global);
};

void QtWindowDragTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QFAIL(
            "drives the pointer of the offscreen platform: run it through ctest, which sets QT_QPA_PLATFORM=offscreen");
}

void QtWindowDragTest::movePointer(QPoint global)
{
    QCursor::setPos(global);
    QCoreApplication::processEvents(); // the platform queues the move it makes of it
}

void QtWindowDragTest::press(DragSurface &window, QPoint global)
{
    movePointer(global);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, global - window.pos());
}

void QtWindowDragTest::release(DragSurface &window, QPoint global)
{
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, global - window.pos());
}

void QtWindowDragTest::followsThePointerUntilRelease_data()
{
    QTest::addColumn<QtWindowDrag::Mode>("mode");
    QTest::newRow("system move refused") << QtWindowDrag::Mode::SystemMoveFirst;
    QTest::newRow("pointer only") << QtWindowDrag::Mode::PointerOnly;
}

void QtWindowDragTest::followsThePointerUntilRelease()
{
    QFETCH(QtWindowDrag::Mode, mode);
    QtWindowDrag drag(mode);
    DragSurface window(drag);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPoint pointer(160, 150); // on the surface
    press(window, pointer);
    QCOMPARE(window.presses, 1);
    // Small steps, each inside the window where it was: the first starts the drag, the rest
    // must move the window along with the pointer, past the point where the pointer would have
    // left the window's old place.
    for (int step = 0; step < 12; ++step) {
        pointer += QPoint(25, 15);
        movePointer(pointer);
    }
    QVERIFY(drag.isFollowingPointer());
    QCOMPARE(window.dragMovesSeen, 1); // the surface saw the first move only; the rest went to the drag
    // The first step started the drag where the pointer then was; the window followed from there.
    const QPoint expected = QPoint(100, 100) + QPoint(11 * 25, 11 * 15);
    QCOMPARE(window.pos(), expected);

    release(window, pointer);
    QVERIFY(!drag.isFollowingPointer());
    movePointer(pointer + QPoint(30, 30));
    QCOMPARE(window.pos(), expected);
    QVERIFY(!QWidget::mouseGrabber());
}

void QtWindowDragTest::noDragWithoutTheLeftButton()
{
    QtWindowDrag drag(QtWindowDrag::Mode::PointerOnly);
    DragSurface window(drag);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Called with no button held (a late event): nothing may stick to the pointer.
    drag.drag(window.surface());
    QVERIFY(!drag.isFollowingPointer());
    movePointer(QPoint(300, 300));
    QCOMPARE(window.pos(), QPoint(100, 100));
    drag.drag(nullptr); // harmless
}

void QtWindowDragTest::hidingTheWindowEndsTheDrag()
{
    QtWindowDrag drag(QtWindowDrag::Mode::PointerOnly);
    DragSurface window(drag);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint pointer(160, 150);
    press(window, pointer);
    movePointer(pointer + QPoint(10, 10));
    QVERIFY(drag.isFollowingPointer());
    window.hide();
    QVERIFY(!drag.isFollowingPointer());
    QVERIFY(!QWidget::mouseGrabber());
    release(window, pointer + QPoint(10, 10));
}

QTEST_MAIN(QtWindowDragTest)
#include "tst_windowdrag.moc"
