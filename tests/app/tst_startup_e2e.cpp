// Starts the real program on the test desktop and watches its windows appear.
#include "support/DesktopWindows.h"
#include "support/Layout.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zac::test;

namespace {

// Takes a picture of the window from the X server and checks the empty band between the tool
// row and the first value against the default skin's main picture (drawn inside a one-pixel
// border), and that the current time's place is not blank.
bool windowShowsItsSkin(quint32 id, const QString &shot)
{
    if (QProcess::execute("import", {"-window", QString::number(id), shot}) != 0) {
        return false;
    }
    const QImage window = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QImage skin = QImage(QStringLiteral(ZAC_APP_DIR "/default/main.gif")).convertToFormat(QImage::Format_RGB32);
    if (window.size() != layout::mainWindow::normalView.px() || skin.isNull()) {
        return false;
    }
    int same = 0;
    const QRect band(10, 82, 320, 12);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            same += window.pixel(x, y) == skin.pixel(x - 1, y - 1) ? 1 : 0;
        }
    }
    if (same < band.width() * band.height() * 95 / 100) {
        return false;
    }
    // timenow: dark grey text on the light picture.
    const QRect clock(layout::mainWindow::inWindow(layout::mainWindow::currentTime), QSize(100, 15));
    for (int y = clock.top(); y <= clock.bottom(); ++y) {
        for (int x = clock.left(); x <= clock.right(); ++x) {
            if (qGray(window.pixel(x, y)) < 110) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestStartupEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void splashThenMainWindow()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            QFAIL("no display: this test runs inside tests/desktop-session.sh");
        }
        RunningProgram program;
        QVERIFY(program.process().waitForStarted());
        const qint64 pid = program.pid();

        // The splash comes first, then the main window replaces it.
        const QSize splash = layout::splash.px();
        const QSize mainSize = layout::mainWindow::normalView.px();
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindowSizes(pid).contains(splash), 5000);
        // (The tray icon is a small window of the program's own beside them.)
        QTRY_VERIFY_WITH_TIMEOUT(
            visibleWindowSizes(pid).contains(mainSize) && !visibleWindowSizes(pid).contains(splash), 8000);

        // What the desktop shows of the window: the default skin's picture, and the clock's text.
        const quint32 id = visibleWindowsOfSize(pid, mainSize).value(0);
        QVERIFY(id != 0);
        QTemporaryDir shots;
        const QString shot = shots.filePath("main.png");
        QTRY_VERIFY_WITH_TIMEOUT(windowShowsItsSkin(id, shot), 5000);

        program.process().terminate();
        QVERIFY(program.process().waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestStartupEndToEnd)
#include "tst_startup_e2e.moc"
