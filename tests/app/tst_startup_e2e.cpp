// Starts the real program on the test desktop and watches its windows appear.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Visible top-level windows of the program, as "WIDTHxHEIGHT" sizes.
QStringList programWindowSizes(qint64 pid)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    search.waitForFinished(5000);
    QStringList sizes;
    for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
        if (id.trimmed().isEmpty()) {
            continue;
        }
        QProcess info;
        info.start("xwininfo", {"-id", QString::fromLatin1(id.trimmed())});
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

        // Let the clock tick once, then keep a picture of the desktop for people to look at.
        QTest::qWait(1200);
        const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        const QString shot = shots + "/startup.png";
        QFile::remove(shot);
        QCOMPARE(QProcess::execute("import", {"-window", "root", shot}), 0);
        QVERIFY(QFile::exists(shot));

        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestStartupEndToEnd)
#include "tst_startup_e2e.moc"
