// The real program on the test desktop: the user picks skin 2 in the skin chooser, the program is
// started again, and it comes up in skin 2.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);
const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The program's visible windows of a size, by X window id.
QStringList windowsOfSize(qint64 pid, const QString &size)
{
    QStringList found;
    const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
        const QString info = run("xwininfo", {"-id", id.trimmed()});
        const auto w = QRegularExpression("Width: (\\d+)").match(info);
        const auto h = QRegularExpression("Height: (\\d+)").match(info);
        if (w.hasMatch() && h.hasMatch() && w.captured(1) + "x" + h.captured(1) == size) {
            found << id.trimmed();
        }
    }
    return found;
}

void clickIn(const QString &window, int x, int y)
{
    QCOMPARE(QProcess::execute("xdotool",
                               {"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"}),
             0);
}

// Mean difference per channel between a piece of the window and the same piece of a picture.
double difference(const QImage &shot, const QImage &picture, const QRect &area, QPoint pictureOffset)
{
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

struct Program
{
    QProcess process;
    explicit Program(const QString &config)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(appDir + "/AlarmClock", {});
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(2000);
            }
        }
    }
};

QString mainWindowOf(Program &program)
{
    QStringList found;
    for (int i = 0; i < 100 && found.size() != 1; ++i) {
        QTest::qWait(100);
        found = windowsOfSize(program.process.processId(), "347x237");
    }
    return found.size() == 1 ? found[0] : QString();
}

} // namespace

class TestSkinChooserEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void chosenSkinSticksAcrossRestart()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        QTemporaryDir config;
        QDir().mkpath(shots);

        {
            Program first(config.path());
            QVERIFY(first.process.waitForStarted());
            const QString main = mainWindowOf(first);
            QVERIFY2(!main.isEmpty(), "the main window did not come up");

            // "Skins" on the menu strip opens the chooser; the skin 2 preview picks that skin.
            clickIn(main, 84, 31);
            QTRY_COMPARE_WITH_TIMEOUT(windowsOfSize(first.process.processId(), "341x269").size(), 1, 5000);
            const QString chooser = windowsOfSize(first.process.processId(), "341x269").first();
            QTest::qWait(300);
            QCOMPARE(QProcess::execute("import", {"-window", "root", shots + "/skinchooser.png"}), 0);
            clickIn(chooser, 86, 186);
            QTRY_VERIFY_WITH_TIMEOUT(windowsOfSize(first.process.processId(), "341x269").isEmpty(), 5000);

            QString settings;
            QDirIterator it(config.path(), {"settings.ini"}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext()) {
                settings = it.next();
            }
            QVERIFY2(!settings.isEmpty(), "no settings.ini was written");
            QFile file(settings);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("2\r\n2\r\n"));
        }

        Program second(config.path());
        QVERIFY(second.process.waitForStarted());
        const QString main = mainWindowOf(second);
        QVERIFY2(!main.isEmpty(), "the main window did not come up after the restart");
        QTest::qWait(1200);
        const QString windowShot = shots + "/skin2-main.png";
        QCOMPARE(QProcess::execute("import", {"-window", main, windowShot}), 0);
        QCOMPARE(QProcess::execute("import", {"-window", "root", shots + "/skin2-restart.png"}), 0);

        // The title band of the normal view, where no control lies, is skin 2's picture.
        const QImage shot = QImage(windowShot).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(347, 237));
        const QRect band(150, 4, 140, 14);
        double differences[3];
        int i = 0;
        for (const char *skin : {"default", "skin1", "skin2"}) {
            const QImage picture = QImage(appDir + "/" + skin + "/main.gif").convertToFormat(QImage::Format_RGB32);
            QVERIFY(!picture.isNull());
            differences[i++] = difference(shot, picture, band, QPoint(1, 1));
        }
        qInfo("title band against default %.1f, skin 1 %.1f, skin 2 %.1f", differences[0], differences[1],
              differences[2]);
        QVERIFY(differences[2] < 2.0);
        QVERIFY(differences[0] > 10.0 && differences[1] > 10.0);
    }
};

QTEST_GUILESS_MAIN(TestSkinChooserEndToEnd)
#include "tst_skinchooser_e2e.moc"
