// Prints what `AlarmClock --list --json` and `AlarmClock --list` cost with a long list of
// reminders: the command's time from start to end and its peak memory (the clock runs already),
// over the session bus and over the local socket.
//
// Usage (in the desktop session, with the build's AlarmClock): bench_list [runs = 3]
#include "common/TimeText.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// D-Bus name the clock takes on the session bus; main stops if it is already taken, and after
// launching the clock it polls until this name appears.
const QString service = QStringLiteral("org.zorvane.AlarmClock");

// Result of one command run; a failed spawn returns it untouched, so seconds, peakMb and bytes
// stay 0 and status stays -1.
struct Run
{
    double seconds = 0;
    // The child's ru_maxrss, which Linux reports in KiB, divided by 1024.
    double peakMb = 0;
    // Size of the output file after the run, which is the command's whole standard output.
    qint64 bytes = 0;
    // Exit code, or -1 when the child did not exit normally (killed by a signal).
    int status = -1;
};

// Runs the program with arguments and env, its output into outPath; its time and peak RSS.
Run runCommand(const QStringList &arguments, const QStringList &env, const QString &outPath)
{
    // The program path serves both as the path posix_spawn runs and as the child's argv[0].
    std::vector<QByteArray> argBytes{QByteArrayLiteral(ZAC_APP_DIR "/AlarmClock")};
    for (const QString &argument : arguments) {
        argBytes.push_back(argument.toLocal8Bit());
    }
    // Pointers are taken only after argBytes is complete, so they point into strings that stay in
    // place until the spawn.
    std::vector<char *> argv;
    for (QByteArray &bytes : argBytes) {
        argv.push_back(bytes.data());
    }
    // Argument and environment arrays for the spawned program must end with a null pointer.
    argv.push_back(nullptr);
    // env holds complete "NAME=value" entries and becomes the child's whole environment; nothing
    // else of this process's environment is passed on.
    std::vector<QByteArray> envBytes;
    for (const QString &entry : env) {
        envBytes.push_back(entry.toLocal8Bit());
    }
    std::vector<char *> envp;
    for (QByteArray &bytes : envBytes) {
        envp.push_back(bytes.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output (fd 1) is opened on outPath and truncated, so the file holds
    // only this run's output; standard error stays shared with this process.
    posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(outPath).constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    Run run;
    QElapsedTimer timer;
    // The timer starts before the spawn, so the figure covers process creation and exec as well as
    // the command's work.
    timer.start();
    pid_t pid = 0;
    // posix_spawn takes argv[0] as a path and does not search PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 blocks until the child ends and fills in the child's resource usage, including its
    // peak resident set.
    wait4(pid, &status, 0, &usage);
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after the child has exited, so the file is complete.
    run.bytes = QFileInfo(outPath).size();
    return run;
}

// rmd.ini with count reminders over the coming years, none due soon.
bool writeList(const QString &folder, int count)
{
    // Creates every missing folder along the path.
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/rmd.ini"));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Counting from tomorrow keeps every reminder from falling due during the bench.
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        // Out of order on purpose: the list is kept by due moment, not as it was written.
        const QDateTime when = start.addSecs(qint64((i * 7919) % count) * 1789);
        // Each line is one quoted field of time text, ISO date and note, joined by '|' and ended
        // by CRLF.
        text += '"' + zac::timeText(when.time()).toUtf8() + '|' + when.date().toString(Qt::ISODate).toUtf8() +
                "|Reminder number " + QByteArray::number(i) + " with a note of ordinary length\"\r\n";
    }
    // True only when every byte was written.
    return file.write(text) == text.size();
}

int reminderCount()
{
    // Standard Properties.Get call for the ReminderCount property of the clock's interface. It
    // blocks for up to 20 s.
    QDBusMessage get =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/zorvane/AlarmClock"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.zorvane.AlarmClock1") << QStringLiteral("ReminderCount");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 20000);
    // An error reply carries no arguments and gives -1; otherwise the property arrives wrapped in
    // a QDBusVariant, which is unwrapped to its int.
    return reply.arguments().isEmpty() ? -1 : reply.arguments().constFirst().value<QDBusVariant>().variant().toInt();
}

// Takes a copy, so sorting leaves the caller's order alone. For an even count it returns the upper
// of the two middle values: with 4 values, index 2.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Clamped to at least 1, so median and max_element below always have a value.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // If a clock were already on the bus, it would answer the count queries instead of the one
    // launched here.
    if (!QDBusConnection::sessionBus().isConnected() ||
        QDBusConnection::sessionBus().interface()->isServiceRegistered(service)) {
        std::printf("bench_list needs a session bus without a clock on it (tests/desktop-session.sh)\n");
        return 1;
    }
    std::printf("--list with a long list, the clock running (%d runs each, median; the command's time from start "
                "to end and its peak RSS)\n",
                runs);
    // Each size gets its own temporary home, so every list is written into an empty config.
    for (const int count : {10000, 100000}) {
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config"));
        // The clock's folder under the config home that env sets below.
        if (!writeList(config + QStringLiteral("/Zorvane/Zorvane Alarm Clock"), count)) {
            std::printf("cannot write the list\n");
            return 1;
        }
        // Any inherited XDG_CONFIG_HOME and QT_QPA_PLATFORM are removed before the new config home
        // is added, so the child never sees two entries for the same name.
        QStringList env = QProcess::systemEnvironment();
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [](const QString &entry) {
                                     return entry.startsWith(QLatin1String("XDG_CONFIG_HOME=")) ||
                                            entry.startsWith(QLatin1String("QT_QPA_PLATFORM="));
                                 }),
                  env.end());
        env << QStringLiteral("XDG_CONFIG_HOME=") + config;
        // Same environment, but the bus address points at a path that does not exist, so the
        // command cannot reach the clock over the bus; this case measures the local socket.
        QStringList noBus = env;
        noBus.erase(std::remove_if(noBus.begin(), noBus.end(),
                                   [](const QString &entry) {
                                       return entry.startsWith(QLatin1String("DBUS_SESSION_BUS_ADDRESS="));
                                   }),
                    noBus.end());
        noBus << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");

        QProcess clock;
        clock.setEnvironment(env);
        // The clock's standard error goes to this terminal, so its messages show beside the
        // figures.
        clock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clock.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {QStringLiteral("--tray")});
        QElapsedTimer started;
        started.start();
        // Polls every 50 ms for up to 120 s. Because of the &&, the count is only asked for once
        // the name is registered.
        while (started.elapsed() < 120000 &&
               !(QDBusConnection::sessionBus().interface()->isServiceRegistered(service) && reminderCount() == count)) {
            QThread::msleep(50);
        }
        // Checked again after the loop, so both a timeout and a partly loaded list end the bench.
        if (reminderCount() != count) {
            std::printf("the clock did not load %d reminders\n", count);
            return 1;
        }
        const QString out = home.filePath(QStringLiteral("out"));
        struct Case
        {
            const char *name;
            QStringList arguments;
            // Points at env or noBus and so chooses bus or socket for the case.
            const QStringList *env;
            double goalSeconds;
        };
        // The same goal applies to all three cases: 0.2 s for 10000 reminders, 1.0 s for 100000.
        const double jsonGoal = count <= 10000 ? 0.2 : 1.0;
        const Case cases[] = {
            {"--list --json, bus", {QStringLiteral("--list"), QStringLiteral("--json")}, &env, jsonGoal},
            {"--list, bus", {QStringLiteral("--list")}, &env, jsonGoal},
            {"--list --json, socket", {QStringLiteral("--list"), QStringLiteral("--json")}, &noBus, jsonGoal},
        };
        for (const Case &c : cases) {
            std::vector<double> seconds;
            std::vector<double> peaks;
            // The last run's byte count and exit status are the ones printed.
            Run last;
            for (int i = 0; i < runs; ++i) {
                last = runCommand(c.arguments, *c.env, out);
                seconds.push_back(last.seconds);
                peaks.push_back(last.peakMb);
            }
            // Time is reported as the median, but memory as the maximum, so the 60 MB goal is
            // judged on the worst run.
            const double s = median(seconds);
            const double peak = *std::max_element(peaks.begin(), peaks.end());
            std::printf("%7d reminders, %-22s %.3f s (goal <= %.1f s: %s), client peak RSS %.1f MB (goal <= 60 MB: "
                        "%s), %.1f MB written, exit %d\n",
                        count, c.name, s, c.goalSeconds, s <= c.goalSeconds ? "met" : "NOT met", peak,
                        peak <= 60 ? "met" : "NOT met", double(last.bytes) / 1e6, last.status);
        }
        // Sent with the bus environment; its output overwrites the same out file.
        runCommand({QStringLiteral("--quit")}, env, out);
        // A clock still running after 30 s is killed. The next size then starts with the bus name
        // free and this home removable.
        if (!clock.waitForFinished(30000)) {
            clock.kill();
            clock.waitForFinished();
        }
    }
    return 0;
}
