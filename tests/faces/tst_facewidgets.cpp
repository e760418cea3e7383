/*
 * Drives the analog and stopwatch faces and the view menu as bare widgets. Each face sits alone in
 * a fresh top-level window, fed by a fake clock and a second ticker that the tests advance by
 * hand. The checks cover the painted hands' pixels, the signals the controls emit, how frames and
 * caption updates depend on visibility, the stopwatch's go, stop and reset, its fitted display
 * font, the menu's lasting highlight and which widgets are drag surfaces. init builds a clock at
 * 3:00:00 for every test, and cleanup tears down in dependency order.
 */
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "faces/AnalogFace.h"
#include "faces/Stopwatch.h"
#include "faces/StopwatchFace.h"
#include "faces/ViewMenu.h"
#include "platform/SurfaceDrag.h"
#include "skins/Artwork.h"
#include "skins/Palette.h"
#include "support/FakeClock.h"
#include "support/FakeWindowDrag.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::FakeClock;
using zac::test::hover;
namespace layout = zac::test::layout;

namespace {

QString text(QWidget *parent, const char *name)
{
    return child<QLabel>(parent, name)->text();
}

// Close enough to a hand's colour: antialiasing blends the edges, the middle of a line is solid.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// The faces' client areas, as they lie in the main window.
const QSize analogClient = layout::faces::clientOf(layout::faces::analogWindow);
// These sizes come from the window layouts, so the faces get the main window's geometry; for the
// analog face that is centre (105, 108) and radius 105.
const QSize stopwatchClient = layout::faces::clientOf(layout::faces::stopwatchWindow);

// The hour and second hands' colours, matched with near().
const QColor hourGrey(90, 90, 90);
const QColor secondRed(255, 0, 0);

} // namespace

class TestFaceWidgets : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<SecondTicker> m_ticker;
    // Owns the window and, through Qt parenting, the face inside it, so replacing it destroys the
    // previous face.
    std::unique_ptr<QWidget> m_window;
    // One artwork set, loaded from the application directory and shared by every face the tests
    // build.
    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};

    // Each call replaces m_window, so a second call in the same test destroys the face the first
    // call returned. The face gets raw pointers to the fake clock and ticker, which must outlive
    // it. A window that is never exposed only produces a warning.
    template <typename Face> Face *makeFace(const QSize &size)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(size);
        auto *face = new Face(m_window.get(), m_artwork);
        face->setGeometry(QRect(QPoint(0, 0), size));
        face->setTimeSource(m_clock.get(), m_ticker.get());
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            qWarning("window not exposed");
        }
        return face;
    }

private slots:
    void init()
    {
        // Every test starts at 3:00:00 on a fixed date, so the time captions begin at 3:00:00 AM.
        m_clock = std::make_unique<FakeClock>(QDate(2026, 12, 13), QTime(3, 0, 0));
        m_ticker = std::make_unique<SecondTicker>(*m_clock);
    }
    void cleanup()
    {
        // The window goes first because its face holds the ticker and the clock, and the ticker in
        // turn is built on the clock.
        m_window.reset();
        m_ticker.reset();
        m_clock.reset();
    }

    // The hands point where the clock says, in their colours, over the dial.
    void analogHandsPointAtTheTime()
    {
        auto *face = makeFace<AnalogFace>(analogClient);
        QCOMPARE(face->clockGeometry().centre(), QPointF(105, 108));
        QCOMPARE(face->clockGeometry().radius, 105);

        // 3 o'clock: the hour hand points right, the minute and second hands up (the second on top).
        QImage shot = face->grab().toImage();
        // The hour hand, 42 long, covers the point 30 px right of centre. 60 px up is beyond the
        // minute hand's 57.75 but within the second hand's 68.25, so red there shows the second
        // hand.
        QVERIFY(near(shot.pixelColor(105 + 30, 108), hourGrey));
        QVERIFY(near(shot.pixelColor(105, 108 - 60), secondRed));
        QVERIFY(!near(shot.pixelColor(105 - 30, 108), hourGrey)); // nothing points left

        // 9:00:30: the hour hand points left (drawn at -90 degrees), the second hand down.
        m_clock->setWall(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 30), QTimeZone::utc()));
        // printClock repaints at once from the new wall time.
        face->printClock();
        shot = face->grab().toImage();
        QVERIFY(near(shot.pixelColor(105 - 30, 108), hourGrey));
        QVERIFY(!near(shot.pixelColor(105 + 30, 108), hourGrey));
        QVERIFY(near(shot.pixelColor(105, 108 + 60), secondRed));
        // 9:00:30 is 9.00833 h, which fMod reduces to -2.99167 h, that is -89.75 degrees.
        QCOMPARE(face->shownAngles().hour, -90.0 + 0.25);
        QCOMPARE(face->shownAngles().second, 180.0);
    }

    // Clicking the bare face closes the drop-downs and redraws the hands at once.
    void analogClickRedraws()
    {
        auto *face = makeFace<AnalogFace>(analogClient);
        QSignalSpy menuClose(face, &AnalogFace::menuCloseRequested);
        m_clock->advance(15);
        // (30, 200) lies on the bare face. The 15 s advance shows up straight after the click as
        // 15 x 6 = 90 degrees.
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(30, 200));
        QCOMPARE(menuClose.count(), 1);
        QCOMPARE(face->shownAngles().second, 90.0);
    }

    // Dragging the window by the bare face is no click: the drop-downs stay as they are.
    void analogDragIsNoClick()
    {
        FakeWindowDrag drag;
        SurfaceDrag surfaces(drag);
        // The application-wide filter sees the face's mouse events. It is removed before the
        // checks so it cannot reach later tests.
        qApp->installEventFilter(&surfaces);
        auto *face = makeFace<AnalogFace>(QSize(210, 216));
        QSignalSpy menuClose(face, &AnalogFace::menuCloseRequested);
        QTest::mousePress(face, Qt::LeftButton, {}, QPoint(30, 200));
        // The 80 px move starts one drag, and after a drag the release does not count as a click.
        QTest::mouseMove(face, QPoint(110, 200));
        QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(30, 200));
        qApp->removeEventFilter(&surfaces);
        QCOMPARE(drag.dragCount(), 1);
        QCOMPARE(menuClose.count(), 0);
    }

    // A frame is painted once the second hand's tip has moved a whole pixel of the screen, on the
    // display's frame grid: no sooner (a step that changes no pixel costs a wake-up), and no later
    // than the frame in which the step is reached.
    void analogFramesFollowTheSecondHandsStep_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("small face") << QSize(100, 100);
        QTest::newRow("the window's face") << analogClient;
        QTest::newRow("large face") << QSize(1200, 1200);
    }
    void analogFramesFollowTheSecondHandsStep()
    {
        QFETCH(QSize, client);
        auto *face = makeFace<AnalogFace>(client);
        QTRY_VERIFY(face->isAnimating());
        const double rate = face->screen()->refreshRate();
        // The display's frame time, capped at 60 Hz and taken as 60 Hz when the screen reports no
        // rate. The face's interval must be a whole number of these frames.
        const double display = 1000.0 / (rate > 1 ? std::min(rate, 60.0) : 60.0);
        const double interval = face->frameIntervalMs();
        const double frames = interval / display;
        QCOMPARE(frames, std::round(frames));
        QVERIFY(frames >= 1);
        const auto tipMove = [&](double ms) {
            // The device pixels the second hand's tip travels along its circle in ms milliseconds:
            // length x pixel ratio x 2 pi x ms / 60000.
            return face->clockGeometry().secondHandLength * face->devicePixelRatioF() * 2 * M_PI * ms / 60000.0;
        };
        // For the window's face at 60 Hz and ratio 1, the tip moves about 0.00715 px per ms, so
        // one pixel takes 140 ms. Nine frames (150 ms) reach it and eight (133 ms) do not.
        QVERIFY(frames == 1 || tipMove(interval) >= 1.0);
        QVERIFY(frames == 1 || tipMove(interval - display) < 1.0);
    }

    // The hands are painted at the display's rate only while the face can be seen.
    void analogAnimatesOnlyOnScreen()
    {
        auto *face = makeFace<AnalogFace>(analogClient);
        QTRY_VERIFY(face->isAnimating());
        // Frames follow the clock: a second hand that stands still is not painted again.
        quint64 before = face->framesPainted();
        // The fake clock stands still here, so 100 ms of real time paint nothing new.
        QTest::qWait(100);
        QCOMPARE(face->framesPainted(), before);
        // Ten 200 ms steps, each followed by a wait of just over one frame interval, give the face
        // a new position to paint each time.
        for (int i = 0; i < 10; ++i) {
            m_clock->advanceMs(200);
            QTest::qWait(int(face->frameIntervalMs()) + 10);
        }
        QVERIFY(face->framesPainted() > before + 3);

        face->hide();
        QTRY_VERIFY(!face->isAnimating());
        face->show();
        QTRY_VERIFY(face->isAnimating());

        m_window->hide(); // into the tray
        QTRY_VERIFY(!face->isAnimating());
        m_window->show();
        QTRY_VERIFY(face->isAnimating());

        // Minimizing is the third way out of view, after hiding the face and hiding the window.
        m_window->showMinimized();
        QTRY_VERIFY(!face->isAnimating());
        m_window->showNormal();
        QTRY_VERIFY(face->isAnimating());
    }

    // Each face's controls send their requests; the analog ones close the drop-downs first.
    void analogControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("menuCloses");
        // An empty request means the control raises none of the three request signals. Only View
        // leaves the drop-downs open.
        QTest::newRow("minimize") << "Image12"
                                  << "minimizeRequested" << 1;
        QTest::newRow("exit") << "ImgAnalogClose"
                              << "exitRequested" << 1;
        QTest::newRow("view") << "lblAnalogView"
                              << "viewMenuRequested" << 0;
        QTest::newRow("title") << "lblAnalogTitle"
                               << "" << 1;
        QTest::newRow("time") << "lblTimeAnalog"
                              << "" << 1;
        QTest::newRow("time frame") << "lblBackHighlight"
                                    << "" << 1;
    }
    void analogControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, request);
        QFETCH(int, menuCloses);
        auto *face = makeFace<AnalogFace>(analogClient);
        QSignalSpy menuClose(face, &AnalogFace::menuCloseRequested);
        QSignalSpy minimize(face, &AnalogFace::minimizeRequested);
        QSignalSpy exit(face, &AnalogFace::exitRequested);
        QSignalSpy view(face, &AnalogFace::viewMenuRequested);
        click(child(face, control.toLatin1().constData()));
        QCOMPARE(menuClose.count(), menuCloses);
        QCOMPARE(minimize.count(), request == QLatin1String("minimizeRequested") ? 1 : 0);
        QCOMPARE(exit.count(), request == QLatin1String("exitRequested") ? 1 : 0);
        QCOMPARE(view.count(), request == QLatin1String("viewMenuRequested") ? 1 : 0);
    }

    // The time captions come from the one ticker, only while they can be seen, and are brought
    // up to date the moment they come back into view.
    void captionsFollowTheTickerWhileSeen_data()
    {
        QTest::addColumn<bool>("stopwatch");
        QTest::newRow("analog") << false;
        QTest::newRow("stopwatch") << true;
    }
    void captionsFollowTheTickerWhileSeen()
    {
        QFETCH(bool, stopwatch);
        QWidget *face = stopwatch ? static_cast<QWidget *>(makeFace<StopwatchFace>(stopwatchClient))
                                  : makeFace<AnalogFace>(analogClient);
        const char *timeLabel = stopwatch ? "Label11stop" : "lblTimeAnalog";
        // The caption is waited for because it fills in once the face is shown. While the caption
        // can be seen, the ticker must report that seconds are wanted.
        QTRY_COMPARE(text(face, timeLabel), QStringLiteral("3:00:00 AM"));
        QVERIFY(m_ticker->secondsWanted());
        if (stopwatch) {
            QCOMPARE(text(face, "Label12stop"), QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat));
        }

        m_clock->advance(1);
        // process hands the advanced second on, and the caption shows it without any wait.
        m_ticker->process();
        QCOMPARE(text(face, timeLabel), QStringLiteral("3:00:01 AM"));

        m_window->hide();
        QTRY_VERIFY(!m_ticker->secondsWanted());
        m_clock->advance(1);
        m_ticker->process();
        QCOMPARE(text(face, timeLabel), QStringLiteral("3:00:01 AM")); // not fed while hidden

        // The clock now reads 3:00:02 on the next day (3:00:00 plus 1 + 1 + 86400 s), and on
        // showing both the time and the stopwatch's date caption catch up.
        m_clock->advance(86400);
        m_window->show();
        QTRY_COMPARE(text(face, timeLabel), QStringLiteral("3:00:02 AM"));
        QVERIFY(m_ticker->secondsWanted());
        if (stopwatch) {
            QCOMPARE(text(face, "Label12stop"), QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
        }
    }

    // GO, STOP and RESET by their pictures and their captions.
    void stopwatchButtons_data()
    {
        QTest::addColumn<QString>("go");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("reset");
        QTest::newRow("captions") << "Label4stop"
                                  << "Label5stop"
                                  << "Label7stop";
        QTest::newRow("pictures") << "Image1stop"
                                  << "Image2stop"
                                  << "Image3stop";
    }
    // The display takes the largest size, in half points up to 48, at which its longest time fits.
    void stopwatchDisplayFillsItsLabel()
    {
        auto *face = makeFace<StopwatchFace>(stopwatchClient);
        const auto *display = qobject_cast<QLabel *>(child(face, "lblRunStopWatch"));
        QVERIFY(display);
        const auto fits = [display](double points) {
            QFont font = display->font();
            font.setPointSizeF(points);
            const QFontMetrics metrics(font);
            // A size fits when "00:00:00" is no wider than the label less 12 and its line height
            // is at most the label's height plus 4.
            return metrics.horizontalAdvance(QStringLiteral("00:00:00")) <= display->width() - 12 &&
                   metrics.height() <= display->height() + 4;
        };
        const double points = display->font().pointSizeF();
        QVERIFY(display->font().bold());
        QVERIFY2(points > 20 && points <= 48, qPrintable(QString::number(points)));
        QVERIFY(fits(points));
        // Half a point more must overflow, unless the size already sits at the 48-point cap.
        QVERIFY2(points == 48 || !fits(points + 0.5), qPrintable(QString::number(points)));
    }

    void stopwatchButtons()
    {
        QFETCH(QString, go);
        QFETCH(QString, stop);
        QFETCH(QString, reset);
        auto *face = makeFace<StopwatchFace>(stopwatchClient);
        QSignalSpy menuClose(face, &StopwatchFace::menuCloseRequested);
        const auto press = [face](const QString &name) { click(child(face, name.toLatin1().constData())); };
        QCOMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:00"));

        press(go);
        QVERIFY(face->stopwatch()->isRunning());
        // 42.5 s of running. The display shows whole seconds, so it reads 00:00:42.
        m_clock->advanceMs(42'500);
        press(go); // running on: nothing changes
        QTRY_COMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:42"));

        press(stop);
        QVERIFY(!face->stopwatch()->isRunning());
        // The 20 stopped seconds are not counted, and a second STOP leaves the reading alone.
        m_clock->advance(20);
        press(stop);
        QCOMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:42"));

        press(go);
        // 42.5 + 0.5 = 43 s of running time in all, with the stopped 20 s left out.
        m_clock->advanceMs(500);
        QTRY_COMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:43"));

        press(reset);
        QVERIFY(!face->stopwatch()->isRunning());
        QCOMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:00"));
        // After RESET the reading stays at zero while the clock moves on.
        m_clock->advance(5);
        QTest::qWait(20);
        QCOMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:00"));
        // Each of the six presses, repeats included, asks once to close the drop-downs.
        QCOMPARE(menuClose.count(), 6);
    }

    // Nothing wakes for the stopwatch unless it runs and can be seen; its value is read when the
    // face comes back into view.
    void stopwatchRefreshesOnlyWhenSeenAndRunning()
    {
        auto *face = makeFace<StopwatchFace>(stopwatchClient);
        QTRY_VERIFY(!face->isRefreshing()); // stopped
        face->go();
        QTRY_VERIFY(face->isRefreshing());

        m_window->hide();
        QTRY_VERIFY(!face->isRefreshing());
        // 3 h 2 min 5 s pass while the face is hidden. The label keeps its old reading until the
        // face is seen again, then shows the full elapsed time.
        m_clock->advance(3 * 3600 + 125);
        QCOMPARE(text(face, "lblRunStopWatch"), QStringLiteral("00:00:00"));
        m_window->show();
        QTRY_COMPARE(text(face, "lblRunStopWatch"), QStringLiteral("03:02:05"));
        QVERIFY(face->isRefreshing());

        face->hide(); // another face is showing
        QTRY_VERIFY(!face->isRefreshing());
        face->show();
        QTRY_VERIFY(face->isRefreshing());
        // stop ends the refresh at once, which is why this check does not wait.
        face->stop();
        QVERIFY(!face->isRefreshing());
    }

    void stopwatchControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("exit");
        QTest::newRow("View caption") << "Label8stop" << true << false;
        QTest::newRow("View picture") << "Image4stop" << true << false;
        QTest::newRow("close") << "ImgStopClose" << false << true;
        QTest::newRow("display") << "lblRunStopWatch" << false << false;
        QTest::newRow("time") << "Label11stop" << false << false;
        QTest::newRow("frame caption") << "lblStopDateTime" << false << false;
    }
    void stopwatchControls()
    {
        QFETCH(QString, control);
        QFETCH(bool, view);
        QFETCH(bool, exit);
        auto *face = makeFace<StopwatchFace>(stopwatchClient);
        QSignalSpy menuClose(face, &StopwatchFace::menuCloseRequested);
        QSignalSpy viewSpy(face, &StopwatchFace::viewMenuRequested);
        QSignalSpy exitSpy(face, &StopwatchFace::exitRequested);
        click(child(face, control.toLatin1().constData()));
        QCOMPARE(viewSpy.count(), view ? 1 : 0);
        QCOMPARE(exitSpy.count(), exit ? 1 : 0);
        // Controls that raise View or exit do not also ask to close the drop-downs; each other
        // listed control asks exactly once.
        QCOMPARE(menuClose.count(), view || exit ? 0 : 1);
    }

    // The item the pointer passed over last stays highlighted, also across closing and opening.
    void viewMenuHighlightStays()
    {
        // A menu with no parent, shown as its own window.
        ViewMenu menu(nullptr, m_artwork);
        QSignalSpy chosen(&menu, &ViewMenu::faceChosen);
        menu.show();
        QVERIFY(menu.highlighted().isEmpty());
        hover(child(&menu, "Label4"));
        hover(child(&menu, "Label2"));
        QCOMPARE(menu.highlighted(), QStringLiteral("Label2"));
        menu.hide();
        menu.show();
        QCOMPARE(menu.highlighted(), QStringLiteral("Label2"));
        const QPalette lit = child(&menu, "Label2")->palette();
        // The highlighted item is cyan on navy, and the others are navy on a transparent
        // background.
        QCOMPARE(lit.color(QPalette::Window), Palette::navy);
        QCOMPARE(lit.color(QPalette::WindowText), Palette::cyan);
        const QPalette plain = child(&menu, "Label4")->palette();
        QCOMPARE(plain.color(QPalette::Window).alpha(), 0);
        QCOMPARE(plain.color(QPalette::WindowText), Palette::navy);

        // Label1, Label2 and Label4 choose the analog, stopwatch and normal faces, in that order.
        click(child(&menu, "Label1"));
        click(child(&menu, "Label2"));
        click(child(&menu, "Label4"));
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(chosen.at(0).at(0).value<Face>(), Face::Analog);
        QCOMPARE(chosen.at(1).at(0).value<Face>(), Face::StopWatch);
        QCOMPARE(chosen.at(2).at(0).value<Face>(), Face::Normal);
    }

    // The surfaces a user may drag the window by, and no others.
    void dragSurfaces()
    {
        auto *stop = makeFace<StopwatchFace>(stopwatchClient);
        QStringList marked;
        for (QWidget *w : stop->findChildren<QWidget *>()) {
            if (w->property("dragSurface").toBool()) {
                marked << w->objectName();
            }
        }
        marked.sort();
        // On the stopwatch face, exactly the time, date and display labels are drag surfaces,
        // besides the face itself.
        QCOMPARE(marked, (QStringList{"Label11stop", "Label12stop", "lblRunStopWatch"}));
        QVERIFY(stop->property("dragSurface").toBool());

        // This call replaces m_window, destroying the stopwatch face and its window.
        auto *analog = makeFace<AnalogFace>(analogClient);
        QVERIFY(analog->property("dragSurface").toBool());
        // On the analog face only the face itself is a drag surface; none of its children is.
        for (QWidget *w : analog->findChildren<QWidget *>()) {
            QVERIFY2(!w->property("dragSurface").toBool(), qPrintable(w->objectName()));
        }
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestFaceWidgets)
#include "tst_facewidgets.moc"
