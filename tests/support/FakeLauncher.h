#pragma once

#include <QList>

#include "platform/Launcher.h"

namespace zac {

// Records what the program asked to open or start, and can be told to fail.
class FakeLauncher final : public Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDir;
        ShowMode show;
    };

    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                      ShowMode show) override;

    // Failing calls are still recorded: the caller did ask.
    void setOpenFails(bool fails);
    void setStartFails(bool fails);

    const QList<QUrl> &openedUrls() const;
    const QList<Start> &startedPrograms() const;
    // Both kinds of call in the order they came, as "open <url>" and "start <program>".
    const QStringList &calls() const;

private:
    bool m_openFails = false;
    bool m_startFails = false;
    QList<QUrl> m_openedUrls;
    QList<Start> m_started;
    QStringList m_calls;
};

} // namespace zac
