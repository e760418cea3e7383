// Prints what each face of the running clock costs: frames per second of the analog face, CPU
// of the whole process (every thread) with the X server's share beside it, and wake-ups
// (context switches of every thread) per second. Run it in the desktop session:
//   tests/desktop-session.sh build-bench/bench/bench_faces [seconds per state]
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/Clock.h"
#include "faces/AnalogFace.h"
#include "faces/Stopwatch.h"
#include "faces/StopwatchFace.h"
#include "support/Windows.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/socket.h>

using namespace zac;

namespace {

// Time on a CPU in nanoseconds and wake-ups (voluntary context switches) of each thread of a process.
struct ThreadUsage
{
    qint64 cpuNs = 0;
    qint64 switches = 0;
};
using Usage = QHash<QString, ThreadUsage>;

Usage usageOf(const QString &pid)
{
    Usage usage;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadUsage &thread = usage[task];
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly)) {
            thread.cpuNs = schedstat.readAll().split(' ').value(0).toLongLong();
        }
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                // Only the thread's own sleeps and wake-ups: preemptions depend on what else the
                // machine is doing.
                if (line.startsWith("voluntary_ctxt_switches")) {
                    thread.switches += line.split('\t').last().trimmed().toLongLong();
                }
            }
        }
    }
    return usage;
}

// What the threads did between two readings; a thread that started meanwhile counts whole, one
// that ended is lost (its counts go with it).
ThreadUsage between(const Usage &before, const Usage &after)
{
    ThreadUsage sum;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const ThreadUsage old = before.value(it.key());
        sum.cpuNs += it->cpuNs - old.cpuNs;
        sum.switches += it->switches - old.switches;
    }
    return sum;
}

// The X server that serves this program's display, or empty: the peer of our connection to it.
QString xServerPid()
{
    for (const QFileInfo &link : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System)) {
        if (!link.symLinkTarget().contains(QLatin1String("socket:"))) {
            continue;
        }
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(link.fileName().toInt(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) {
            continue;
        }
        QFile comm(QStringLiteral("/proc/%1/comm").arg(peer.pid));
        if (!comm.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray name = comm.readAll().trimmed();
        if (name == "Xvfb" || name == "Xorg" || name == "Xwayland") {
            return QString::number(peer.pid);
        }
    }
    return {};
}

void run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void measure(const char *state, int seconds, const AnalogFace *analog, const QString &xPid)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    const Usage a = usageOf(self);
    const Usage xa = xPid.isEmpty() ? Usage() : usageOf(xPid);
    const quint64 frames = analog->framesPainted();
    run(seconds * 1000);
    const ThreadUsage d = between(a, usageOf(self));
    const ThreadUsage x = xPid.isEmpty() ? ThreadUsage() : between(xa, usageOf(xPid));
    const double s = seconds;
    std::printf("%-34s cpu %6.3f %%  wake-ups %6.2f /s  frames %5.1f /s  X server cpu %6.3f %%\n", state,
                100.0 * double(d.cpuNs) / 1e9 / s, double(d.switches) / s, double(analog->framesPainted() - frames) / s,
                100.0 * double(x.cpuNs) / 1e9 / s);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    Platform::prepareProcess();
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir config;
    SystemClock clock;
    SecondTicker ticker(clock);
    Application app(clock, ticker,
                    Platform::createNative(QStringLiteral(ZAC_APP_DIR "/beep.wav"), QStringLiteral(ZAC_APP_DIR)),
                    AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
    app.load();
    auto *window = test::topLevel<MainWindow>("Form1");
    const AnalogFace *analog = window->analogFace();
    const QString xPid = xServerPid();
    std::printf("%d s per state; X server %s\n", seconds, xPid.isEmpty() ? "not found" : qPrintable(xPid));
    run(17000); // start-up settles 15 s after the main window shows

    measure("normal view, visible", seconds, analog, xPid);
    window->showFace(Face::Analog);
    run(1000);
    measure("analog face, visible", seconds, analog, xPid);
    window->hide();
    run(1000);
    measure("analog face chosen, hidden", seconds, analog, xPid);
    window->showFace(Face::Normal);
    run(1000);
    measure("normal view, hidden", seconds, analog, xPid);

    window->show();
    window->showFace(Face::StopWatch);
    window->stopwatchFace()->go();
    run(1000);
    measure("stopwatch running, visible", seconds, analog, xPid);
    window->hide();
    run(1000);
    measure("stopwatch running, hidden", seconds, analog, xPid);
    window->show();
    run(500);
    std::printf(
        "stopwatch shows %s after %.1f s running\n",
        qPrintable(window->findChild<QWidget *>(QStringLiteral("lblRunStopWatch"))->property("text").toString()),
        double(window->stopwatchFace()->stopwatch()->elapsedMs()) / 1000);
    return 0;
}
