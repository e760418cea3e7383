/*
 * Runs the whole application on a real X server, saving each face as the screen shows it and
 * checking that the analog face stops animating once the window is minimized or hidden. Each test
 * builds an Application on a fake clock, a fake platform and a temporary settings directory, loads
 * it, and finds its top-level window by object name. Screen pixels halfway along the computed
 * hands confirm that the hands are drawn where the geometry puts them.
 */
#include "app/Application.h"
#include "app/MainWindow.h"
#include "faces/AnalogFace.h"
#include "faces/StopwatchFace.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace zac;
using zac::test::FakeClock;

namespace {

bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 39, enough to allow for antialiased edges.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// What the X server shows where the window is.
QImage screenOf(QWidget *window)
{
    const QRect r = window->frameGeometry();
    // Grabbing the screen area, rather than rendering the widget, captures what is actually on
    // screen, including the window frame.
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

} // namespace

// The faces on a real X server with a window manager: what the screen shows, and the hands'
// painting stopping when the window manager minimizes the window.
class TestFacesDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs the desktop session (tests/desktop-session.sh)");
    }

    // Each face in each skin, as the screen shows it; the analog hands point at 10:10:30.
    void screenshots()
    {
        const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        for (const char *skin : {"0", "1", "2"}) {
            QTemporaryDir config;
            QFile settings(config.filePath("settings.ini"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            // The loop's value is written as the settings file's second line, giving one full run
            // per value.
            settings.write(QByteArray("2\r\n") + skin + "\r\n");
            settings.close();
            FakeClock clock(QDate(2026, 12, 14), QTime(10, 10, 30));
            SecondTicker ticker(clock);
            FakePlatform fakes;
            Application app(clock, ticker, std::move(fakes.platform),
                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
            app.load();
            auto *window = test::topLevel<MainWindow>("Form1");
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString prefix = shots + "/desktop-skin" + skin + "-";

            window->showFace(Face::StopWatch);
            window->stopwatchFace()->go();
            // This gives 83 s of running. Leaving the stopwatch face and coming back makes it read
            // the stopwatch on showing, hence 00:01:23.
            clock.advanceMs(83'000);
            window->showFace(Face::Analog);
            window->showFace(Face::StopWatch);
            QTRY_COMPARE(window->findChild<QLabel *>("lblRunStopWatch")->text(), QStringLiteral("00:01:23"));
            // The pause lets the last paint reach the screen before the grab.
            QTest::qWait(300);
            QVERIFY(screenOf(window).save(prefix + "stopwatch.png"));

            // The stopwatch run moved the clock 83 s on, so it is set back to 10:10:30 for the
            // hands to match.
            clock.setWall(QDateTime(QDate(2026, 12, 14), QTime(10, 10, 30), QTimeZone::utc()));
            window->showFace(Face::Analog);
            QTRY_VERIFY(window->analogFace()->isAnimating());
            QTRY_COMPARE(window->findChild<QLabel *>("lblTimeAnalog")->text(), QStringLiteral("10:10:30 AM"));
            QTest::qWait(300);
            const QImage analog = screenOf(window);
            QVERIFY(analog.save(prefix + "analog.png"));
            QCOMPARE(analog.size(), zac::test::layout::faces::analogWindow.px());
            // Halfway along each hand, in window coordinates (the face starts at 1, 1).
            const ClockGeometry &g = window->analogFace()->clockGeometry();
            const auto along = [&](double length, double degrees) {
                return ((g.centre() + g.tip(length, degrees)) / 2 + QPointF(1, 1)).toPoint();
            };
            // At 10:10:30 the hour angle is -54.75 degrees, pointing toward 305, the minute angle
            // is 63 and the second angle is 180. 125 lies opposite the hour hand, so its grey must
            // not appear there.
            QVERIFY(near(analog.pixelColor(along(g.hourHandLength, 305)), QColor(90, 90, 90)));
            QVERIFY(near(analog.pixelColor(along(g.minuteHandLength, 63)), Qt::black));
            QVERIFY(near(analog.pixelColor(along(g.secondHandLength, 180)), Qt::red));
            QVERIFY(!near(analog.pixelColor(along(g.hourHandLength, 125)), QColor(90, 90, 90)));

            window->showFace(Face::Normal);
            QTest::qWait(300);
            QVERIFY(screenOf(window).save(prefix + "normal.png"));
        }
    }

    // Minimized by the window manager or hidden, the analog face stops painting; back on
    // screen, it goes on.
    void stopsWhenMinimized()
    {
        QTemporaryDir config;
        FakeClock clock(QDate(2026, 12, 14), QTime(10, 10, 30));
        SecondTicker ticker(clock);
        FakePlatform fakes;
        Application app(clock, ticker, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app.load();
        auto *window = test::topLevel<MainWindow>("Form1");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showFace(Face::Analog);
        QTRY_VERIFY(window->analogFace()->isAnimating());

        // Minimizing goes through the window manager, so the test first waits for the window to be
        // reported unexposed.
        window->windowHandle()->showMinimized();
        QTRY_VERIFY(!window->windowHandle()->isExposed());
        QTRY_VERIFY(!window->analogFace()->isAnimating());
        window->showNormal();
        QTRY_VERIFY(window->analogFace()->isAnimating());
        window->hide();
        QTRY_VERIFY(!window->analogFace()->isAnimating());
    }
};

// QTEST_MAIN creates the application object that widgets and screen grabs need.
QTEST_MAIN(TestFacesDesktop)
#include "tst_desktop.moc"
