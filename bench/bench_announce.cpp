// Prints how late each announcement's window appears on screen after the turn of its second: the
// alarm's message window and the reminder window, in the running program (real windows, real
// sounds), first with the main window hidden (the ticker asleep) and then shown. The moment a
// window appears is the X server's map notification, read on a connection of its own, so it is
// measured by the event, not by polling. The first announcement of the run is the one that
// matters: the sound and the windows are made only a few seconds before it.
//
// Usage (inside the desktop session): bench_announce [announcements per state = 4]
#include "alarm/AlarmFile.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/AppPaths.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "common/TimeText.h"
#include "platform/linux/LoadedSound.h"
#include "platform/linux/SoundModule.h"
#include "reminders/Reminder.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <xcb/xcb.h>

using namespace zac;
using zac::test::topLevel;

namespace {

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

struct Announcement
{
    QString what;
    qint64 dueMs;
    bool hidden;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int perState = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    MapWatcher maps;

    QTemporaryDir config;
    SystemClock clock;
    SecondTicker ticker(clock, Platform::createWakeTimer());
    FakePlatform fakes;
    // The program's own sounds: the sound module is loaded when the first announcement is readied.
    fakes.platform.sounds =
        std::make_unique<LoadedSounds>(std::make_shared<SoundModuleLoader>(AppPaths::partFileFor(
                                           QStringLiteral(ZAC_APP_DIR), QLatin1String(soundModuleName))),
                                       QStringLiteral(ZAC_APP_DIR "/beep.wav"));
    FakeFileChooser *chooser = fakes.fileChooser;

    // Every 12 s an announcement, alternately the alarm and a reminder, starting 12 s after the
    // window is up; the main window is hidden for the first half.
    const qint64 startMs = (QDateTime::currentMSecsSinceEpoch() / 1000 + 20) * 1000;
    QList<Announcement> plan;
    QList<Reminder> reminders;
    for (int i = 0; i < 2 * perState; ++i) {
        const qint64 due = startMs + qint64(i) * 12000;
        const bool alarm = i % 2 == 0;
        plan.append({alarm ? QStringLiteral("alarm") : QStringLiteral("reminder"), due, i < perState});
        if (!alarm) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(due);
            reminders.append({timeText(at.time()), ReminderDates::dateText(at.date()), QStringLiteral("Reminder")});
        }
    }
    TextFile::write(config.filePath(QStringLiteral("rmd.ini")), ReminderFile::format(reminders));

    Application app(clock, ticker, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
    int next = 0;
    // Sets the alarm, as File > Open does, to the next alarm of the plan.
    auto setAlarm = [&] {
        for (int i = next; i < plan.size(); ++i) {
            if (plan.at(i).what == QLatin1String("alarm")) {
                const QString path = config.filePath(QStringLiteral("next.dat"));
                const QTime time = QDateTime::fromMSecsSinceEpoch(plan.at(i).dueMs).time();
                AlarmFile::save(path,
                                {timeText(time), QStringLiteral("N/A"), QStringLiteral("NOEXE"), QStringLiteral("Time"),
                                 QStringLiteral("Once"), QStringLiteral("Play Beep Sound"), QStringLiteral("NOURL")});
                chooser->queueAnswer(path);
                emit topLevel<MainWindow>("Form1")->openFileRequested();
                return;
            }
        }
    };
    QObject::connect(&app, &Application::loaded, [&] {
        setAlarm();
        topLevel<MainWindow>("Form1")->hide();
    });
    app.start();

    std::vector<double> late;
    QList<QString> lines;
    // A second after each announcement its map notification is read and its window closed; no
    // other timer runs, so the program is as idle as it is in use.
    std::function<void()> collect = [&] {
        const Announcement &a = plan.at(next);
        const qint64 mapped = maps.firstMapSince(a.dueMs - 500);
        const double ms = mapped < 0 ? -1 : double(mapped - a.dueMs);
        late.push_back(ms);
        lines << QStringLiteral("  %1. %2, %3: on screen %4 ms after its second%5")
                     .arg(next + 1)
                     .arg(a.what, a.hidden ? QStringLiteral("main window hidden") : QStringLiteral("main window shown"))
                     .arg(ms, 0, 'f', 0)
                     .arg(next == 0 ? QStringLiteral(" (the first of the run)") : QString());
        for (const char *name : {"frmMessage", "frmReminder"}) {
            if (QWidget *window = topLevel(name)) {
                window->hide();
            }
        }
        ++next;
        if (next == perState) {
            topLevel<MainWindow>("Form1")->show();
        }
        if (next >= plan.size()) {
            QCoreApplication::quit();
            return;
        }
        setAlarm();
        QTimer::singleShot(int(plan.at(next).dueMs + 1000 - QDateTime::currentMSecsSinceEpoch()), collect);
    };
    QTimer::singleShot(int(plan.first().dueMs + 1000 - QDateTime::currentMSecsSinceEpoch()), collect);
    QApplication::exec();

    std::printf("announcements: window mapped after the turn of its second (X map notification)\n");
    for (const QString &line : lines) {
        std::printf("%s\n", qPrintable(line));
    }
    std::vector<double> later(late.begin() + 1, late.end());
    std::sort(later.begin(), later.end());
    std::printf("first %.0f ms, later: median %.0f ms, max %.0f ms (goal: every one <= 20 ms)\n", late.front(),
                later.empty() ? 0.0 : later[later.size() / 2], later.empty() ? 0.0 : later.back());
    return 0;
}
