// Kills the program's save paths at random moments and checks what is left on disk.
//
//   crash_save [kills] [folder] [seed]
//
// A child process (forked, so each start is quick) saves settings.ini, rmd.ini, an alarm file, a
// registry value and the alarm list over and over, switching between two states; this process kills it with
// SIGKILL at a random moment, then checks that every file is one state whole, that the registry
// store passes PRAGMA integrity_check and that its value and the alarm list are each one state. Prints the counts;
// fails when anything was torn.
#include "SaveCheck.h"
#include "SaveCycle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zac;

namespace {

[[noreturn]] void saveForever(const QString &folder, int readyFd)
{
    SaveCycle cycle(folder);
    const char ready = 'r';
    if (write(readyFd, &ready, 1) != 1) {
        _exit(3);
    }
    for (int state = 1;; state ^= 1) {
        if (!cycle.save(state)) {
            std::fprintf(stderr, "crash_save: a save failed in the child\n");
            _exit(4);
        }
    }
}

// Starts a saving child, kills it after delayUs microseconds of saving. False when the child
// did not get to saving.
bool killDuringSaves(const QString &folder, int delayUs)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        saveForever(folder, fds[1]);
    }
    close(fds[1]);
    char ready = 0;
    const bool started = child > 0 && read(fds[0], &ready, 1) == 1;
    close(fds[0]);
    if (child > 0) {
        if (started) {
            usleep(useconds_t(delayUs));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    return started;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int kills = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Memory-backed by default: a process killed loses nothing of the page cache, so what the
    // kill can tear is the same as on a disk, and each save is quicker, so more kills fit.
    const QString tmpfs = QStringLiteral("/dev/shm");
    QTemporaryDir temporary(QDir(tmpfs).exists() ? tmpfs + QStringLiteral("/crash_save-XXXXXX")
                                                 : QDir::tempPath() + QStringLiteral("/crash_save-XXXXXX"));
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const QString reference[2] = {root + QStringLiteral("/state0"), root + QStringLiteral("/state1")};
    const QString work = root + QStringLiteral("/config");
    for (const QString &folder : {reference[0], reference[1], work}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }

    // The two states as whole files, and the working folder in state 0 to begin with. One save
    // of both states, timed, sets the span the kills are spread over.
    SaveCycle(reference[0]).save(0);
    SaveCycle(reference[1]).save(1);
    QElapsedTimer timer;
    timer.start();
    {
        SaveCycle cycle(work);
        if (!cycle.save(0) || !cycle.save(1) || !cycle.save(0)) {
            std::fprintf(stderr, "crash_save: cannot save in %s\n", qPrintable(work));
            return 2;
        }
    }
    const int spanUs = std::max(1000, int(timer.nsecsElapsed() / 1000) * 2 / 3 * 2);

    std::random_device device;
    const unsigned seed = argc > 3 ? unsigned(std::atoi(argv[3])) : device();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, spanUs);
    std::printf("crash_save: %d kills, each within %d us of saving, seed %u, in %s\n", kills, spanUs, seed,
                qPrintable(root));

    const SaveCheck checker(reference[0], reference[1]);
    QElapsedTimer run;
    run.start();
    int done = 0;
    int notStarted = 0;
    int fileStates[SaveCycle::fileCount][2] = {};
    int registryStates[2] = {};
    int alarmStates[2] = {};
    int torn = 0;
    int unsound = 0;
    int stray = 0;
    for (int i = 0; i < kills; ++i) {
        if (!killDuringSaves(work, delay(random))) {
            ++notStarted;
        }
        ++done;
        const SaveCheck::Result result = checker.check(work);
        for (int f = 0; f < SaveCycle::fileCount; ++f) {
            if (result.fileState[f] >= 0) {
                ++fileStates[f][result.fileState[f]];
            } else {
                ++torn;
            }
        }
        if (result.registryState >= 0) {
            ++registryStates[result.registryState];
        } else {
            ++torn;
        }
        if (result.alarmState >= 0) {
            ++alarmStates[result.alarmState];
        } else {
            ++torn;
        }
        unsound += result.storeSound ? 0 : 1;
        stray += result.strayFiles;
        if (!result.problem.isEmpty()) {
            std::printf("kill %d: %s\n", i + 1, qPrintable(result.problem));
        }
        if ((i + 1) % 500 == 0) {
            std::printf("  %d kills in %lld s\n", i + 1, run.elapsed() / 1000);
        }
    }

    std::printf("kills: %d in %lld s (%d before the child got to saving)\n", done, run.elapsed() / 1000, notStarted);
    for (int f = 0; f < SaveCycle::fileCount; ++f) {
        std::printf("%-16s state 0 whole: %6d  state 1 whole: %6d\n", SaveCycle::fileNames[f], fileStates[f][0],
                    fileStates[f][1]);
    }
    std::printf("%-16s state 0 whole: %6d  state 1 whole: %6d  integrity_check failed: %d\n", "registry.sqlite",
                registryStates[0], registryStates[1], unsound);
    std::printf("%-16s state 0 whole: %6d  state 1 whole: %6d\n", "alarm list", alarmStates[0], alarmStates[1]);
    std::printf("torn or unreadable: %d   temporary files left by killed saves: %d\n", torn, stray);
    return torn == 0 && unsound == 0 ? 0 : 1;
}
