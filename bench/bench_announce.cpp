// Prints how late the alarm's message window appears on screen after the turn of its second, and
// how late its beep is heard, as a user meets them: the real program (the build's AlarmClock, its
// own process), its window seen by a second X client (this one: the X server's map notification,
// read on a connection of its own, so it is measured by the event, not by polling), its sound
// heard on the session's null sink. Beside each figure, the moment the program itself says it
// showed the window and asked for the sound (its zac.announce and zac.sound log). The first ring
// of the run is the one that matters: the sound player and the window are readied only seconds
// before it. The main window is hidden (the clock in the tray) for the first half, shown after.
//
// Usage (inside the desktop session): bench_announce [rings per state = 3]
#include "support/SinkListener.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>
#include <xcb/xcb.h>

using namespace zac;

namespace {

const QString program = QStringLiteral(ZAC_APP_DIR "/AlarmClock");

// Wall-clock moments (ms since the epoch) at which a window became visible, read from the X
// server's MapNotify events for the children of the root window (the window manager's frames).
class MapWatcher
{
public:
    MapWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_thread = std::thread([this] {
            while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    std::lock_guard lock(m_mutex);
                    m_maps.push_back(now);
                }
                free(event);
            }
        });
    }
    ~MapWatcher()
    {
        // Closing the connection ends the wait in the thread.
        xcb_disconnect(m_connection);
        m_thread.join();
    }
    // The first map at or after `fromMs`, or -1.
    qint64 firstMapSince(qint64 fromMs)
    {
        std::lock_guard lock(m_mutex);
        for (qint64 at : m_maps) {
            if (at >= fromMs) {
                return at;
            }
        }
        return -1;
    }

private:
    xcb_connection_t *m_connection;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<qint64> m_maps;
};

// The moments the program logged for one kind of line ("frmMessage shown at", "sound asked at").
class ProgramLog
{
public:
    void read(QProcess &process) { m_text += QString::fromLocal8Bit(process.readAllStandardError()); }
    qint64 firstSince(const QString &what, qint64 fromMs) const
    {
        auto matches =
            QRegularExpression(QRegularExpression::escape(what) + QStringLiteral(" at (\\d+)")).globalMatch(m_text);
        while (matches.hasNext()) {
            const qint64 at = matches.next().captured(1).toLongLong();
            if (at >= fromMs) {
                return at;
            }
        }
        return -1;
    }

private:
    QString m_text;
};

int command(const QProcessEnvironment &env, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    return process.waitForFinished(15000) ? process.exitCode() : -1;
}

QString late(qint64 at, qint64 dueMs)
{
    return at < 0 ? QStringLiteral("never") : QStringLiteral("%1 ms").arg(at - dueMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int perState = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    MapWatcher maps;
    SinkListener sink;
    if (!sink.isListening()) {
        std::printf("no sound server or parec: run inside tests/desktop-session.sh\n");
        return 1;
    }

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zac.announce.info=true;zac.sound.info=true"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess clock;
    clock.setProcessEnvironment(env);
    // In the tray, as a clock started at log-in waits.
    clock.start(program, {QStringLiteral("--tray")});
    if (!clock.waitForStarted()) {
        std::printf("%s did not start\n", qPrintable(program));
        return 1;
    }
    ProgramLog log;
    QTest::qWait(4000);

    std::vector<double> windows;
    QStringList lines;
    for (int ring = 0; ring < 2 * perState; ++ring) {
        const bool hidden = ring < perState;
        if (ring == perState) {
            command(env, {QStringLiteral("--show")});
        }
        // Set 10 s ahead, on a whole second: readied 5 s before it, as every alarm is.
        const qint64 dueMs = (QDateTime::currentMSecsSinceEpoch() / 1000 + 10) * 1000;
        const QTime due = QDateTime::fromMSecsSinceEpoch(dueMs).time();
        command(env, {QStringLiteral("--alarm"), due.toString(QStringLiteral("H:mm:ss")), QStringLiteral("--beep"),
                      QStringLiteral("--message"), QStringLiteral("Bench"), QStringLiteral("--alarm-on")});
        sink.forget();
        QTest::qWait(int(dueMs - QDateTime::currentMSecsSinceEpoch()) - 300);
        const bool heard = sink.hears(SinkListener::beepHz, 3000);
        QTest::qWait(500);
        log.read(clock);
        const qint64 mapped = maps.firstMapSince(dueMs - 500);
        const qint64 shown = log.firstSince(QStringLiteral("frmMessage shown"), dueMs - 500);
        const qint64 asked = log.firstSince(QStringLiteral("sound asked"), dueMs - 500);
        const qint64 sounded = heard && sink.onsetMs() ? *sink.onsetMs() : -1;
        windows.push_back(mapped < 0 ? 1e9 : double(mapped - dueMs));
        lines << QStringLiteral("  %1. alarm, main window %2: window mapped %3 after its second (the program showed it "
                                "at %4), beep heard %5 (asked for at %6)%7")
                     .arg(ring + 1)
                     .arg(hidden ? QStringLiteral("hidden") : QStringLiteral("shown"), late(mapped, dueMs),
                          late(shown, dueMs), late(sounded, dueMs), late(asked, dueMs),
                          ring == 0 ? QStringLiteral(" (the first of the run)") : QString());
        command(env, {QStringLiteral("--stop")});
    }
    command(env, {QStringLiteral("--quit")});
    clock.waitForFinished(5000);

    std::printf("the alarm's window and beep after the turn of its second, seen and heard from outside\n");
    for (const QString &line : lines) {
        std::printf("%s\n", qPrintable(line));
    }
    std::vector<double> later(windows.begin() + 1, windows.end());
    std::sort(later.begin(), later.end());
    std::printf("window: first %.0f ms, later median %.0f ms, max %.0f ms (goal: every one <= 20 ms)\n",
                windows.front(), later.empty() ? 0.0 : later[later.size() / 2], later.empty() ? 0.0 : later.back());
    std::printf("(a sound is heard through the sink's monitor: its figure is late by up to the listener's 10 ms)\n");
    return 0;
}
