#include "skins/PictureBox.h"
#include "skins/ShowAhead.h"
#include "skins/SkinApplier.h"

#include <QBackingStore>
#include <QTest>

using namespace zac;

// The skins differ in one placement: the stopwatch's exit button sits 3 pixels further left
// in skin 2. Applying a skin moves it, and applying another moves it back.
class TestSkinApplier : public QObject
{
    Q_OBJECT
private slots:
    void stopwatchCloseButtonPlacement()
    {
        PictureBox window;
        window.setObjectName("Form1");
        auto *face = new PictureBox(&window);
        face->setObjectName("picStop");
        auto *close = new PictureBox(face);
        close->setObjectName("ImgStopClose");
        close->setGeometry(296, 4, 15, 15);

        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&window);
        struct Step
        {
            const char *setting;
            int left;
        };
        for (const Step step : {Step{"2", 293}, Step{"0", 296}, Step{"2", 293}, Step{"1", 296}}) {
            QVERIFY(applier.apply(*skinForSetting(step.setting)).isEmpty());
            QCOMPARE(close->x(), step.left);
            QCOMPARE(close->y(), 4);
            QVERIFY(!close->picture().isNull());
        }
    }

    // A window is dressed in its design pictures, the default skin's, as soon as it registers, so
    // it looks whole before any skin is applied (or when the settings name none). Only the
    // registering window is touched.
    void registeringDressesTheWindowInItsDesignPictures()
    {
        PictureBox window;
        window.setObjectName("Form1");
        auto *exit = new PictureBox(&window);
        exit->setObjectName("Image10");
        PictureBox menu;
        menu.setObjectName("frmmenu");

        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&menu);
        QVERIFY(exit->picture().isNull());
        QVERIFY(!menu.picture().isNull());
        applier.registerWindow(&window);
        const QString design = QStringLiteral(ZAC_APP_DIR "/default/");
        QCOMPARE(exit->picture().toImage(), QPixmap(design + "exit.gif").toImage());
        QCOMPARE(window.picture().toImage(), QImage());
        QCOMPARE(menu.picture().toImage(), QPixmap(design + "optionsbackground.gif").toImage());

        // A skin applied later replaces them.
        QVERIFY(applier.apply(*skinForSetting("1")).isEmpty());
        QCOMPARE(exit->picture().toImage(), QPixmap(QStringLiteral(ZAC_APP_DIR "/skin1/exit.gif")).toImage());

        // A window made after that (one made at its first use) comes in the skin the others wear.
        PictureBox about;
        about.setObjectName("Form2");
        auto *aboutExit = new PictureBox(&about);
        aboutExit->setObjectName("Image1");
        applier.registerWindow(&about);
        QCOMPARE(aboutExit->picture().toImage(), QPixmap(QStringLiteral(ZAC_APP_DIR "/skin1/exit.gif")).toImage());
    }

    // Once the program has settled, a window off screen holds no pictures. Showing it dresses it in
    // the skin worn, one applied while it was hidden included, before it is drawn; hiding it lets go
    // again; a window told that it will show soon is dressed ahead. The report still reads every
    // picture of a skin.
    void hiddenWindowsGiveTheirPicturesBack()
    {
        PictureBox window;
        window.setObjectName("Form1");
        auto *exit = new PictureBox(&window);
        exit->setObjectName("Image10");
        PictureBox menu;
        menu.setObjectName("frmmenu");
        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&window);
        applier.registerWindow(&menu);
        window.show();

        applier.releaseHidden();
        QVERIFY(applier.isBare(&menu));
        QVERIFY(menu.picture().isNull());
        QVERIFY(!applier.isBare(&window));
        QVERIFY(!exit->picture().isNull());

        const QString skin1 = QStringLiteral(ZAC_APP_DIR "/skin1/");
        QVERIFY(applier.apply(*skinForSetting("1")).isEmpty());
        QVERIFY(menu.picture().isNull());
        QCOMPARE(exit->picture().toImage(), QPixmap(skin1 + "exit.gif").toImage());

        menu.show();
        QVERIFY(!applier.isBare(&menu));
        QCOMPARE(menu.picture().toImage(), QPixmap(skin1 + "optionsbackground.gif").toImage());
        menu.hide();
        QVERIFY(menu.picture().isNull());
        // The drawing surface goes with the window and comes back at its size when it is drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QCOMPARE(window.backingStore()->size(), window.size());
        window.hide();
        QVERIFY(exit->picture().isNull());
        QCOMPARE(window.backingStore()->size(), QSize(1, 1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QCOMPARE(window.backingStore()->size(), window.size());
        window.hide();

        QEvent ahead(showAheadEvent());
        QCoreApplication::sendEvent(&window, &ahead);
        QVERIFY(!window.isVisible());
        QCOMPARE(exit->picture().toImage(), QPixmap(skin1 + "exit.gif").toImage());
    }

    // The built-in pictures a window shows (read from their files, not a skin's) go and come back
    // with the window too; one a skin replaced is the skin's.
    void hiddenWindowsGiveTheirBuiltInPicturesBack()
    {
        const QString dial = QStringLiteral(ZAC_APP_DIR "/images/dial.gif");
        PictureBox window;
        window.setObjectName("Form1");
        auto *face = new PictureBox(&window);
        face->setPictureFile(dial);
        auto *exit = new PictureBox(&window);
        exit->setObjectName("Image10");
        exit->setPictureFile(dial);
        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&window);
        const QImage design = QPixmap(QStringLiteral(ZAC_APP_DIR "/default/exit.gif")).toImage();
        QCOMPARE(exit->picture().toImage(), design);

        applier.releaseHidden();
        QVERIFY(face->picture().isNull());
        QVERIFY(exit->picture().isNull());
        window.show();
        QCOMPARE(face->picture().toImage(), QImage(dial));
        QCOMPARE(exit->picture().toImage(), design);
    }

    // A part of a window that shows (a face not shown) lets go of its pictures, skin and built-in,
    // as a hidden window does; it takes those of the skin worn when it shows, and goes bare with its
    // window. The window's own controls and the part on screen keep theirs.
    void hiddenPartsGiveTheirPicturesBack()
    {
        const QString dial = QStringLiteral(ZAC_APP_DIR "/images/dial.gif");
        PictureBox window;
        window.setObjectName("Form1");
        auto *exit = new PictureBox(&window);
        exit->setObjectName("Image10");
        auto *stopwatch = new PictureBox(&window);
        stopwatch->setObjectName("picStop");
        auto *stopClose = new PictureBox(stopwatch);
        stopClose->setObjectName("ImgStopClose");
        auto *analog = new PictureBox(&window);
        analog->setPictureFile(dial);
        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&window);
        applier.registerPart(stopwatch);
        applier.registerPart(analog);
        stopwatch->hide();
        window.show();
        QVERIFY(!stopClose->picture().isNull());

        applier.releaseHidden();
        QVERIFY(applier.isBare(stopwatch));
        QVERIFY(stopClose->picture().isNull());
        QVERIFY(!applier.isBare(analog));
        QCOMPARE(analog->picture().toImage(), QImage(dial));
        QVERIFY(!exit->picture().isNull());

        // The skin changes while the stopwatch is away; it comes back in the new skin.
        const QString skin2 = QStringLiteral(ZAC_APP_DIR "/skin2/");
        QVERIFY(applier.apply(*skinForSetting("2")).isEmpty());
        QVERIFY(stopClose->picture().isNull());
        analog->hide();
        stopwatch->show();
        QVERIFY(analog->picture().isNull());
        QCOMPARE(stopClose->picture().toImage(), QPixmap(skin2 + "exit.gif").toImage());
        QCOMPARE(exit->picture().toImage(), QPixmap(skin2 + "exit.gif").toImage());

        // Away with the window, back with it; the part not shown stays bare.
        window.hide();
        QVERIFY(stopClose->picture().isNull());
        QVERIFY(exit->picture().isNull());
        window.show();
        QCOMPARE(stopClose->picture().toImage(), QPixmap(skin2 + "exit.gif").toImage());
        QVERIFY(!exit->picture().isNull());
        QVERIFY(analog->picture().isNull());
    }

    // Controls are found by name within their own window only: a drop-down owned by the window
    // has controls of the same names, dressed by its own entries.
    void controlsOfOwnedWindowsAreNotConfused()
    {
        PictureBox window;
        window.setObjectName("Form1");
        auto *line = new PictureBox(&window);
        line->setObjectName("Picture1");
        auto *menu = new PictureBox(&window, Qt::Tool);
        menu->setObjectName("frmmenu");
        auto *menuLine = new PictureBox(menu);
        menuLine->setObjectName("Picture1");

        SkinApplier applier(QStringLiteral(ZAC_APP_DIR));
        applier.registerWindow(&window);
        QCOMPARE(applier.target(SkinEntry{"Form1", "Picture1", 0, "line.gif"}), line);
        QCOMPARE(applier.target(SkinEntry{"frmmenu", "Picture1", 0, "line.gif"}), nullptr);
        applier.registerWindow(menu);
        QCOMPARE(applier.target(SkinEntry{"frmmenu", "Picture1", 0, "line.gif"}), menuLine);
        QCOMPARE(applier.target(SkinEntry{"frmmenu", "", 0, "optionsbackground.gif"}), menu);
    }
};

QTEST_MAIN(TestSkinApplier)
#include "tst_skinapplier.moc"
