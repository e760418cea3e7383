// The program on a screen scaled to 200 %: every window covers twice its design size in the screen's
// pixels, with its controls where the design puts them, and the skin's pictures are the ones drawn at
// twice the size, not the design's pictures blown up.
#include "app/Application.h"
#include "skins/Artwork.h"
#include "skins/PictureBox.h"
#include "support/AppRig.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

int grey(QRgb pixel)
{
    return qGray(pixel);
}

// The steepest change of brightness between two neighbouring pixels in an area: a sharp edge changes
// at once, a blurred one over several pixels.
int steepestStep(const QImage &image, const QRect &area)
{
    int steepest = 0;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int here = grey(image.pixel(x, y));
            steepest = std::max(
                {steepest, std::abs(here - grey(image.pixel(x + 1, y))), std::abs(here - grey(image.pixel(x, y + 1)))});
        }
    }
    return steepest;
}

// How many 2 x 2 blocks of an area hold more than one colour. A picture blown up from half its size
// pixel by pixel has none.
int mixedBlocks(const QImage &image, const QRect &area)
{
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                image.pixel(x + 1, y + 1) != first) {
                ++mixed;
            }
        }
    }
    return mixed;
}

struct Rig : zac::test::AppRig
{
    Rig() : AppRig(QTime(6, 59, 58)) {}
};

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void windowsCoverTwiceTheirDesignSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("design");
        QTest::newRow("main window") << "Form1" << QSize(347, 237);
        QTest::newRow("Options") << "Form6" << QSize(323, 324);
        QTest::newRow("About") << "Form2" << QSize(313, 218);
        QTest::newRow("Add Reminder") << "Form8" << QSize(301, 234);
        QTest::newRow("message") << "frmMessage" << QSize(313, 145);
        QTest::newRow("reminder") << "frmReminder" << QSize(313, 145);
        QTest::newRow("skin chooser") << "frmSkin" << QSize(341, 269);
    }
    void windowsCoverTwiceTheirDesignSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, design);
        Rig rig;
        rig.makeEveryWindow();
        QWidget *w = topLevel(qPrintable(window));
        QVERIFY2(w, qPrintable(window));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), design);
        QCOMPARE(w->devicePixelRatio(), 2.0);
        const QPixmap shot = w->grab();
        QCOMPARE(shot.size(), design * 2);
        // Every control keeps its place and size in the design's units, so it lies inside the window
        // at twice its design position; the text of a label still fits it at the scaled font.
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (label->window() != w || !label->isVisibleTo(w) || label->text().isEmpty()) {
                continue;
            }
            const QRect inWindow(label->mapTo(w, QPoint(0, 0)), label->size());
            QVERIFY2(QRect(QPoint(0, 0), design).intersects(inWindow), qPrintable(label->objectName()));
            const int needed = label->sizeHint().width();
            QVERIFY2(needed <= label->width() + 1 || label->wordWrap(),
                     qPrintable(
                         QStringLiteral("%1: %2 wide in %3").arg(label->objectName()).arg(needed).arg(label->width())));
        }
    }

    // The frame of the main window's content panel, a rounded edge: on the screen it is the picture
    // drawn at twice the size, pixel for pixel, with edges as steep as the design picture's own.
    void skinFrameIsDrawnAtTwiceTheSize()
    {
        Rig rig;
        QWidget *main = topLevel("Form1");
        QVERIFY(main);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto *view = main->findChild<PictureBox *>("picNormal");
        QVERIFY(view);
        QCOMPARE(view->picture().devicePixelRatio(), 2.0);
        QCOMPARE(view->pictureSize(), QSize(345, 235));

        const QImage shot = argb(main->grab().toImage());
        const QImage sharp = argb(QImage(appDir + "/default/main@2x.gif"));
        const QImage design = argb(QImage(appDir + "/default/main.gif"));
        QCOMPARE(sharp.size(), QSize(690, 470));

        // The panel's top-left corner, in the picture's design pixels, and where the window shows it.
        const QRect corner(2, 79, 12, 12);
        const QPoint at = view->mapTo(main, QPoint(0, 0)) * 2;
        const QRect onScreen(at + corner.topLeft() * 2, corner.size() * 2);
        const QRect inSharp(corner.topLeft() * 2, corner.size() * 2);
        int same = 0;
        for (int y = 0; y < onScreen.height(); ++y) {
            for (int x = 0; x < onScreen.width(); ++x) {
                same += shot.pixel(onScreen.topLeft() + QPoint(x, y)) == sharp.pixel(inSharp.topLeft() + QPoint(x, y));
            }
        }
        QCOMPARE(same, onScreen.width() * onScreen.height());

        // A picture blown up from the design's one would have no mixed blocks (pixel by pixel) or
        // edges half as steep (smoothly). The screen has both the detail and the steepness.
        QVERIFY(mixedBlocks(shot, onScreen) > 4);
        const int designStep = steepestStep(design, corner);
        const QImage blownUp =
            design.copy(corner).scaled(corner.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(steepestStep(blownUp, blownUp.rect()) < designStep * 0.8, "the measure tells blur apart");
        QVERIFY2(steepestStep(shot, onScreen) >= designStep * 0.8,
                 qPrintable(QStringLiteral("%1 against %2").arg(steepestStep(shot, onScreen)).arg(designStep)));
    }

    // The built-in pictures (the tool images) are read at twice the size too.
    void builtInPicturesAreTheSharpOnes()
    {
        Rig rig;
        QWidget *main = topLevel("Form1");
        PictureBox *tool = nullptr;
        for (auto *image : main->findChildren<PictureBox *>("Image1")) {
            if (image->window() == main) {
                tool = image;
            }
        }
        QVERIFY(tool);
        QCOMPARE(tool->picture().devicePixelRatio(), 2.0);
        QCOMPARE(tool->pictureSize(), QSize(32, 32));

        // The hand pointer over the clickable controls too, with its fingertip where it was.
        const QCursor hand = Artwork(appDir).handCursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(hand.pixmap().deviceIndependentSize().toSize(), QImage(appDir + "/images/hand.png").size());
        QCOMPARE(hand.hotSpot(), QPoint(10, 2));
    }
};

int main(int argc, char *argv[])
{
    // A 200 % screen, before the application reads its screens.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
