// Starts the real program on the test desktop and watches its windows appear.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Visible top-level windows of the program, as X window ids.
QStringList programWindowIds(qint64 pid)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    search.waitForFinished(5000);
    QStringList ids;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (!id.trimmed().isEmpty()) {
            ids << QString::fromLatin1(id.trimmed());
        }
    }
    return ids;
}

// Visible top-level windows of the program, as "WIDTHxHEIGHT" sizes.
QStringList programWindowSizes(qint64 pid)
{
    QStringList sizes;
    for (const QString &id : programWindowIds(pid)) {
        QProcess info;
        info.start("xwininfo", {"-id", id});
        info.waitForFinished(5000);
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        const auto w = QRegularExpression("Width: (\\d+)").match(text);
        const auto h = QRegularExpression("Height: (\\d+)").match(text);
        if (w.hasMatch() && h.hasMatch()) {
            sizes << w.captured(1) + "x" + h.captured(1);
        }
    }
    return sizes;
}

// Takes a picture of the window from the X server and checks the empty band between the tool
// row and the first value against the default skin's main picture (drawn inside a one-pixel
// border), and that the current time's place is not blank.
bool windowShowsItsSkin(const QString &id, const QString &shot)
{
    if (QProcess::execute("import", {"-window", id, shot}) != 0) {
        return false;
    }
    const QImage window = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QImage skin = QImage(QStringLiteral(ZAC_APP_DIR "/default/main.gif")).convertToFormat(QImage::Format_RGB32);
    if (window.size() != QSize(347, 237) || skin.isNull()) {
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
    const QRect clock(89, 97, 100, 15);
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
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
        QVERIFY(program.waitForStarted());

        // The splash (400 x 239) comes first, then the main window (347 x 237) replaces it.
        QTRY_VERIFY_WITH_TIMEOUT(programWindowSizes(program.processId()).contains("400x239"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(programWindowSizes(program.processId()) == QStringList{"347x237"}, 8000);

        // What the desktop shows of the window: the default skin's picture, and the clock's text.
        const QString id = programWindowIds(program.processId()).value(0);
        QVERIFY(!id.isEmpty());
        QTemporaryDir shots;
        const QString shot = shots.filePath("main.png");
        QTRY_VERIFY_WITH_TIMEOUT(windowShowsItsSkin(id, shot), 5000);

        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestStartupEndToEnd)
#include "tst_startup_e2e.moc"
