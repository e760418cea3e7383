// Prints the cost of the registry's common operations against a real store file: a cd to a
// deep key followed by a read of one value, a write, and a listing of a key with 1,000 values.
#include "registry/EasyRegistry.h"
#include "registry/RunAtStartup.h"
#include "registry/SqliteRegistryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace zac;

namespace {

// Figures of one measured operation, all in milliseconds.
struct Figures
{
    double median;
    double p99;
    double max;
    double cpuP99; // this thread's own processor time: what is left when preemption is taken out
};

// Processor time consumed by the calling thread alone, in ms. Time the thread spends waiting or
// preempted does not count.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Sorts its argument in place. Index example: 2000 runs gives index 1980; 100 runs gives 99, the
// last one. The min keeps a single run at index 0.
double p99Of(std::vector<double> &ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(0.99 * double(ms.size())))];
}

// Runs work `runs` times and records both wall time and the thread's CPU time for each run.
Figures measure(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    ms.reserve(size_t(runs));
    cpu.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    // p99Of sorts ms in place, so the median and max read from ms below depend on this call coming
    // first.
    const double p99 = p99Of(ms);
    return {ms[ms.size() / 2], p99, ms.back(), p99Of(cpu)};
}

void print(const char *what, const Figures &f, const char *goal)
{
    std::printf("%-40s median %7.3f ms  p99 %7.3f ms  max %7.3f ms  cpu p99 %7.3f ms  (goal %s)\n", what, f.median,
                f.p99, f.max, f.cpuP99, goal);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // One store file is shared by every EasyRegistry object below through the shared pointer.
    auto store = std::make_shared<SqliteRegistryStore>(dir.filePath(QStringLiteral("registry.sqlite")));
    const QString runKey = QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
    {
        // The setup object lives only inside this block, so it is gone before any timing starts.
        EasyRegistry setup(store);
        setup.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE"));
        // Key paths are relative to the key that cd last made current.
        setup.makeKey(QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"));
        setup.makeKey(QStringLiteral("SOFTWARE\\BENCH\\THOUSAND"));
        setup.cd(runKey);
        setup.setValueOf(QStringLiteral("ZorvaneAlarmClock"), EasyRegistry::typeString,
                         QStringLiteral("/opt/zac/AlarmClock"));
        setup.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\BENCH\\THOUSAND"));
        // Types cycle dword, string, binary by i % 3, which gives 334 dwords, 333 strings and 333
        // binary values.
        for (int i = 0; i < 1000; ++i) {
            if (i % 3 == 0) {
                setup.setValueOf(QStringLiteral("Value%1").arg(i), EasyRegistry::typeDword, double(i));
            } else if (i % 3 == 1) {
                setup.setValueOf(QStringLiteral("Value%1").arg(i), EasyRegistry::typeString,
                                 QStringLiteral("text of value %1").arg(i));
            } else {
                // The explicit length of 5 keeps the embedded zero byte in the value.
                setup.setValueOf(QStringLiteral("Value%1").arg(i), EasyRegistry::typeBinary,
                                 QByteArray("\x01\x0a\xff\x00\x7f", 5));
            }
        }
    }

    // One object is reused for every run, so this case times only cd and valueOf.
    EasyRegistry registry(store);
    qint32 type = 0;
    print("cd + valueOf, one object",
          measure(2000,
                  [&] {
                      registry.cd(runKey);
                      registry.valueOf(QStringLiteral("ZorvaneAlarmCLock"), type);
                  }),
          "< 1 ms");
    print("new object + cd + valueOf",
          measure(2000,
                  [&] {
                      // Constructing the object is inside the timed work here.
                      EasyRegistry fresh(store);
                      fresh.cd(runKey);
                      fresh.valueOf(QStringLiteral("ZorvaneAlarmCLock"), type);
                  }),
          "-");
    // cd is done once, outside measure, so only the write is timed.
    registry.cd(runKey);
    int written = 0;
    print("setValueOf (one transaction, synced)",
          measure(200,
                  [&] {
                      // The pre-increment makes each run's string differ from the one already
                      // stored.
                      registry.setValueOf(QStringLiteral("ZorvaneAlarmClock"), EasyRegistry::typeString,
                                          QStringLiteral("/opt/zac/%1/AlarmClock").arg(++written));
                  }),
          "-");
    registry.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\BENCH\\THOUSAND"));
    std::size_t listed = 0;
    // listed keeps the size of the first entry of dirValue's result, printed after the timing.
    print("dirValue of 1,000 values", measure(100, [&] { listed = registry.dirValue()->at(0).size(); }), "< 20 ms");
    std::printf("(listed %zu values)\n", listed);

    // What a start spends on the registration, after the window is up: the first start makes the
    // store; later starts find everything in place and write nothing.
    for (const bool on : {false, true}) {
        // first collects the first RunAtStartup on a new store file; again collects the second one
        // on the same files.
        std::vector<double> first;
        std::vector<double> again;
        // Each of the 15 rounds uses a new temporary folder, so every "first" begins without a
        // store file.
        for (int i = 0; i < 15; ++i) {
            QTemporaryDir runDir;
            const RunAtStartup::Program program{QStringLiteral("/opt/zac/AlarmClock"),
                                                QStringLiteral("Zorvane Alarm Clock"), QString()};
            // Both passes open a new store object and a new RunAtStartup on the same two paths.
            for (std::vector<double> *into : {&first, &again}) {
                auto runStore = std::make_shared<SqliteRegistryStore>(runDir.filePath(QStringLiteral("r.sqlite")));
                RunAtStartup run(runStore, program, runDir.filePath(QStringLiteral("autostart")));
                QString error;
                QElapsedTimer timer;
                timer.start();
                // on picks enable or disable. The error text is collected but not printed.
                on ? run.enable(&error) : run.disable(&error);
                into->push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
        // With 15 samples each, the printed medians are element 7.
        std::sort(first.begin(), first.end());
        std::sort(again.begin(), again.end());
        std::printf("start-up registration, setting %s: first start median %.2f ms, later starts median %.2f ms\n",
                    on ? "on " : "off", first[first.size() / 2], again[again.size() / 2]);
    }
    return 0;
}
