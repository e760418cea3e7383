// Prints the costs of the reminders with a long list: loading and saving rmd.ini, one second of
// the check, opening the Options window on the Reminder page; the writes of rmd.ini while the
// clock waits; and how late a due reminder is shown and sounded after the turn of its second.
//
// Usage: bench_reminders [idle seconds = 60] [announcements = 40]
// The latency part plays notify.wav for real when a sound server is there (the desktop session).
#include "alarm/AlarmSettings.h"
#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "common/TextFile.h"
#include "common/TimeText.h"
#include "options/OptionsWindow.h"
#include "platform/linux/PlayedSound.h"
#include "reminders/ReminderCheck.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"
#include "reminders/ReminderWindow.h"
#include "reminders/Reminders.h"
#include "skins/Artwork.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

using namespace zac;

namespace {

// Used to build the long list and printed in every figure that reads it.
constexpr int listSize = 10000;

// Elapsed time of a started timer, in fractional milliseconds.
double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Copies its input, so the caller's order is kept; for example opens.front() below is still the
// first run.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Ten thousand reminders over the coming year, none due in the next few minutes.
QList<Reminder> longList(const QDateTime &now)
{
    QList<Reminder> list;
    for (int i = 0; i < listSize; ++i) {
        // The first reminder falls 3600 s ahead and the rest follow 3137 s apart. The last, i =
        // 9999, lands 3600 + 9999 * 3137 = 31,370,463 s ahead, about 363 days.
        const QDateTime when = now.addSecs(3600 + qint64(i) * 3137);
        list.append({timeText(when.time()), ReminderDates::dateText(when.date()),
                     QStringLiteral("Reminder number %1 with a note of ordinary length").arg(i)});
    }
    return list;
}

void measureList(const QString &folder)
{
    const QString path = folder + QStringLiteral("/rmd.ini");
    const QDateTime now = QDateTime::currentDateTime();
    // Written once. Each round below saves the list again, so later rounds load the file as that
    // save left it.
    TextFile::write(path, ReminderFile::format(longList(now)));

    std::vector<double> loads;
    std::vector<double> saves;
    std::vector<double> checks;
    // Nine rounds, so each median is element 4.
    for (int run = 0; run < 9; ++run) {
        // A new list and store each round, so every load reads the file from scratch.
        ReminderList list;
        ReminderStore store(list, path);
        QElapsedTimer timer;
        timer.start();
        store.load();
        loads.push_back(ms(timer));

        // The count stays at listSize while the content changes, so saveIfChanged has a change to
        // write.
        list.removeAt(list.count() - 1);
        list.append(Reminder{});
        // Restarting the timer keeps the load out of the save's figure.
        timer.start();
        store.saveIfChanged();
        saves.push_back(ms(timer));

        // The ticker is never started here; checkSecond is driven directly with chosen moments.
        SystemClock clock;
        SecondTicker ticker(clock);
        ReminderCheck check(list, store, ticker, {});
        // The check is fed 100 consecutive seconds from this moment, and each second is timed on
        // its own.
        const QDateTime second(now.date(), now.time(), QTimeZone::utc());
        for (int i = 0; i < 100; ++i) {
            timer.start();
            check.checkSecond(second.addSecs(i));
            checks.push_back(ms(timer));
        }
    }
    std::printf("%d reminders: load %.2f ms (goal < 50), save %.2f ms (goal < 20), one check second %.3f ms "
                "(goal < 1); medians\n",
                listSize, median(loads), median(saves), median(checks));
}

void measureOptionsOpen(const QString &folder)
{
    std::vector<double> opens;
    // Everything is built anew each run. The first open is reported apart from the median.
    for (int run = 0; run < 5; ++run) {
        FakePlatform fakes;
        AlarmSettings alarm;
        QWidget owner;
        owner.resize(347, 237);
        SystemClock clock;
        SecondTicker ticker(clock);
        Artwork artwork(QStringLiteral(ZAC_APP_DIR));
        // The window is a child of owner, so Qt deletes it with owner at the end of each run.
        auto *options = new OptionsWindow(artwork, alarm, *fakes.mediaPlayer, *fakes.fileChooser, &owner);
        // Reads the rmd.ini that measureList left, which holds listSize reminders.
        Reminders reminders(ticker, *fakes.sounds, folder + QStringLiteral("/rmd.ini"), QString());
        reminders.createWindows(artwork, options->page(OptionsWindow::Page::Reminder), options);
        reminders.load();
        // The page is chosen before the timer starts, so only opening and drawing are timed.
        options->showPage(3);
        QElapsedTimer timer;
        timer.start();
        options->showOptions();
        // repaint draws at once and processEvents delivers what showing queued, so the figure
        // covers a drawn window and not merely a requested one.
        options->repaint();
        QCoreApplication::processEvents();
        opens.push_back(ms(timer));
        options->hide();
    }
    std::printf("Options window open on the Reminder page with %d reminders: first %.1f ms, median %.1f ms "
                "(goal < 100)\n",
                listSize, opens.front(), median(opens));
}

// Counts every change the file system reports in the folder of rmd.ini while the program's
// reminder machinery waits on the real clock.
void measureIdleWrites(const QString &folder, int seconds)
{
    const QString path = folder + QStringLiteral("/rmd.ini");
    FakePlatform fakes;
    SystemClock clock;
    SecondTicker ticker(clock);
    // Loads the same long rmd.ini, so the idle check runs against listSize reminders.
    Reminders reminders(ticker, *fakes.sounds, path, QString());
    reminders.load();

    // Non-blocking, so the read loop below stops once the queue is empty instead of stalling the
    // event loop.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch is on the folder rather than on the file, so a replacement by create or rename
    // also counts.
    inotify_add_watch(fd, QFile::encodeName(folder).constData(),
                      IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_ATTRIB);
    int events = 0;
    QSocketNotifier notifier(fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        // Aligned so the buffer can be read as inotify_event records.
        alignas(inotify_event) char buffer[4096];
        // Reads until the queue is drained; each read returns whole records.
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                ++events;
                // Each record is the fixed header followed by len bytes of file name.
                p += sizeof(inotify_event) + event->len;
            }
        }
    });
    // The ticker runs on the real clock until the single-shot timer quits the loop after
    // `seconds`.
    ticker.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    ticker.stop();
    close(fd);
    // Both the store's own write count and the folder's event count are printed; the goal is 0 for
    // each.
    std::printf("rmd.ini with %d reminders, none due, over %d s: %d writes, %d file-system events in its "
                "folder (goal 0)\n",
                reminders.list().count(), seconds, reminders.store().writeCount(), events);
}

// One reminder due at each of the coming seconds; the delay from the turn of its second until
// the note is shown and the sound started.
void measureLatency(const QString &folder, int count)
{
    // Plays real sound files when a sound server is present.
    PlayedSounds sounds(QStringLiteral(ZAC_APP_DIR "/zac-play"), QStringLiteral(ZAC_APP_DIR "/beep.wav"));
    SystemClock clock;
    SecondTicker ticker(clock);
    // Uses its own latency.ini, so the long rmd.ini is neither read nor changed here.
    Reminders reminders(ticker, sounds, folder + QStringLiteral("/latency.ini"),
                        QStringLiteral(ZAC_APP_DIR "/notify.wav"));
    Artwork artwork(QStringLiteral(ZAC_APP_DIR));
    reminders.createWindows(artwork);
    // The first reminder is due 2 s ahead and then one falls due each second.
    const QDateTime start = QDateTime::currentDateTime().addSecs(2);
    for (int i = 0; i < count; ++i) {
        const QDateTime due = start.addSecs(i);
        reminders.list().append(
            Reminder{timeText(due.time()), ReminderDates::dateText(due.date()), QStringLiteral("Reminder %1").arg(i)});
    }
    std::vector<double> late;
    // The lateness of each announcement is the current time minus the due moment of the first
    // reminder in it, parsed back from its own time and date texts.
    QObject::connect(&reminders, &Reminders::announced, [&](const QList<Reminder> &due) {
        const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
        const QDate date = *ReminderDates::parseDate(due.first().remindDate);
        const QTime time = *ReminderDates::parseTime(due.first().remindTime);
        late.push_back(double(nowMs - QDateTime(date, time).toMSecsSinceEpoch()));
        // Called on the reminder window after each announcement, before the next second's
        // reminder.
        reminders.reminderWindow()->ok();
        if (int(late.size()) >= count) {
            QCoreApplication::quit();
        }
    });
    ticker.start();
    QCoreApplication::exec();
    std::sort(late.begin(), late.end());
    // With 40 announcements, at(0.5) is element 20 and at(0.99) is size_t(39.6) = 39, the maximum.
    const auto at = [&](double q) { return late[std::min(late.size() - 1, size_t(q * late.size()))]; };
    std::printf("reminder latency over %zu announcements (note shown, sound started): median %.1f ms, p99 %.1f ms, "
                "max %.1f ms (goal p99 < 50)\n",
                late.size(), at(0.5), at(0.99), late.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    // atoi gives 0 for text that is not a number.
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int announcements = argc > 2 ? std::atoi(argv[2]) : 40;
    QTemporaryDir folder;
    // Runs first because it writes the rmd.ini that the Options and idle measurements load.
    measureList(folder.path());
    measureOptionsOpen(folder.path());
    measureIdleWrites(folder.path(), idleSeconds);
    measureLatency(folder.path(), announcements);
    return 0;
}
