#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "common/Twips.h"
#include "faces/AnalogFace.h"
#include "faces/Stopwatch.h"
#include "faces/StopwatchFace.h"
#include "faces/ViewMenu.h"
#include "skins/PictureBox.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::FakeClock;
using zac::test::hover;
namespace layout = zac::test::layout;

namespace {

QString text(QWidget *window, const char *name)
{
    return static_cast<QLabel *>(child(window, name))->text();
}

bool framed(QWidget *w)
{
    return static_cast<QLabel *>(w)->frameShape() == QFrame::Box;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// The program made of fakes over a config folder of its own, started and showing.
struct Rig
{
    explicit Rig(const char *skin = "0", QTime start = QTime(10, 10, 30))
        : clock(QDate(2026, 12, 14), start), ticker(clock)
    {
        QFile settings(config.filePath("settings.ini"));
        if (settings.open(QIODevice::WriteOnly)) {
            settings.write(QByteArray("2\r\n") + skin + "\r\n");
        }
        settings.close();
        app = std::make_unique<Application>(clock, ticker, std::move(fakes.platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app->load();
        window = test::topLevel<MainWindow>("Form1");
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("main window not exposed");
        }
    }
    QTemporaryDir config;
    FakeClock clock;
    SecondTicker ticker;
    FakePlatform fakes;
    std::unique_ptr<Application> app;
    MainWindow *window = nullptr;
};

} // namespace

class TestViews : public QObject
{
    Q_OBJECT
private slots:
    // Each face shows alone and gives the window its size; choosing the current face again
    // changes nothing.
    void switchFaces_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QSize>("size");
        QTest::newRow("stopwatch") << Face::StopWatch << layout::faces::stopwatchWindow.px();
        QTest::newRow("analog") << Face::Analog << layout::faces::analogWindow.px();
        QTest::newRow("normal") << Face::Normal << layout::mainWindow::normalView.px();
    }
    void switchFaces()
    {
        QFETCH(Face, face);
        QFETCH(QSize, size);
        Rig rig;
        QCOMPARE(rig.window->face(), Face::Normal); // each start begins in the normal view
        for (int twice = 0; twice < 2; ++twice) {
            rig.window->showFace(face);
            QCOMPARE(rig.window->face(), face);
            QCOMPARE(rig.window->size(), size);
            QCOMPARE(child(rig.window, "picNormal")->isVisible(), face == Face::Normal);
            QCOMPARE(child(rig.window, "picStop")->isVisible(), face == Face::StopWatch);
            QCOMPARE(rig.window->analogFace()->isVisible(), face == Face::Analog);
        }
        // The analog face is the client area inside the one-pixel frame: the dial's centre.
        if (face == Face::Analog) {
            QCOMPARE(rig.window->analogFace()->geometry(),
                     QRect(layout::mainWindow::viewInWindow, layout::faces::clientOf(layout::faces::analogWindow)));
            QCOMPARE(rig.window->analogFace()->clockGeometry().centre(), QPointF(105, 108));
            QCOMPARE(rig.window->analogFace()->clockGeometry().radius, 105);
        }
    }

    // Each face's View control opens the drop-down at its own place; the normal view's label
    // shows pressed until the drop-down closes.
    void viewMenuOpens_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QString>("viewControl");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("normal") << Face::Normal << "Label13" << QPoint(tw(480), tw(600));
        QTest::newRow("stopwatch caption") << Face::StopWatch << "Label8stop" << QPoint(tw(3650), tw(1500));
        QTest::newRow("stopwatch picture") << Face::StopWatch << "Image4stop" << QPoint(tw(3650), tw(1500));
        QTest::newRow("analog") << Face::Analog << "lblAnalogView" << QPoint(tw(2600), tw(2650));
    }
    void viewMenuOpens()
    {
        QFETCH(Face, face);
        QFETCH(QString, viewControl);
        QFETCH(QPoint, offset);
        Rig rig;
        rig.window->move(100, 80);
        rig.window->showFace(face);
        ViewMenu *menu = rig.window->viewMenu();
        QVERIFY(!menu->isVisible());

        click(child(rig.window, viewControl.toLatin1().constData()));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), rig.window->pos() + offset);
        QCOMPARE(framed(child(rig.window, "Label13")), face == Face::Normal);

        // Opening again while it shows: closed, then shown at the new place.
        rig.window->move(140, 90);
        click(child(rig.window, viewControl.toLatin1().constData()));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), QPoint(140, 90) + offset);

        rig.window->menuClose();
        QVERIFY(!menu->isVisible());
        QVERIFY(!framed(child(rig.window, "Label13")));
    }

    // Opening the View drop-down closes the File drop-down and takes the frame off "File".
    void viewMenuClosesOthers()
    {
        Rig rig;
        click(child(rig.window, "Label10"));
        QVERIFY(framed(child(rig.window, "Label10")));
        click(child(rig.window, "Label13"));
        QVERIFY(!framed(child(rig.window, "Label10")));
        QVERIFY(framed(child(rig.window, "Label13")));
        QVERIFY(rig.window->viewMenu()->isVisible());
        QVERIFY(!rig.window->fileMenu()->isVisible());
        click(child(rig.window, "Label10"));
        QVERIFY(!rig.window->viewMenu()->isVisible());
        QVERIFY(!framed(child(rig.window, "Label13")));
    }

    // The drop-down's items switch the face and close it; the last hovered item stays lit.
    void chooseFromDropDown()
    {
        Rig rig;
        ViewMenu *menu = rig.window->viewMenu();
        const struct
        {
            const char *item;
            Face face;
            const char *viewControl;
        } steps[] = {
            {"Label2", Face::StopWatch, "Label13"},
            {"Label1", Face::Analog, "Label8stop"},
            {"Label4", Face::Normal, "lblAnalogView"},
        };
        for (const auto &step : steps) {
            click(child(rig.window, step.viewControl));
            QVERIFY(menu->isVisible());
            hover(child(menu, step.item));
            click(child(menu, step.item));
            QVERIFY(!menu->isVisible());
            QCOMPARE(rig.window->face(), step.face);
            QCOMPARE(menu->highlighted(), QLatin1String(step.item));
        }
        hover(child(menu, "Label2"));
        rig.window->menuClose();
        click(child(rig.window, "Label13"));
        QCOMPARE(menu->highlighted(), QStringLiteral("Label2"));
    }

    // A face can be chosen while the window is hidden in the tray; it shows when the window does.
    void chooseWhileHidden()
    {
        Rig rig;
        rig.window->hide();
        rig.window->showFace(Face::Analog);
        QVERIFY(!rig.window->isVisible());
        QCOMPARE(rig.window->size(), layout::faces::analogWindow.px());
        QVERIFY(!rig.window->analogFace()->isAnimating());
        rig.window->show();
        QTRY_VERIFY(rig.window->analogFace()->isAnimating());
        QCOMPARE(rig.window->face(), Face::Analog);
    }

    // Only the analog face paints its hands, and only while it shows.
    void handsPaintedOnlyInTheAnalogFace()
    {
        Rig rig;
        AnalogFace *analog = rig.window->analogFace();
        QTest::qWait(50);
        QVERIFY(!analog->isAnimating());
        rig.window->showFace(Face::Analog);
        QTRY_VERIFY(analog->isAnimating());
        rig.window->showFace(Face::StopWatch);
        QTRY_VERIFY(!analog->isAnimating());
        rig.window->showFace(Face::Analog);
        QTRY_VERIFY(analog->isAnimating());
        rig.window->hide();
        QTRY_VERIFY(!analog->isAnimating());
    }

    // The stopwatch runs on while another face shows and while the window is hidden.
    void stopwatchRunsBehindOtherFaces()
    {
        Rig rig;
        rig.window->showFace(Face::StopWatch);
        click(child(rig.window, "Label4stop"));
        rig.window->showFace(Face::Analog);
        rig.clock.advance(40);
        rig.window->hide();
        rig.clock.advance(25);
        rig.window->show();
        rig.window->showFace(Face::StopWatch);
        QTRY_COMPARE(text(rig.window, "lblRunStopWatch"), QStringLiteral("00:01:05"));
        QVERIFY(rig.window->stopwatchFace()->stopwatch()->isRunning());
    }

    // The faces' own exits end the program; the analog face's minimise goes to the tray.
    void facesExitAndMinimize_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("exits");
        QTest::newRow("stopwatch close") << Face::StopWatch << "ImgStopClose" << true;
        QTest::newRow("analog close") << Face::Analog << "ImgAnalogClose" << true;
        QTest::newRow("analog minimize") << Face::Analog << "Image12" << false;
    }
    void facesExitAndMinimize()
    {
        QFETCH(Face, face);
        QFETCH(QString, control);
        QFETCH(bool, exits);
        Rig rig;
        rig.fakes.trayIcon->show(QIcon(), QStringLiteral("Zorvane Alarm Clock"));
        rig.window->showFace(face);
        QSignalSpy unloaded(rig.window, &MainWindow::unloaded);
        click(::child(rig.window, control.toLatin1().constData()));
        QCOMPARE(unloaded.count(), exits ? 1 : 0);
        if (!exits) {
            QVERIFY(!rig.window->isVisible());
            QCOMPARE(rig.window->face(), face);
        }
    }

    // Every face in every skin, saved for a look; the analog hands point where the clock says
    // (10:10:30: hour towards ten, minute towards two, second down).
    void screenshots()
    {
        const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        for (const char *skin : {"0", "1", "2"}) {
            Rig rig(skin);
            rig.window->showCurrentTime(QStringLiteral("10:10:30 AM"));
            const QString prefix = shots + "/skin" + skin + "-face-";
            rig.window->showFace(Face::StopWatch);
            rig.window->stopwatchFace()->go();
            rig.clock.advance(3723);
            rig.window->showFace(Face::Analog);
            rig.window->showFace(Face::StopWatch);
            QTRY_COMPARE(text(rig.window, "lblRunStopWatch"), QStringLiteral("01:02:03"));
            QVERIFY(rig.window->grab().save(prefix + "stopwatch.png"));
            click(child(rig.window, "Label8stop"));
            hover(child(rig.window->viewMenu(), "Label1"));
            QVERIFY(rig.window->viewMenu()->grab().save(prefix + "viewmenu.png"));
            rig.window->menuClose();

            rig.clock.setWall(QDateTime(QDate(2026, 12, 14), QTime(10, 10, 30), QTimeZone::utc()));
            rig.window->showFace(Face::Analog);
            rig.window->analogFace()->printClock();
            QTRY_COMPARE(text(rig.window, "lblTimeAnalog"), QStringLiteral("10:10:30 AM"));
            const QImage analog = rig.window->grab().toImage();
            QVERIFY(analog.save(prefix + "analog.png"));
            // In window coordinates the hands turn about (106, 109).
            const QPointF centre(106, 109);
            const ClockGeometry &g = rig.window->analogFace()->clockGeometry();
            // Halfway out: the time readout lies over the outer part of a hand pointing down.
            const auto along = [&](double length, double degrees) {
                const QPointF tip = g.tip(length, degrees) + QPointF(1, 1);
                return (centre * 0.5 + tip * 0.5).toPoint();
            };
            QVERIFY(near(analog.pixelColor(along(g.hourHandLength, 305)), QColor(90, 90, 90)));
            QVERIFY(near(analog.pixelColor(along(g.minuteHandLength, 63)), Qt::black));
            QVERIFY(near(analog.pixelColor(along(g.secondHandLength, 180)), Qt::red));

            rig.window->showFace(Face::Normal);
            QVERIFY(rig.window->grab().save(prefix + "normal.png"));
        }
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
