#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace zac::test {

// The program started as a user starts it, for the end-to-end tests: its own process on the
// desktop session's display, its settings in a config folder of the test's choosing. Whatever
// still runs at the end is asked to quit, and killed when it does not.
class RunningProgram final
{
public:
    // The build's program. An empty config folder ($XDG_CONFIG_HOME) gives it an empty one of its
    // own; display names another X display than the test's own. What it prints is shown with the
    // test's output.
    explicit RunningProgram(const QString &configFolder = {}, const QString &display = {})
        : RunningProgram(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), configFolder, display, false)
    {
    }

    // An installed program; what it prints (both channels) is kept for process().readAll().
    static std::unique_ptr<RunningProgram> installed(const QString &executable, const QString &configFolder)
    {
        return std::unique_ptr<RunningProgram>(new RunningProgram(executable, configFolder, {}, true));
    }

    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

private:
    RunningProgram(const QString &executable, const QString &configFolder, const QString &display, bool keepOutput)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder.isEmpty() ? m_ownConfig.path() : configFolder);
        // The program chooses its display platform as it does for a user.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(keepOutput ? QProcess::MergedChannels : QProcess::ForwardedChannels);
        m_process.start(executable, {});
    }

    QTemporaryDir m_ownConfig;
    QProcess m_process;
};

} // namespace zac::test
