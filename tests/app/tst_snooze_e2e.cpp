// Snooze through the real program on the test desktop: a reminder rings (its window and notify.wav
// on the null sink), Snooze takes it away and back into rmd.ini, and a minute later, on the
// program's clock run ahead through its test hook, the window and the sound come back.

#include "common/TimeText.h"
#include "registry/EasyRegistry.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/ReminderDates.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace zac;

namespace {

constexpr int sampleRate = 16000;
const QString reminderSize = QStringLiteral("313x145");

struct Window
{
    QString id;
    QString size;
    QPoint topLeft;
};

QList<Window> visibleWindows(qint64 pid)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    search.waitForFinished(5000);
    QList<Window> windows;
    for (const QByteArray &raw : search.readAllStandardOutput().split('\n')) {
        const QString id = QString::fromLatin1(raw.trimmed());
        if (id.isEmpty()) {
            continue;
        }
        QProcess info;
        info.start("xwininfo", {"-id", id});
        info.waitForFinished(5000);
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        const auto w = QRegularExpression("Width: (\\d+)").match(text);
        const auto h = QRegularExpression("Height: (\\d+)").match(text);
        const auto x = QRegularExpression("Absolute upper-left X: +(-?\\d+)").match(text);
        const auto y = QRegularExpression("Absolute upper-left Y: +(-?\\d+)").match(text);
        if (w.hasMatch() && h.hasMatch() && x.hasMatch() && y.hasMatch()) {
            windows.append(
                {id, w.captured(1) + "x" + h.captured(1), QPoint(x.captured(1).toInt(), y.captured(1).toInt())});
        }
    }
    return windows;
}

std::optional<Window> reminderWindow(qint64 pid)
{
    for (const Window &w : visibleWindows(pid)) {
        if (w.size == reminderSize) {
            return w;
        }
    }
    return std::nullopt;
}

// The strength of one frequency in the samples (Goertzel).
double power(const QList<qint16> &samples, double frequency)
{
    const double k = 2 * std::cos(2 * M_PI * frequency / sampleRate);
    double s1 = 0;
    double s2 = 0;
    for (qint16 x : samples) {
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// Listens to the null sink until notify.wav's two notes were heard, for at most a few seconds: a
// loaded machine may start the sound late.
bool chimeHeard(QProcess &recorder)
{
    QByteArray bytes;
    qint16 peak = 0;
    double chime = 0;
    double beep = 0;
    for (int wait = 0; wait < 12; ++wait) {
        QTest::qWait(500);
        bytes += recorder.readAllStandardOutput();
        QList<qint16> samples;
        peak = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const qint16 sample = qFromLittleEndian<qint16>(bytes.constData() + i);
            samples << sample;
            peak = std::max<qint16>(peak, qAbs(sample));
        }
        chime = power(samples, 783.99) + power(samples, 659.25);
        beep = power(samples, 880.0);
        if (peak > 2000 && chime > 4 * beep) {
            return true;
        }
    }
    qWarning("peak %d, chime %g, beep %g", peak, chime, beep);
    return false;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class SnoozeEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void snoozedReminderRingsAgainAfterAMinute()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        QVERIFY2(!QStandardPaths::findExecutable("parec").isEmpty(), "parec (pulseaudio-utils) is missing");
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(), "xdotool is missing");

        QTemporaryDir config;
        const QString folder = config.path() + "/Zorvane/Zorvane Alarm Clock";
        QVERIFY(QDir().mkpath(folder));
        // A snooze of one minute, set where the Preferences page keeps it.
        {
            EasyRegistry registry(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(folder)));
            registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
            registry.makeKey(QStringLiteral("Software\\Zorvane\\Alarm Clock"));
            registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zorvane\\Alarm Clock"));
            registry.setValueOf(QStringLiteral("SnoozeMinutes"), EasyRegistry::typeDword, 1.0);
        }
        // The splash takes 2.2 s: the reminder is due well after the program is up.
        const QDateTime due = QDateTime::currentDateTime().addSecs(8);
        const QString rmd = folder + "/rmd.ini";
        writeText(rmd, QStringLiteral("\"%1|%2|Stand up\"\r\n")
                           .arg(timeText(due.time()), ReminderDates::dateText(due.date()))
                           .toUtf8());
        const QString offset = config.filePath("clock-offset");
        writeText(offset, "0");

        QProcess recorder;
        recorder.start("parec", {"--device=nullsink.monitor", "--raw", "--format=s16le", "--channels=1",
                                 QStringLiteral("--rate=%1").arg(sampleRate), "--latency-msec=50"});
        QVERIFY2(recorder.waitForStarted(5000), "parec did not start");

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("ZAC_TEST_CLOCK_OFFSET_FILE", offset);
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
        QVERIFY(program.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(program.processId()).isEmpty(), 8000);
        recorder.readAllStandardOutput(); // what was played before the reminder
        QTRY_VERIFY_WITH_TIMEOUT(reminderWindow(program.processId()).has_value(), 15000);
        QVERIFY(chimeHeard(recorder));

        // Snooze: the second button from the right of the window's row (OK is the first).
        const Window window = *reminderWindow(program.processId());
        const int rowRight = 313 - 16;
        const QPoint snooze(rowRight - 2 * 95 - 8 + 95 / 2, 145 - 32 + 11);
        QProcess::execute("xdotool", {"mousemove", QString::number(window.topLeft.x() + snooze.x()),
                                      QString::number(window.topLeft.y() + snooze.y()), "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(!reminderWindow(program.processId()).has_value(), 5000);
        // Back in the list at its new time, in the file.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile file(rmd);
                return file.open(QIODevice::ReadOnly) && file.readAll().contains("|Stand up\"");
            }(),
            5000);
        recorder.readAllStandardOutput();

        // A minute passes on the program's clock, in steps the ticker replays second by second.
        for (int ahead = 20; ahead <= 60; ahead += 20) {
            writeText(offset, QByteArray::number(ahead));
            QTest::qWait(1100);
        }
        QTRY_VERIFY_WITH_TIMEOUT(reminderWindow(program.processId()).has_value(), 10000);
        QVERIFY(chimeHeard(recorder));

        recorder.kill();
        recorder.waitForFinished(5000);
        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(SnoozeEndToEndTest)
#include "tst_snooze_e2e.moc"
