/*
 * Reads the system's wall and monotonic clocks, shifting both by a seconds offset read from a file
 * when the environment names one; every reading reopens that file, so changes take effect at once.
 */
#include "common/Clock.h"

#include <QFile>

namespace zac {

SystemClock::SystemClock() : m_offsetFile(qEnvironmentVariable("ZAC_TEST_CLOCK_OFFSET_FILE"))
{
    m_monotonic.start();
}

QDateTime SystemClock::now() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return m_offsetFile.isEmpty() ? now : now.addSecs(offsetSeconds());
}

qint64 SystemClock::systemMsAt(qint64 clockMs) const
{
    return m_offsetFile.isEmpty() ? clockMs : clockMs - offsetSeconds() * 1000;
}

qint64 SystemClock::offsetSeconds() const
{
    QFile file(m_offsetFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // A missing file or unreadable number gives 0, so the clock then runs unshifted.
    return file.readAll().trimmed().toLongLong();
}

qint64 SystemClock::monotonicMs() const
{
    return m_offsetFile.isEmpty() ? m_monotonic.elapsed() : m_monotonic.elapsed() + offsetSeconds() * 1000;
}

} // namespace zac
