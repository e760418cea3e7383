// Prints how long the program's GUI thread stalls while it works: the whole program (on the
// platform fakes, the real clock and the session bus) under a burst of bus calls adding
// reminders, started with a long reminder list, and importing a big calendar file.
//
// An event-loop watchdog (a 5 ms timer on the GUI thread) gives the longest stall; the ticker's
// seconds tell whether the seconds caption missed a second; a second bus client asks for the
// alarm every 20 ms and times the answers, as another program would meet the clock.
//
// Usage (inside the desktop session): bench_stall [burst calls = 1000] [reminders at start = 100000]
//                                                 [calendar events = 60000]
#include "app/Application.h"
#include "calendar/CalendarCommands.h"
#include "common/AppPaths.h"
#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "common/TextFile.h"
#include "common/TimeText.h"
#include "platform/Platform.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/inotify.h>
#include <unistd.h>

using namespace zac;

namespace {

const QString service = QStringLiteral("org.zorvane.AlarmClock");
const QString objectPath = QStringLiteral("/org/zorvane/AlarmClock");
const QString interface = QStringLiteral("org.zorvane.AlarmClock1");

// CPU time used by the calling thread alone, in milliseconds. Time spent waiting in the event loop
// is not counted, only work done. For example, tv_sec 2 and tv_nsec 500000 give 2000.5 ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The values are taken by copy, so sorting leaves the caller's list alone. The index is q times
// the size, clamped to the last element: with 250 values, q 0.99 picks index 247, q 0.5 picks 125,
// and q 1.0 gives 250, clamped to 249 (the maximum). An empty list gives 0, so a row can be
// printed before any answer has come.
double quantile(std::vector<double> values, double q)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
}

// Lets the event loop run for a while.
void runFor(int ms)
{
    // A nested event loop, so timers, bus replies and the ticker keep being served during the
    // wait. The single-shot timer is parented to the loop and ends it after ms milliseconds.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The GUI thread's longest stall, and the seconds the ticker reported (the seconds caption).
class Watchdog : public QObject
{
public:
    // Each 5 ms firing records how much later than 5 ms it came after the previous one: a firing
    // 37 ms after the last one means the loop was blocked for about 32 ms. PreciseTimer asks for
    // millisecond accuracy, so timer slack is not taken for a stall.
    explicit Watchdog(SecondTicker &ticker)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worstNs = std::max(m_worstNs, now - m_lastNs - intervalMs * 1000000);
            m_lastNs = now;
        });
        // Each tick carries its wall-clock second. A jump of more than one since the last tick
        // counts the skipped seconds: ticks at second 100 and then 103 add 2. The first tick only
        // sets m_lastSecond, because it is still 0. The millisecond part shows how far into its
        // second the tick arrived.
        connect(&ticker, &SecondTicker::ticked, this, [this](const QDateTime &now) {
            const qint64 second = now.toSecsSinceEpoch();
            if (m_lastSecond != 0 && second > m_lastSecond + 1) {
                m_missed += int(second - m_lastSecond - 1);
            }
            m_lastSecond = second;
            m_worstTickLateMs = std::max(m_worstTickLateMs, now.time().msec());
        });
        // The clock is started before reset() so that reset reads a valid first baseline.
        m_clock.start();
        m_timer.start(intervalMs);
        reset();
    }
    // Starts a new measuring window. m_lastSecond is kept, so a second skipped across the reset
    // still counts in the new window.
    void reset()
    {
        m_lastNs = m_clock.nsecsElapsed();
        m_worstNs = 0;
        m_missed = 0;
        m_worstTickLateMs = 0;
    }
    double worstStallMs() const { return double(std::max<qint64>(0, m_worstNs)) / 1e6; }
    int missedSeconds() const { return m_missed; }
    int worstTickLateMs() const { return m_worstTickLateMs; }

private:
    static constexpr int intervalMs = 5;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_worstNs = 0;
    qint64 m_lastSecond = 0;
    int m_missed = 0;
    int m_worstTickLateMs = 0;
};

// Another program asking the clock for its alarm every 20 ms, one call at a time, on a
// connection of its own in a thread of its own.
class Probe : public QObject
{
public:
    // Runs on the probe thread, because main invokes it there with a blocking queued call. The
    // named connection, its timer and the watchers are all created and used on that thread. A
    // separately named connection makes the calls travel as another client's would.
    void begin()
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("probe")));
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &Probe::ask);
        m_timer->start(20);
    }
    // The connection object is released first, and then the "probe" name is disconnected from the
    // bus.
    void end()
    {
        m_timer->stop();
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
    }
    void reset()
    {
        m_latencies.clear();
        m_failed = 0;
    }
    std::vector<double> latencies() const { return m_latencies; }
    int failed() const { return m_failed; }

private:
    // One call at a time: while an answer is pending, timer firings are skipped, so a stalled
    // program shows up as a few long latencies, not a pile of queued calls. The elapsed timer is
    // on the heap because the reply handler outlives this call and deletes it. Errors, including
    // the 10 s call timeout, are counted but not timed.
    void ask()
    {
        if (m_waiting) {
            return;
        }
        m_waiting = true;
        auto *timer = new QElapsedTimer;
        timer->start();
        const QDBusMessage call =
            QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("GetAlarm"));
        auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, 10000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, timer] {
            if (watcher->isError()) {
                ++m_failed;
            } else {
                m_latencies.push_back(double(timer->nsecsElapsed()) / 1e6);
            }
            delete timer;
            watcher->deleteLater();
            m_waiting = false;
        });
    }

    std::unique_ptr<QDBusConnection> m_bus;
    QTimer *m_timer = nullptr;
    bool m_waiting = false;
    std::vector<double> m_latencies;
    int m_failed = 0;
};

// One client adding reminders with `inFlight` calls outstanding at any time.
class Burst : public QObject
{
public:
    // begin() sends inFlight calls at once, and every answer but the last calls send() again. This
    // keeps inFlight calls outstanding until all calls have been sent.
    Burst(int calls, int inFlight) : m_calls(calls), m_inFlight(inFlight) {}
    void begin()
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("burst")));
        m_total.start();
        for (int i = 0; i < m_inFlight; ++i) {
            send();
        }
    }
    // Read by the GUI thread in runUntil while answers are counted on the burst thread, hence the
    // atomic counter and the acquire load.
    bool done() const { return m_answered.loadAcquire() >= m_calls; }
    double seconds() const { return m_seconds; }
    std::vector<double> latencies() const { return m_latencies; }
    int failed() const { return m_failed; }

private:
    // Returns without sending once all calls are out. Each reminder text carries its send number
    // n, so every text differs. Each call is given up to 60 s.
    void send()
    {
        if (m_sent >= m_calls) {
            return;
        }
        const int n = m_sent++;
        QDBusMessage call =
            QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("AddReminder"));
        call.setArguments({QStringLiteral("+1d"), QStringLiteral("Burst reminder %1").arg(n)});
        auto *timer = new QElapsedTimer;
        timer->start();
        auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, 60000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, timer] {
            if (watcher->isError()) {
                ++m_failed;
            }
            m_latencies.push_back(double(timer->nsecsElapsed()) / 1e6);
            delete timer;
            watcher->deleteLater();
            // fetchAndAddOrdered returns the old count, so adding 1 gives the count including this
            // answer. Failed calls count as answered and are timed too. With 1000 calls and 64 in
            // flight, m_sent reaches 1000 after 936 answers. Answers 937 to 999 call send(), which
            // returns at once. Answer 1000 records the total time and closes the connection.
            if (m_answered.fetchAndAddOrdered(1) + 1 == m_calls) {
                m_seconds = double(m_total.nsecsElapsed()) / 1e9;
                m_bus.reset();
                QDBusConnection::disconnectFromBus(QStringLiteral("burst"));
            } else {
                send();
            }
        });
    }

    int m_calls;
    int m_inFlight;
    int m_sent = 0;
    QAtomicInt m_answered = 0;
    int m_failed = 0;
    double m_seconds = 0;
    QElapsedTimer m_total;
    std::unique_ptr<QDBusConnection> m_bus;
    std::vector<double> m_latencies;
};

// Counts the times rmd.ini is replaced (each save renames a finished file over it).
class FileWrites : public QObject
{
public:
    explicit FileWrites(const QString &folder)
    {
        // Non-blocking, so the read loop below ends once the queue is drained instead of blocking
        // the GUI thread. A finished file renamed over rmd.ini gives IN_MOVED_TO; a file written
        // in place gives IN_CLOSE_WRITE.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // Each record is the fixed header followed by len bytes of name, so the next record
            // starts sizeof(inotify_event) + len further on. The buffer is aligned so that the
            // header cast is valid.
            alignas(inotify_event) char buffer[8192];
            for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
                for (char *p = buffer; p < buffer + n;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(p);
                    if (event->len > 0 && qstrcmp(event->name, "rmd.ini") == 0) {
                        ++m_writes;
                    }
                    p += sizeof(inotify_event) + event->len;
                }
            }
        });
    }
    ~FileWrites() override { close(m_fd); }
    int writes() const { return m_writes; }

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    int m_writes = 0;
};

// The program as main() makes it, on the platform fakes, over a config folder of its own.
struct Program
{
    // clock is declared before ticker, so it already exists when the initializer hands it over.
    // Publishing is turned on here, before main calls start().
    explicit Program(const QString &config) : ticker(clock, Platform::createWakeTimer())
    {
        app = std::make_unique<Application>(clock, ticker, std::move(fakes.platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config));
        app->setPublishing(true);
    }
    ~Program()
    {
        // The application goes before the ticker it was given is stopped.
        app.reset();
        ticker.stop();
    }
    SystemClock clock;
    SecondTicker ticker;
    FakePlatform fakes;
    std::unique_ptr<Application> app;
};

// Reminders start one hour ahead and then come every 317 seconds; reminder 100 falls 3600 + 99 ×
// 317 = 34983 s ahead. The list is written through ReminderFile::format and TextFile::write, the
// same formatter and writer the program's code uses.
void writeReminders(const QString &path, int count)
{
    const QDateTime now = QDateTime::currentDateTime();
    QList<Reminder> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDateTime when = now.addSecs(3600 + qint64(i) * 317);
        list.append({timeText(when.time()), ReminderDates::dateText(when.date()),
                     QStringLiteral("Reminder number %1 with a note of ordinary length").arg(i)});
    }
    TextFile::write(path, ReminderFile::format(list));
}

// Events start two days ahead in UTC and are 600 s apart. The default 60000 events span 36,000,000
// s, about 417 days. The times are UTC, which is why the format ends in a literal Z.
QByteArray calendarOf(int events)
{
    QByteArray ics("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n");
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(2);
    for (int i = 0; i < events; ++i) {
        const QDateTime when = start.addSecs(qint64(i) * 600);
        ics += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "@example.org\r\nDTSTAMP:20260101T000000Z\r\n" +
               "DTSTART:" + when.toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1() + "\r\nSUMMARY:Event " +
               QByteArray::number(i) + " of a long calendar history\r\nEND:VEVENT\r\n";
    }
    ics += "END:VCALENDAR\r\n";
    return ics;
}

void printRow(const char *what, const Watchdog &watchdog, const Probe *probe)
{
    std::printf("  %-34s longest GUI stall %7.1f ms; seconds missed %d (latest tick %d ms after its second)", what,
                watchdog.worstStallMs(), watchdog.missedSeconds(), watchdog.worstTickLateMs());
    // With no probe, the columns for another client's calls are left off.
    if (probe) {
        const auto answers = probe->latencies();
        std::printf("; another client's call: %zu answered, p99 %.1f ms, max %.1f ms, %d failed", answers.size(),
                    quantile(answers, 0.99), quantile(answers, 1.0), probe->failed());
    }
    std::printf("\n");
}

// Waits for events at most 50 ms at a time, so done() is checked at least that often. The final
// done() is returned, so a condition met on the last pass counts even past the timeout.
template <typename Done> bool runUntil(Done done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

// The once-a-second work of the GUI thread with the main window on screen: CPU per second.
double secondCostMs(int seconds)
{
    const double before = threadCpuMs();
    runFor(seconds * 1000);
    // The CPU time is averaged per second: 15 ms over 5 s gives 3 ms.
    return (threadCpuMs() - before) / seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    // Keeps the event loops running even when no window is left open during the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // atoi turns text that is not a number into 0, and a calendar count of 0 skips the import.
    const int burstCalls = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int startReminders = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int calendarEvents = argc > 3 ? std::atoi(argv[3]) : 60000;
    // Without a session bus, it prints a note and ends with status 0 rather than a failure.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::printf("bench_stall needs a session bus: run it in tests/desktop-session.sh\n");
        return 0;
    }
    std::printf("GUI thread stalls (goal: the seconds caption never misses a second; another client's call "
                "answered within 100 ms)\n");

    QThread probeThread;
    probeThread.start();
    Probe probe;
    // From here on, the probe's code runs on probeThread. main reaches it only through
    // BlockingQueuedConnection, which waits until begin, reset or end has finished there.
    probe.moveToThread(&probeThread);

    // A short list: the burst, then the import.
    {
        QTemporaryDir config;
        writeReminders(config.filePath(QStringLiteral("rmd.ini")), 100);
        Program program(config.path());
        Watchdog watchdog(program.ticker);
        program.app->start();
        program.app->load();
        // Three seconds for start-up work to settle before anything is measured.
        runFor(3000);
        // Measured before the probe starts, so its calls are not in this CPU figure.
        const double smallSecond = secondCostMs(5);
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.begin(); }, Qt::BlockingQueuedConnection);
        runFor(2000);
        watchdog.reset();
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.reset(); }, Qt::BlockingQueuedConnection);
        printRow("idle, 100 reminders:", watchdog, &probe);

        // The burst.
        FileWrites writes(config.path());
        QThread burstThread;
        burstThread.start();
        Burst burst(burstCalls, 64);
        burst.moveToThread(&burstThread);
        watchdog.reset();
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.reset(); }, Qt::BlockingQueuedConnection);
        // Queued and not blocking, so the GUI thread goes straight into runUntil and keeps its
        // loop turning while the calls arrive.
        QMetaObject::invokeMethod(
            &burst, [&burst] { burst.begin(); }, Qt::QueuedConnection);
        // Gives the burst up to 120 s.
        const bool finished = runUntil([&] { return burst.done(); }, 120000);
        runFor(1500); // the last coalesced write
        std::vector<double> burstLatencies;
        // The latencies are copied on the burst thread, so the vector is not read while that
        // thread appends to it.
        QMetaObject::invokeMethod(
            &burst, [&] { burstLatencies = burst.latencies(); }, Qt::BlockingQueuedConnection);
        const QString what = QStringLiteral("burst of %1 AddReminder (64 in flight):").arg(burstCalls);
        printRow(what.toUtf8().constData(), watchdog, &probe);
        // If the burst did not end, its seconds still read 0.
        std::printf("    the burst %s in %.2f s, each call answered in median %.1f ms, max %.1f ms, %d failed; "
                    "rmd.ini written %d times\n",
                    finished ? "ended" : "did NOT end", burst.seconds(), quantile(burstLatencies, 0.5),
                    quantile(burstLatencies, 1.0), burst.failed(), writes.writes());
        // The thread is stopped and joined here, before the end of the scope destroys burst and
        // then the thread.
        burstThread.quit();
        burstThread.wait();

        // The import.
        if (calendarEvents > 0 && program.app->calendarCommands()) {
            const QString ics = config.filePath(QStringLiteral("history.ics"));
            QFile file(ics);
            file.open(QIODevice::WriteOnly);
            file.write(calendarOf(calendarEvents));
            file.close();
            const double megabytes = double(QFileInfo(ics).size()) / 1e6;
            CalendarCommands *calendar = program.app->calendarCommands();
            bool reported = false;
            QObject::connect(calendar, &CalendarCommands::reported, [&reported] { reported = true; });
            // The file path is queued on the fake file chooser before the import asks for it.
            program.fakes.fileChooser->queueAnswer(ics);
            runFor(1000);
            watchdog.reset();
            QMetaObject::invokeMethod(
                &probe, [&probe] { probe.reset(); }, Qt::BlockingQueuedConnection);
            QElapsedTimer timer;
            timer.start();
            // Queued, so the import starts from inside runUntil's loop and is timed from here.
            QMetaObject::invokeMethod(calendar, &CalendarCommands::importReminders, Qt::QueuedConnection);
            const bool done = runUntil([&] { return reported; }, 300000);
            const double seconds = double(timer.elapsed()) / 1000;
            // Work that comes after the report still counts toward the stall figures.
            runFor(1500);
            const QString row =
                QStringLiteral("import of %1 events (%2 MB):").arg(calendarEvents).arg(megabytes, 0, 'f', 1);
            printRow(row.toUtf8().constData(), watchdog, &probe);
            std::printf("    the import %s in %.2f s\n", done ? "ended" : "did NOT end", seconds);
        }
        std::printf("  once-a-second work, main window shown, 100 reminders: %.3f ms of GUI-thread CPU a second\n",
                    smallSecond);
        // The probe stops before the scope ends and destroys the program it calls.
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.end(); }, Qt::BlockingQueuedConnection);
    }

    // A long list at start.
    {
        QTemporaryDir config;
        writeReminders(config.filePath(QStringLiteral("rmd.ini")), startReminders);
        Program program(config.path());
        Watchdog watchdog(program.ticker);
        program.app->start();
        // Only load() is timed; start() has already run.
        QElapsedTimer timer;
        timer.start();
        program.app->load();
        const double loadMs = double(timer.nsecsElapsed()) / 1e6;
        runFor(100);
        // The probe starts after the load, so its calls do not see the load stall; that stall is
        // reported from loadMs.
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.begin(); }, Qt::BlockingQueuedConnection);
        runFor(3000);
        const QString row = QStringLiteral("start with %1 reminders:").arg(startReminders);
        std::printf("  %-34s load %.1f ms on the GUI thread (the longest stall of the start)\n",
                    row.toUtf8().constData(), loadMs);
        // The figures now cover only the five seconds of steady running that follow.
        watchdog.reset();
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.reset(); }, Qt::BlockingQueuedConnection);
        const double bigSecond = secondCostMs(5);
        const QString after = QStringLiteral("then, %1 reminders:").arg(startReminders);
        printRow(after.toUtf8().constData(), watchdog, &probe);
        std::printf("  once-a-second work, main window shown, %d reminders: %.3f ms of GUI-thread CPU a second\n",
                    startReminders, bigSecond);
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.end(); }, Qt::BlockingQueuedConnection);
    }
    // The probe thread is joined before probe and the thread are destroyed in main's scope.
    probeThread.quit();
    probeThread.wait();
    return 0;
}
