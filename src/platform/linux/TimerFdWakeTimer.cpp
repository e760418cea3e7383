#include "platform/linux/TimerFdWakeTimer.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace zac {

TimerFdWakeTimer::TimerFdWakeTimer(QObject *parent) : WakeTimer(parent)
{
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TimerFdWakeTimer::onReadable);
}

TimerFdWakeTimer::~TimerFdWakeTimer()
{
    delete m_notifier;
    if (m_fd >= 0) {
        close(m_fd);
    }
}

void TimerFdWakeTimer::wakeAt(qint64 utcMs)
{
    if (m_fd < 0) {
        return;
    }
    // A moment at or before the epoch would disarm the timer: the earliest real moment fires at once.
    const qint64 at = std::max<qint64>(utcMs, 1);
    itimerspec spec{};
    spec.it_value.tv_sec = time_t(at / 1000);
    spec.it_value.tv_nsec = long(at % 1000) * 1000000L;
    m_at = utcMs;
    m_armed = timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}

void TimerFdWakeTimer::cancel()
{
    if (m_fd < 0 || !m_armed) {
        return;
    }
    itimerspec spec{};
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
    m_armed = false;
}

void TimerFdWakeTimer::onReadable()
{
    std::uint64_t expirations = 0;
    const ssize_t n = read(m_fd, &expirations, sizeof expirations);
    // ECANCELED: the wall clock was set (or the machine resumed); EAGAIN: re-armed meanwhile.
    if (n < 0 && errno == EAGAIN) {
        return;
    }
    m_armed = false;
    emit woke();
}

} // namespace zac
