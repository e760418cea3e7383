// The one drag handler: which widgets move their window, with which buttons.
#include "platform/SurfaceDrag.h"
#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"
#include "support/FakeWindowDrag.h"
#include "support/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zac;

namespace {

// A frameless window that is itself a surface, with a marked picture, a text lying on that
// picture, a marked switch label and two controls that must never drag.
class Window : public PictureBox
{
public:
    Window() : PictureBox(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("window"));
        resize(300, 200);
        SurfaceDrag::mark(this);

        auto *picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setGeometry(10, 10, 150, 80);
        SurfaceDrag::mark(picture);
        auto *text = new QLabel(QStringLiteral("text on the picture"), picture);
        text->setObjectName(QStringLiteral("text"));
        text->setGeometry(10, 10, 120, 20);

        auto *switchLabel = new ClickLabel(QStringLiteral("Alarm ON"), this);
        switchLabel->setObjectName(QStringLiteral("switch"));
        switchLabel->setGeometry(180, 10, 100, 20);
        SurfaceDrag::mark(switchLabel);

        auto *control = new ClickLabel(QStringLiteral("&File"), this);
        control->setObjectName(QStringLiteral("control"));
        control->setGeometry(180, 40, 100, 20);
        auto *button = new QPushButton(QStringLiteral("OK"), this);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(180, 70, 100, 30);
    }
};

// Where to press: the middle of the named widget, or an empty corner of the window itself.
QPoint pressPoint(QWidget *widget)
{
    return widget->isWindow() ? QPoint(5, widget->height() - 5) : widget->rect().center();
}

} // namespace

class TestSurfaceDrag : public QObject
{
    Q_OBJECT

    FakeWindowDrag m_drag;
    std::unique_ptr<SurfaceDrag> m_handler;
    std::unique_ptr<Window> m_window;
    int m_before = 0; // moves asked for before the test function ran

    QWidget *widget(const QString &name)
    {
        return name == QLatin1String("window") ? m_window.get() : m_window->findChild<QWidget *>(name);
    }

private slots:
    void initTestCase()
    {
        m_handler = std::make_unique<SurfaceDrag>(m_drag);
        qApp->installEventFilter(m_handler.get());
    }

    void init()
    {
        // Made after the handler exists: windows built later are served too.
        m_window = std::make_unique<Window>();
        m_window->move(100, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_before = m_drag.dragCount();
    }

    void cleanup() { m_window.reset(); }

    void buttonsAndSurfaces_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Qt::MouseButton>("secondButton"); // pressed as well before moving
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("drags");

        const auto none = Qt::KeyboardModifiers();
        QTest::newRow("window, left") << "window" << Qt::LeftButton << none << Qt::NoButton << true << true;
        QTest::newRow("picture, left") << "picture" << Qt::LeftButton << none << Qt::NoButton << true << true;
        QTest::newRow("switch label, left") << "switch" << Qt::LeftButton << none << Qt::NoButton << true << true;
        QTest::newRow("left with shift") << "picture" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                         << Qt::NoButton << true << true;
        QTest::newRow("left with ctrl") << "window" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                        << Qt::NoButton << true << true;
        QTest::newRow("press without moving") << "picture" << Qt::LeftButton << none << Qt::NoButton << false << false;
        QTest::newRow("right") << "picture" << Qt::RightButton << none << Qt::NoButton << true << false;
        QTest::newRow("middle") << "window" << Qt::MiddleButton << none << Qt::NoButton << true << false;
        QTest::newRow("left and right") << "picture" << Qt::LeftButton << none << Qt::RightButton << true << false;
        QTest::newRow("right, then left") << "switch" << Qt::RightButton << none << Qt::LeftButton << true << false;
        // A text lying on a surface passes the press on to it, but is no surface itself.
        QTest::newRow("text on a surface") << "text" << Qt::LeftButton << none << Qt::NoButton << true << false;
        QTest::newRow("menu label") << "control" << Qt::LeftButton << none << Qt::NoButton << true << false;
        QTest::newRow("button") << "button" << Qt::LeftButton << none << Qt::NoButton << true << false;
    }

    void buttonsAndSurfaces()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Qt::MouseButton, secondButton);
        QFETCH(bool, moves);
        QFETCH(bool, drags);

        QWidget *w = widget(target);
        QVERIFY(w);
        const QPoint at = pressPoint(w);
        const int before = m_drag.dragCount();
        QTest::mousePress(w, button, modifiers, at);
        if (secondButton != Qt::NoButton)
            QTest::mousePress(w, secondButton, modifiers, at);
        if (moves) {
            for (int step = 1; step <= 3; ++step)
                QTest::mouseMove(w, at + QPoint(4 * step, 2 * step));
        }
        if (secondButton != Qt::NoButton)
            QTest::mouseRelease(w, secondButton, modifiers, at);
        QTest::mouseRelease(w, button, modifiers, at);

        // One move per press, and always of the whole window.
        QCOMPARE(m_drag.dragCount() - before, drags ? 1 : 0);
        if (drags)
            QCOMPARE(m_drag.draggedWindows().last().data(), m_window.get());
    }

    // The pointer passing over a surface with no button held moves nothing.
    void hoverDoesNotDrag()
    {
        QWidget *picture = widget(QStringLiteral("picture"));
        QTest::mouseMove(picture, QPoint(20, 20));
        QTest::mouseMove(picture, QPoint(40, 30));
        QCOMPARE(m_drag.dragCount(), m_before);
    }

    // A surface that is also a switch still gets its click when the pointer stays put.
    void clickOnASwitchSurfaceStaysAClick()
    {
        auto *label = static_cast<ClickLabel *>(widget(QStringLiteral("switch")));
        QSignalSpy clicked(label, &ClickLabel::clicked);
        test::click(label);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(m_drag.dragCount(), m_before);
    }

    // A press that became a drag is no click, on any surface that also takes clicks: the release
    // lands where the press was, as it does when the window followed the pointer.
    void dragIsNoClick_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("switch label") << "switch";
        QTest::newRow("picture") << "picture";
        QTest::newRow("window") << "window";
    }

    void dragIsNoClick()
    {
        QFETCH(QString, target);
        QWidget *w = widget(target);
        QSignalSpy clicked(w, SIGNAL(clicked()));
        QVERIFY(clicked.isValid());
        const QPoint at = pressPoint(w);
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(80, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QCOMPARE(m_drag.dragCount(), m_before + 1);
        QCOMPARE(clicked.size(), 0);

        // The next press and release without a move is a click again.
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.size(), 1);
    }

    // After a press that did not drag, a later move with the button up starts nothing.
    void releaseEndsThePress()
    {
        QWidget *picture = widget(QStringLiteral("picture"));
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(picture, QPoint(50, 40));
        QCOMPARE(m_drag.dragCount(), m_before);
    }
};

QTEST_MAIN(TestSurfaceDrag)
#include "tst_surfacedrag.moc"
