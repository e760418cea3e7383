/*
 * Each openUrl or startProgram call is kept twice: once in its own list and once as an "open
 * <url>" or "start <program>" line in m_calls, so calls() shows the order across both kinds.
 */
#include "support/FakeLauncher.h"

namespace zac {

bool FakeLauncher::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
    m_calls.append(QStringLiteral("open ") + url.toString());
    // The call is recorded even when it is set to fail; setOpenFails(true) only changes the
    // returned value to false.
    return !m_openFails;
}

bool FakeLauncher::startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                                ShowMode show)
{
    m_started.append({program, arguments, workingDir, show});
    m_calls.append(QStringLiteral("start ") + program);
    // As with openUrl, the start is recorded first and setStartFails(true) only makes the result
    // false.
    return !m_startFails;
}

void FakeLauncher::setOpenFails(bool fails)
{
    m_openFails = fails;
}

void FakeLauncher::setStartFails(bool fails)
{
    m_startFails = fails;
}

const QList<QUrl> &FakeLauncher::openedUrls() const
{
    return m_openedUrls;
}

const QList<FakeLauncher::Start> &FakeLauncher::startedPrograms() const
{
    return m_started;
}

const QStringList &FakeLauncher::calls() const
{
    return m_calls;
}

} // namespace zac
