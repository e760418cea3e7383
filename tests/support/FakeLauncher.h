#pragma once

#include "platform/Launcher.h"

#include <QList>
#include <QStringList>

namespace zac {

// Writes what the program asked to open or start into a log that the test may share with the
// other fakes, so the order across services shows; answers as scripted.
class FakeLauncher final : public Launcher
{
public:
    explicit FakeLauncher(QStringList &log) : m_log(log) {}

    // Logged as "openUrl <url>".
    bool openUrl(const QUrl &url) override
    {
        m_log << QStringLiteral("openUrl %1").arg(url.toString());
        return openUrlSucceeds;
    }

    // Logged as "start <program> [<arg>|<arg>...] in <dir> <Hidden|NormalNoActivate>".
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                      ShowMode show) override
    {
        const QString mode = show == ShowMode::Hidden ? QStringLiteral("Hidden") : QStringLiteral("NormalNoActivate");
        m_log << QStringLiteral("start %1 [%2] in %3 %4")
                     .arg(program, arguments.join(QLatin1Char('|')), workingDir, mode);
        return startResults.isEmpty() ? true : startResults.takeFirst();
    }

    bool openUrlSucceeds = true;
    QList<bool> startResults; // the answers of the next starts, in order; then true

private:
    QStringList &m_log;
};

} // namespace zac
