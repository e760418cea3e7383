// The real program on the test desktop: the user picks skin 2 in the skin chooser, the program is
// started again, and it comes up in skin 2.

#include "support/DesktopWindows.h"
#include "support/Layout.h"
#include "support/RunningProgram.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zac::test;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);
// Screenshots kept for inspection; the folder is made at the start of the test.
const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");

// Moves the pointer to (x, y) relative to the X window with this id and clicks button 1; xdotool
// must exit with 0.
void clickIn(const QString &window, int x, int y)
{
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"}),
             0);
}

// Mean difference per channel between a piece of the window and the same piece of a picture.
double difference(const QImage &shot, const QImage &picture, const QRect &area, QPoint pictureOffset)
{
    // Window pixel (x, y) is compared with picture pixel (x - offset.x, y - offset.y), and the sum
    // of absolute channel differences is divided by three times the pixel count, giving 0 to 255.
    // For the 140x14 band that is 5880 samples, so a total of 11760 gives 2.0.
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = shot.pixel(x, y);
            const QRgb b = picture.pixel(x - pictureOffset.x(), y - pictureOffset.y());
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

QString mainWindowOf(RunningProgram &program)
{
    QList<quint32> found;
    // Polls every 100 ms, at most 100 times (about 10 s), until exactly one visible window has the
    // normal-view size; none or several keep it waiting, and it returns an empty string if that
    // never happens.
    for (int i = 0; i < 100 && found.size() != 1; ++i) {
        QTest::qWait(100);
        found = visibleWindowsOfSize(program.pid(), layout::mainWindow::normalView.px());
    }
    return found.size() == 1 ? QString::number(found[0]) : QString();
}

} // namespace

class TestSkinChooserEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void chosenSkinSticksAcrossRestart()
    {
        // xdotool, xwininfo and import all need an X display.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        // Both runs share this config folder, so the second start reads what the first wrote.
        QTemporaryDir config;
        QDir().mkpath(shots);

        {
            // The first program lives only in this block, so it is gone before the second one
            // starts.
            RunningProgram first(config.path());
            QVERIFY(first.process().waitForStarted());
            const QString main = mainWindowOf(first);
            QVERIFY2(!main.isEmpty(), "the main window did not come up");

            // "Skins" on the menu strip opens the chooser; the skin 2 preview picks that skin.
            const QPoint skins = layout::mainWindow::inWindow(layout::mainWindow::skinsLabel, {11, 6});
            clickIn(main, skins.x(), skins.y());
            QTRY_COMPARE_WITH_TIMEOUT(visibleWindowsOfSize(first.pid(), layout::chooser::window.px()).size(), 1, 5000);
            const QString chooser =
                QString::number(visibleWindowsOfSize(first.pid(), layout::chooser::window.px()).first());
            QTest::qWait(300);
            QCOMPARE(QProcess::execute("import", {"-window", "root", shots + "/skinchooser.png"}), 0);
            const QPoint skin2 = layout::chooser::previewCentre("Image5");
            clickIn(chooser, skin2.x(), skin2.y());
            // The chooser hiding is how the test knows the pick went through before it reads the
            // settings.
            QTRY_VERIFY_WITH_TIMEOUT(visibleWindowsOfSize(first.pid(), layout::chooser::window.px()).isEmpty(), 5000);

            QString settings;
            // settings.ini is looked for anywhere under the config folder, subfolders included,
            // and the first match is used.
            QDirIterator it(config.path(), {"settings.ini"}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext()) {
                settings = it.next();
            }
            QVERIFY2(!settings.isEmpty(), "no settings.ini was written");
            QFile file(settings);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The whole file must be exactly these two CRLF-ended lines, with 2 as the chosen
            // skin.
            QCOMPARE(file.readAll(), QByteArray("2\r\n2\r\n"));
        }

        RunningProgram second(config.path());
        QVERIFY(second.process().waitForStarted());
        const QString main = mainWindowOf(second);
        QVERIFY2(!main.isEmpty(), "the main window did not come up after the restart");
        // The title band of the normal view, where no control lies, is skin 2's picture: taken again
        // until the window has drawn it, then compared with each skin.
        const QString windowShot = shots + "/skin2-main.png";
        // The band covers window pixels x 150 to 289 and y 4 to 17.
        const QRect band(150, 4, 140, 14);
        QImage pictures[3];
        int i = 0;
        for (const char *skin : {"default", "skin1", "skin2"}) {
            // Converted to RGB32, the format the window shot is also converted to before pixel()
            // is read.
            pictures[i] = QImage(appDir + "/" + skin + "/main.gif").convertToFormat(QImage::Format_RGB32);
            QVERIFY(!pictures[i++].isNull());
        }
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // A failed import leaves a null image, whose size never matches, so the loop
                // simply tries again within the 10 s.
                shot = QProcess::execute("import", {"-window", main, windowShot}) == 0
                           ? QImage(windowShot).convertToFormat(QImage::Format_RGB32)
                           : QImage();
                // The size check runs first, so difference() only reads pixels of a shot of full
                // window size.
                return shot.size() == layout::mainWindow::normalView.px() &&
                       difference(shot, pictures[2], band, QPoint(1, 1)) < 2.0;
            }(),
            10000);
        QCOMPARE(QProcess::execute("import", {"-window", "root", shots + "/skin2-restart.png"}), 0);
        const double differences[3] = {difference(shot, pictures[0], band, QPoint(1, 1)),
                                       difference(shot, pictures[1], band, QPoint(1, 1)),
                                       difference(shot, pictures[2], band, QPoint(1, 1))};
        qInfo("title band against default %.1f, skin 1 %.1f, skin 2 %.1f", differences[0], differences[1],
              differences[2]);
        // Skin 2 is already under 2.0; the other two skins must differ by more than 10 so that the
        // band really tells the skins apart.
        QVERIFY(differences[0] > 10.0 && differences[1] > 10.0);
    }
};

// No application object is made here, because the program under test runs as its own process.
QTEST_GUILESS_MAIN(TestSkinChooserEndToEnd)
#include "tst_skinchooser_e2e.moc"
