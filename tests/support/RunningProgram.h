#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace zac::test {

// The built program started as a user starts it, for the end-to-end tests: its own process on the
// desktop session's display (or the one given), its settings in a config folder the test chooses
// (an empty one of its own when none is given), its output mixed with the test's. Whatever
// still runs at the end is asked to quit, and killed when it does not.
class RunningProgram final
{
public:
    explicit RunningProgram(const QString &configFolder = {}, const QString &display = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder.isEmpty() ? m_ownConfig.path() : configFolder);
        // The program chooses its display platform as it does for a user.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(ZAC_APP_DIR "/AlarmClock"), {});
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
    QTemporaryDir m_ownConfig;
    QProcess m_process;
};

} // namespace zac::test
