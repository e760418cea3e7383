#include "alarm/AlarmSettings.h"
#include "alarm/MessageWindow.h"
#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "faces/AnalogFace.h"
#include "faces/StopwatchFace.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "remote/ClockService.h"
#include "remote/SocketCommands.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace zac;
using zac::test::child;
using zac::test::FakeClock;
using zac::test::topLevel;
namespace layout = zac::test::layout;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage pictureOf(QWidget *w)
{
    return argb(static_cast<PictureBox *>(w)->picture().toImage());
}

// The share of the pixels of `area` in a window's picture that show `picture`, drawn at `at`.
double shareShowing(const QImage &shot, const QRect &area, const QImage &picture, QPoint at = QPoint())
{
    const QImage expected = argb(picture);
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            same += shot.pixel(x, y) == expected.pixel(x - at.x(), y - at.y()) ? 1 : 0;
        }
    }
    return double(same) / (area.width() * area.height());
}

// Whether a control's area shows something: more than one colour in it.
bool hasInk(const QImage &shot, const QRect &area)
{
    const QRgb first = shot.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// The program, made of fakes, over a config folder of its own.
struct Rig
{
    explicit Rig(const QByteArray &settings = "<absent>", const QString &appFolder = appDir,
                 QTime start = QTime(6, 59, 58))
        : clock(QDate(2026, 12, 14), start), ticker(clock)
    {
        if (settings != "<absent>") {
            writeFile(config.filePath("settings.ini"), settings);
        }
        fakes = std::make_unique<FakePlatform>();
        FakePlatform &f = *fakes;
        app = std::make_unique<Application>(clock, ticker, std::move(f.platform), AppPaths(appFolder, config.path()));
    }
    // Moves the clock and lets the ticker see it, as its timer would.
    void advance(int seconds)
    {
        clock.advance(seconds);
        ticker.process();
    }
    MainWindow *main() const { return topLevel<MainWindow>("Form1"); }
    OptionsWindow *options() const { return app->optionsWindow(); }
    MessageWindow *message() const { return topLevel<MessageWindow>("frmMessage"); }

    QTemporaryDir config;
    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void splashTimers()
    {
        int shown = 0;
        const Artwork artwork(appDir);
        SplashWindow splash(artwork, [&] { ++shown; });
        QCOMPARE(splash.objectName(), QString("frmUpdateNow"));
        QCOMPARE(splash.size(), layout::splash.px());
        QCOMPARE(splash.barWidth(), 1);
        QCOMPARE(splash.findChild<QLabel *>("lblstatus")->text(), QString("Loading..."));
        struct Step
        {
            const char *timer;
            int interval;
            void (SplashWindow::*run)();
            int width;
        };
        // The bar's widths, in twips as designed: thirds of its frame, nearly full at the last.
        const Step steps[] = {{"Timer1", 500, &SplashWindow::onTimer1, tw(1900)},
                              {"Timer2", 1000, &SplashWindow::onTimer2, tw(3800)},
                              {"Timer3", 1500, &SplashWindow::onTimer3, tw(5700)}};
        for (const Step &step : steps) {
            auto *timer = splash.findChild<QTimer *>(step.timer);
            QVERIFY(timer && timer->isActive() && timer->isSingleShot());
            QCOMPARE(timer->interval(), step.interval);
            (splash.*step.run)();
            QCOMPARE(splash.barWidth(), step.width);
        }
        QCOMPARE(splash.findChild<QTimer *>("Timer4")->interval(), 2200);
        QCOMPARE(shown, 0);
        splash.onTimer4();
        QCOMPARE(shown, 1);
    }

    void loadFollowsSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("toggle");
        // The folder whose pictures the windows show: with a setting that names no skin, none is
        // applied and the windows keep their design pictures, the default skin's.
        QTest::addColumn<QString>("skin");
        QTest::newRow("off, default") << QByteArray("2\r\n0\r\n") << 2 << "default";
        QTest::newRow("on, skin 1") << QByteArray("3\r\n1\r\n") << 3 << "skin1";
        QTest::newRow("5 on, skin 2") << QByteArray("5\r\n2\r\n") << 3 << "skin2";
        QTest::newRow("skin 3: none, design pictures") << QByteArray("2\r\n3\r\n") << 2 << "default";
        QTest::newRow("one line") << QByteArray("3,1") << 3 << "skin1";
        QTest::newRow("absent") << QByteArray("<absent>") << 2 << "default";
        QTest::newRow("garbled") << QByteArray("\xff\xfe??") << 2 << "default";
    }
    void loadFollowsSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, toggle);
        QFETCH(QString, skin);
        Rig rig(settings);
        rig.app->start();
        QPointer<QWidget> splash = topLevel("frmUpdateNow");
        QVERIFY(splash && splash->isVisible());
        rig.app->load();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(splash.isNull());
        MainWindow *main = rig.main();
        QVERIFY(main->isVisible());
        QCOMPARE(rig.app->startupToggle(), toggle);

        // The pickers start at the moment the program started, also when the Options window (made at
        // its first use) is first opened minutes later.
        rig.advance(125);
        QCOMPARE(rig.options()->alarmPage()->pickerText(), QString("6:59:58 AM"));
        QVERIFY(!rig.options()->isVisible());
        auto *add = topLevel<QWidget>("Form8");
        QVERIFY(add);
        QCOMPARE(add->findChild<QTimeEdit *>("text2")->time(), QTime(6, 59, 58));
        QCOMPARE(add->findChild<QDateEdit *>("dtpReminder")->date(), QDate(2026, 12, 14));
        QVERIFY(!rig.message()->isVisible());

        const QImage background = pictureOf(child(main, "picNormal"));
        if (skin.isEmpty()) {
            QVERIFY(background.isNull());
        } else {
            const QString folder = appDir + "/" + skin;
            QCOMPARE(background, argb(QImage(folder + "/main.gif")));
            QCOMPARE(pictureOf(child(main, "Image7")), argb(QImage(folder + "/on.gif")));
            QCOMPARE(pictureOf(main->fileMenu()), argb(QImage(folder + "/optionsbackground.gif")));
            QCOMPARE(pictureOf(child(main->fileMenu(), "Image2")), argb(QImage(folder + "/line2.gif")));
            // The edge's picture is shorter than the File drop-down: the line still reaches its bottom.
            const QImage edge = child(main->fileMenu(), "Image2")->grab().toImage();
            QVERIFY(edge.height() > QImage(folder + "/line2.gif").height());
            QCOMPARE(edge.pixelColor(0, edge.height() - 1), QImage(folder + "/line2.gif").pixelColor(0, 0));
            QCOMPARE(pictureOf(rig.options()), argb(QImage(folder + "/OptionsMain.gif")));
            QCOMPARE(pictureOf(child(rig.options(), "Picture1", 2)), argb(QImage(folder + "/optionsbackground.gif")));
            QCOMPARE(pictureOf(child(rig.options(), "Image4")), argb(QImage(folder + "/NormalButton.gif")));
            QCOMPARE(pictureOf(rig.message()), argb(QImage(folder + "/messagemain.gif")));
        }
        // Reading never writes the file.
        QCOMPARE(QFile::exists(rig.config.filePath("settings.ini")), settings != "<absent>");
    }

    // A missing or unreadable picture leaves its controls as they were; the rest are dressed.
    // File names are matched without regard to letter case.
    void brokenAndLowerCaseSkinFolders()
    {
        QTemporaryDir app;
        copyTree(appDir, app.path());
        QVERIFY(QFile::remove(app.filePath("skin1/main.gif")));
        writeFile(app.filePath("skin1/on.gif"), "not a picture");
        for (const QString &name : QDir(app.filePath("skin2")).entryList(QDir::Files)) {
            if (name == name.toLower()) {
                continue;
            }
            QVERIFY(QFile::rename(app.filePath("skin2/" + name), app.filePath("skin2/" + name.toLower())));
        }
        {
            // Each picture that cannot be read is reported once.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Skin picture could not be read: .*main.gif$"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Skin picture could not be read: .*on.gif$"));
            Rig rig("2\r\n1\r\n", app.path());
            rig.app->load();
            MainWindow *main = rig.main();
            QCOMPARE(pictureOf(child(main, "Image5")), argb(QImage(app.filePath("skin1/off.gif"))));
            // The two controls keep what the window was built with: nothing, or the design picture.
            for (const char *name : {"picNormal", "Image7"}) {
                const QImage kept = pictureOf(child(main, name));
                const QString design =
                    app.filePath(name == QLatin1String("Image7") ? "default/on.gif" : "default/main.gif");
                QVERIFY2(kept.isNull() || kept == argb(QImage(design)), name);
            }
        }
        Rig rig("2\r\n2\r\n", app.path());
        rig.app->load();
        MainWindow *main = rig.main();
        QCOMPARE(pictureOf(child(main, "picNormal")), argb(QImage(app.filePath("skin2/main.gif"))));
        QCOMPARE(pictureOf(child(rig.options(), "Image2")), argb(QImage(app.filePath("skin2/normalbutton.gif"))));
        QCOMPARE(pictureOf(child(main->fileMenu(), "Image1")), argb(QImage(app.filePath("skin2/line2.gif"))));
    }

    // From the Options window to the alarm going off, with the clock moved by hand.
    // A clock started for a command waits in the tray, and the commands (here over the local
    // socket's way in) act on the windows and the alarm as the user would.
    void commandsActOnTheClockInTheTray()
    {
        Rig rig;
        const auto command = [&](const QString &method, const QVariantList &arguments = {}) {
            return SocketCommands::decodeReply(rig.app->answerCommand(SocketCommands::encodeCall({method, arguments})));
        };
        QCOMPARE(command("Ping").status, ServiceReply::Status::Failed); // nothing there to answer yet
        rig.app->start(Application::StartMode::InTray);
        QVERIFY(!topLevel<SplashWindow>("frmUpdateNow")); // no splash
        MainWindow *main = rig.main();
        QVERIFY(main);
        QVERIFY(!main->isVisible());
        QVERIFY(rig.fakes->trayIcon->isShown());
        QVERIFY(command("Ping").ok());

        QVERIFY(command("SetAlarm", {"7:00:03", QVariantMap{{"message", "From the terminal"}}}).ok());
        QCOMPARE(child(main, "Label1")->property("text").toString(), QString("7:00:03 AM"));
        QCOMPARE(child(main, "Label8")->property("text").toString(), QString("From the terminal"));
        QCOMPARE(rig.options()->findChild<QTimeEdit *>("text2")->time(), QTime(7, 0, 3));

        const auto refused = command("SetAlarm", {"7:00", QVariantMap{{"action", "web"}, {"target", "file:///x"}}});
        QCOMPARE(refused.status, ServiceReply::Status::Refused);

        QVERIFY(command("AddReminder", {"+1h", "Saved at once"}).ok());
        // Saves are gathered into one write once the event loop is free.
        QFile rmd(rig.config.filePath("rmd.ini"));
        QTRY_VERIFY(rmd.exists());
        QVERIFY(rmd.open(QIODevice::ReadOnly));
        QVERIFY(rmd.readAll().contains("|Saved at once\"\r\n"));

        QVERIFY(command("Show").ok());
        QVERIFY(main->isVisible());
        QVERIFY(command("Hide").ok());
        QVERIFY(!main->isVisible());

        // The bus's AlarmRang comes from here.
        QSignalSpy rang(&rig.app->service(), &ClockService::alarmRang);
        rig.advance(5);
        QCOMPARE(rang.size(), 1);
        QCOMPARE(rang.first().first().toString(), QString("From the terminal"));

        // The ring answered by command, as the message window's buttons answer it.
        QSignalSpy snoozed(&rig.app->service(), &ClockService::snoozed);
        QVERIFY(command("Snooze", {10}).ok());
        QCOMPARE(snoozed.size(), 1);
        QCOMPARE(snoozed.first().first().toString(), QString("2026-12-14T07:10:03"));
        QCOMPARE(command("Snooze", {10}).status, ServiceReply::Status::Failed); // snoozed, not ringing
        QCOMPARE(command("Snooze", {99}).status, ServiceReply::Status::Refused);
        QVERIFY(command("Stop").ok());
        QCOMPARE(command("Stop").status, ServiceReply::Status::Failed);
    }

    void alarmEndToEnd()
    {
        Rig rig;
        rig.app->load();
        MainWindow *main = rig.main();
        OptionsWindow *options = rig.options();

        // Two empty texts never match: nothing sounds before an alarm time is set.
        for (int i = 0; i < 3; ++i) {
            rig.advance(1);
        }
        QCOMPARE(rig.fakes->sounds->beepCount(), 0);

        emit main->setAlarmRequested();
        QVERIFY(options->isVisible());
        options->findChild<QTimeEdit *>("text2")->setTime(QTime(7, 0, 5));
        options->findChild<QLineEdit *>("Text1")->setText("Good morning");
        options->ok();
        QCOMPARE(child(main, "Label1")->property("text").toString(), QString("7:00:05 AM"));
        QCOMPARE(child(main, "Label8")->property("text").toString(), QString("Good morning"));

        // 7:00:01 now; a late tick jumps over the alarm second and still fires once.
        rig.advance(6);
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);
        MessageWindow *message = rig.message();
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("Good morning"));
        QCOMPARE(message->objectName(), QString("frmMessage"));
        rig.advance(1);
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);

        // OK hides the message, keeps its text, and leaves a playing media alarm playing.
        rig.fakes->mediaPlayer->openAndPlay("/music/wake.mp3");
        message->ok();
        QVERIFY(!message->isVisible());
        QCOMPARE(message->text(), QString("Good morning"));
        QVERIFY(rig.fakes->mediaPlayer->isPlaying());

        // The switch stops the sound and the checking; on again, nothing is caught up.
        QWidget *off = child(main, "Label9");
        test::click(off);
        QVERIFY(!main->alarmOn());
        QVERIFY(!rig.fakes->mediaPlayer->isPlaying());
        emit main->setAlarmRequested();
        options->findChild<QTimeEdit *>("text2")->setTime(QTime(7, 0, 12));
        options->ok();
        rig.advance(5);
        QCOMPARE(rig.fakes->sounds->beepCount(), 1);
    }

    // A reminder whose save failed while the program ran is saved when the program ends, with no
    // change made after the failure.
    void exitSavesRemindersThatFailedToSave()
    {
        Rig rig;
        rig.app->load();
        const QString rmd = rig.config.filePath("rmd.ini");
        QVERIFY(QDir().mkpath(rmd + "/in-the-way")); // where the file goes: no save can succeed
        OptionsWindow *options = rig.options();
        options->showOptions();
        options->showPage(3);
        QWidget *add = child(options, "lblAdd");
        test::click(add);
        QWidget *form8 = topLevel<QWidget>("Form8");
        QVERIFY(form8 && form8->isVisible());
        form8->findChild<QDateEdit *>("dtpReminder")->setDate(QDate(2026, 12, 15));
        QTest::keyClicks(form8->findChild<QLineEdit *>("Text1"), "Dentist");
        QWidget *ok = form8->findChild<QWidget *>("Label1");
        test::click(ok);
        rig.advance(2); // the saves of these seconds fail
        QVERIFY(QFileInfo(rmd).isDir());

        QVERIFY(QDir(rmd).removeRecursively()); // room again; nothing changes
        rig.main()->exitProgram();
        QFile file(rmd);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\"6:59:58 AM|") && bytes.endsWith("|Dentist\"\r\n"), bytes.constData());
    }

    // The windows as a user sees them in each skin: the background shows the skin's picture,
    // and the value labels and tool images are not blank.
    void windowsShowTheirSkin_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("folder");
        QTest::newRow("default") << QByteArray("0") << "default";
        QTest::newRow("skin 1") << QByteArray("1") << "skin1";
        QTest::newRow("skin 2") << QByteArray("2") << "skin2";
    }
    void windowsShowTheirSkin()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, folder);
        Rig rig("2\r\n" + setting + "\r\n");
        rig.app->load();
        MainWindow *main = rig.main();
        main->showAlarmTime("7:30:00 AM");
        main->showMessage("Time for the morning run");
        const QString skin = appDir + "/" + folder + "/";

        // The empty band between the tool row and the first value, inside the one-pixel border.
        const QImage shot = argb(main->grab().toImage());
        const double band = shareShowing(shot, QRect(10, 82, 320, 12), QImage(skin + "main.gif"), QPoint(1, 1));
        QVERIFY2(band > 0.95, qPrintable(QString::number(band)));
        for (const char *name : {"Label1", "Label8", "Image1", "Image4", "Image10"}) {
            QWidget *w = child(main, name);
            QVERIFY2(hasInk(shot, QRect(w->mapTo(main, QPoint(0, 0)), w->size())), name);
        }

        FileMenu *menu = main->fileMenu();
        menu->show();
        const QImage menuShot = argb(menu->grab().toImage());
        const double menuShare =
            shareShowing(menuShot, QRect(2, 2, menu->width() - 4, 2), QImage(skin + "optionsbackground.gif"));
        QVERIFY2(menuShare > 0.95, qPrintable(QString::number(menuShare)));
        QVERIFY(hasInk(menuShot, child(menu, "Label2")->geometry()));

        MessageWindow *message = rig.message();
        message->showMessage("Time for the morning run");
        const QImage messageShot = argb(message->grab().toImage());
        const double top =
            shareShowing(messageShot, QRect(4, 4, message->width() - 8, 20), QImage(skin + "messagemain.gif"));
        QVERIFY2(top > 0.95, qPrintable(QString::number(top)));
        QVERIFY(hasInk(messageShot, child(message, "txtMessage")->geometry()));

        // Once start-up has settled, the faces not shown hold no pictures; each face shown takes its
        // own again and looks as before.
        menu->hide();
        rig.app->settle();
        main->showFace(Face::Analog);
        QWidget *analog = main->analogFace();
        const QImage analogShot = argb(analog->grab().toImage());
        const double dial = shareShowing(analogShot, QRect(QPoint(10, 30), analog->size() - QSize(20, 40)),
                                         QImage(appDir + "/images/dial.gif"));
        QVERIFY2(dial > 0.6, qPrintable(QString::number(dial)));
        main->showFace(Face::StopWatch);
        QWidget *stopwatch = main->stopwatchFace();
        const QImage stopShot = argb(stopwatch->grab().toImage());
        const double stop =
            shareShowing(stopShot, QRect(QPoint(10, 128), QSize(170, 6)), QImage(skin + "StopMain.gif"));
        QVERIFY2(stop > 0.95, qPrintable(QString::number(stop)));
        main->showFace(Face::Normal);
        const double again =
            shareShowing(argb(main->grab().toImage()), QRect(10, 82, 320, 12), QImage(skin + "main.gif"), QPoint(1, 1));
        QVERIFY2(again > 0.95, qPrintable(QString::number(again)));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
