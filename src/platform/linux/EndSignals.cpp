#include "platform/linux/EndSignals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcSignals, "zac.exit")

constexpr int watched[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends, as the handler sees them; -1 while no EndSignals exists.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
struct sigaction previous[std::size(watched)];
bool installed[std::size(watched)] = {};

extern "C" void onSignal(int signal)
{
    // Only async-signal-safe calls: one byte written, errno left as the interrupted code had it.
    // A full pipe drops the byte, which is fine: one byte already waits to be read.
    const int savedErrno = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const char byte = char(signal);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

const char *nameOf(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT(readEnd < 0);
    int ends[2];
    // Close-on-exec: the player and the other programs the clock starts do not hold the pipe.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignals, "Ending on SIGTERM, SIGINT and SIGHUP without the last save: no pipe (%s)",
                  strerror(errno));
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::drain);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on by themselves; the event loop learns of the signal from the pipe.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        // A signal ignored by whoever started the program stays ignored: `nohup` ignores SIGHUP so
        // the clock outlives the terminal, a shell's background job ignores SIGINT.
        installed[i] = ::sigaction(watched[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN &&
                       ::sigaction(watched[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals()
{
    if (!m_notifier) {
        return;
    }
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        if (std::exchange(installed[i], false)) {
            ::sigaction(watched[i], &previous[i], nullptr);
        }
    }
    delete m_notifier;
    m_notifier = nullptr;
    const int fd = writeEnd;
    writeEnd = -1;
    ::close(fd);
    ::close(readEnd);
    readEnd = -1;
}

void EndSignals::drain()
{
    char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(readEnd, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            const int signal = bytes[i];
            if (m_reported) {
                qCInfo(lcSignals, "%s while ending: the program is ending already", nameOf(signal));
                continue;
            }
            m_reported = true;
            qCInfo(lcSignals, "%s: the program ends, as at the end of the session", nameOf(signal));
            emit received(signal);
        }
    }
}

} // namespace zac
