// The real program on an X server of its own with no window manager and no tray: its main
// window still appears, dressed in its skin, the program keeps running and ends cleanly.
#include "support/Layout.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A bare X server: no window manager, no tray, nothing else.
class BareXServer
{
public:
    BareXServer()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            m_error = QStringLiteral("Xvfb is missing: scripts/setup.sh --test installs it");
            return;
        }
        // -noreset: without it the server resets when its last client leaves, and a program that
        // connects during the reset (after a probe by xdotool, on a slow machine) is refused.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // The server writes its display number once it takes connections.
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000)) {
            number += m_server.readAllStandardOutput();
        }
        if (number.trimmed().isEmpty()) {
            m_error = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~BareXServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    BareXServer(const BareXServer &) = delete;
    BareXServer &operator=(const BareXServer &) = delete;

    const QString &display() const { return m_display; }
    const QString &error() const { return m_error; }

    // Runs an X tool against this server and gives its output.
    QString run(const QString &tool, const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(env);
        process.start(tool, arguments);
        process.waitForFinished(5000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The program's visible windows as "id WIDTHxHEIGHT".
    QStringList visibleWindows(qint64 pid) const
    {
        QStringList windows;
        const QString ids = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)});
        for (const QString &id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString info = run(QStringLiteral("xwininfo"), {"-id", id});
            const auto w = QRegularExpression("Width: (\\d+)").match(info);
            const auto h = QRegularExpression("Height: (\\d+)").match(info);
            if (w.hasMatch() && h.hasMatch()) {
                windows << id + QLatin1Char(' ') + w.captured(1) + QLatin1Char('x') + h.captured(1);
            }
        }
        return windows;
    }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};

} // namespace

class TestBareDesktop : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowWithoutWindowManagerOrTray()
    {
        BareXServer server;
        QVERIFY2(server.error().isEmpty(), qPrintable(server.error()));

        zac::test::RunningProgram program({}, server.display());
        QVERIFY(program.process().waitForStarted());

        // The main window (347 x 237) comes up after the splash, as on any desktop.
        const auto mainWindow = [&] {
            return server.visibleWindows(program.pid())
                .filter(QStringLiteral(" 347x237"))
                .value(0)
                .section(QLatin1Char(' '), 0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().isEmpty(), 15000);
        const QString id = mainWindow();

        // What the X server shows of it: the default skin's picture.
        QTemporaryDir shots;
        const QString shot = shots.filePath(QStringLiteral("main.png"));
        const QImage skin =
            QImage(QStringLiteral(ZAC_APP_DIR "/default/main.gif")).convertToFormat(QImage::Format_RGB32);
        // What the X server shows of the window now (a null picture when it cannot be taken).
        const auto grabWindow = [&] {
            QProcess grab;
            QProcessEnvironment grabEnv = QProcessEnvironment::systemEnvironment();
            grabEnv.insert(QStringLiteral("DISPLAY"), server.display());
            grab.setProcessEnvironment(grabEnv);
            grab.start(QStringLiteral("import"), {QStringLiteral("-window"), id, shot});
            if (!grab.waitForFinished(10000) || grab.exitCode() != 0) {
                return QImage();
            }
            return QImage(shot).convertToFormat(QImage::Format_RGB32);
        };
        const auto showsSkin = [&] {
            const QImage window = grabWindow();
            if (window.size() != QSize(347, 237)) {
                return false;
            }
            int same = 0;
            const QRect band(10, 82, 320, 12);
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x) {
                    same += window.pixel(x, y) == skin.pixel(x - 1, y - 1) ? 1 : 0;
                }
            }
            return same >= band.width() * band.height() * 95 / 100;
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsSkin(), 10000);

        // The clock goes on: its current time changes on the screen (the next second is drawn), so
        // nothing waits for a window manager or a tray.
        const QRect clock(zac::test::layout::mainWindow::inWindow(zac::test::layout::mainWindow::currentTime),
                          QSize(100, 15));
        const QImage before = grabWindow().copy(clock);
        QVERIFY(!before.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage now = grabWindow();
                return !now.isNull() && now.copy(clock) != before;
            }(),
            10000);
        QCOMPARE(program.process().state(), QProcess::Running);
        QVERIFY(!mainWindow().isEmpty());

        program.process().terminate();
        QVERIFY(program.process().waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestBareDesktop)
#include "tst_bare_desktop.moc"
