// Snooze through the real program on the test desktop: a reminder rings (its window and notify.wav
// on the null sink), Snooze takes it away and back into rmd.ini, and a minute later, on the
// program's clock run ahead through its test hook, the window and the sound come back. A beep
// alarm, snoozed from the command line, comes back with its beep, and leaves nothing of its sound
// in the clock or the sound server meanwhile. The program's clock is run ahead to just before each
// ring once the program is up, so the test waits for what it sees, never for a margin of seconds.

#include "common/TimeText.h"
#include "registry/EasyRegistry.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/ReminderDates.h"
#include "support/SinkListener.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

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

// A snooze of one minute, set where the Preferences page keeps it.
void setSnoozeToAMinute(const QString &folder)
{
    EasyRegistry registry(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(folder)));
    registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
    registry.makeKey(QStringLiteral("Software\\Zorvane\\Alarm Clock"));
    registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zorvane\\Alarm Clock"));
    registry.setValueOf(QStringLiteral("SnoozeMinutes"), EasyRegistry::typeDword, 1.0);
}

// The program's environment: its config folder and the file that runs its clock ahead.
QProcessEnvironment programEnvironment(const QString &config, const QString &offset)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("ZAC_TEST_CLOCK_OFFSET_FILE", offset);
    env.remove("QT_QPA_PLATFORM");
    return env;
}

// A command to the running clock, as a user types it; its exit status.
int command(const QProcessEnvironment &env, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), arguments);
    return process.waitForFinished(15000) ? process.exitCode() : -1;
}

// The sound streams the sound server plays now (a listener's recording is not one of them).
QString playingStreams()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    pactl.waitForFinished(5000);
    return QString::fromLocal8Bit(pactl.readAllStandardOutput()).trimmed();
}

// The libraries of these kinds mapped into a process.
QStringList mappedLibraries(qint64 pid, const QStringList &kinds)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no maps)")};
    }
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList found;
    for (const QString &kind : kinds) {
        if (text.contains(kind)) {
            found << kind;
        }
    }
    return found;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs the program's clock this many seconds ahead of the system's. The file is replaced whole,
// so the program never reads it cut short. Raised by less than a minute at a time, the ticker
// replays the seconds in between as time passing, at its next second: the main window shows the
// time, which keeps the ticker awake.
void setClockAhead(const QString &path, qint64 seconds)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(seconds));
    QVERIFY(file.commit());
}

// How far ahead the program's clock must run for `due` to be two seconds away.
qint64 aheadToJustBefore(const QDateTime &due)
{
    return QDateTime::currentDateTime().secsTo(due) - 2;
}

// A minute of snooze passes on the program's clock in one jump, short of a minute so that the ticker
// replays it; the ring follows within a few seconds.
constexpr qint64 snoozeMinuteJump = 57;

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

        // Listening first: the sink's monitor takes a moment before its first samples arrive.
        SinkListener sink;
        QVERIFY2(sink.isListening(), "parec did not start");
        QTemporaryDir config;
        const QString folder = config.path() + "/Zorvane/Zorvane Alarm Clock";
        QVERIFY(QDir().mkpath(folder));
        setSnoozeToAMinute(folder);
        // Due far enough ahead that no slow start reaches it; the clock is run ahead once the
        // program is up.
        const QDateTime due = QDateTime::currentDateTime().addSecs(50);
        const QString rmd = folder + "/rmd.ini";
        writeText(rmd, QStringLiteral("\"%1|%2|Stand up\"\r\n")
                           .arg(timeText(due.time()), ReminderDates::dateText(due.date()))
                           .toUtf8());
        const QString offset = config.filePath("clock-offset");
        writeText(offset, "0");

        QProcess program;
        program.setProcessEnvironment(programEnvironment(config.path(), offset));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
        QVERIFY(program.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(program.processId()).isEmpty(), 8000);
        QVERIFY(!reminderWindow(program.processId()).has_value());
        sink.forget(); // what was played before the reminder
        const qint64 ahead = aheadToJustBefore(due);
        QVERIFY(ahead > 0);
        setClockAhead(offset, ahead);
        QTRY_VERIFY_WITH_TIMEOUT(reminderWindow(program.processId()).has_value(), 10000);
        QVERIFY2(sink.hears(SinkListener::chimeHz, 6000), qPrintable(sink.summary()));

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
        sink.forget();

        setClockAhead(offset, ahead + snoozeMinuteJump);
        QTRY_VERIFY_WITH_TIMEOUT(reminderWindow(program.processId()).has_value(), 10000);
        QVERIFY2(sink.hears(SinkListener::chimeHz, 6000), qPrintable(sink.summary()));

        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }

    // A beep alarm through the real program: its beep is heard, and once it has sounded nothing of
    // it stays (no stream open in the sound server while the message waits, no media framework or
    // network library in the clock); snoozed, it comes back with the same beep.
    void snoozedBeepAlarmComesBackWithItsBeep()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the desktop session of tests/desktop-session.sh");
        QVERIFY2(!QStandardPaths::findExecutable("pactl").isEmpty(), "pactl (pulseaudio-utils) is missing");
        QTemporaryDir config;
        const QString folder = config.path() + "/Zorvane/Zorvane Alarm Clock";
        QVERIFY(QDir().mkpath(folder));
        setSnoozeToAMinute(folder);
        const QString offset = config.filePath("clock-offset");
        writeText(offset, "0");
        const QProcessEnvironment env = programEnvironment(config.path(), offset);

        SinkListener sink;
        QVERIFY2(sink.isListening(), "parec did not start");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(program.processId()).isEmpty(), 8000);

        // Set well ahead, so it cannot ring before the command is through; then the clock runs ahead
        // to just before it.
        const QDateTime due = QDateTime::currentDateTime().addSecs(50);
        QCOMPARE(
            command(env, {"--alarm", due.time().toString("H:mm:ss"), "--beep", "--message", "Wake up", "--alarm-on"}),
            0);
        sink.forget();
        const qint64 ahead = aheadToJustBefore(due);
        QVERIFY(ahead > 0);
        setClockAhead(offset, ahead);
        QVERIFY2(sink.hears(SinkListener::beepHz, 10000), qPrintable(sink.summary()));
        // The beep lasts 0.4 s; then no stream stays open while the message waits.
        QTRY_VERIFY_WITH_TIMEOUT(playingStreams().isEmpty(), 5000);
        const QStringList heavy{"libQt6Multimedia", "libQt6Network", "libgst", "libpulse"};
        QCOMPARE(mappedLibraries(program.processId(), heavy), QStringList());

        QCOMPARE(command(env, {"--snooze", "1"}), 0);
        sink.forget();
        setClockAhead(offset, ahead + snoozeMinuteJump);
        QVERIFY2(sink.hears(SinkListener::beepHz, 10000), qPrintable(sink.summary()));
        QCOMPARE(command(env, {"--stop"}), 0);

        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(SnoozeEndToEndTest)
#include "tst_snooze_e2e.moc"
