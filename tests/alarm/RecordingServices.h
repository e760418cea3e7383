#pragma once

#include "platform/Launcher.h"
#include "platform/MediaPlayer.h"
#include "platform/Power.h"
#include "platform/Sounds.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace zac::test {

// Platform services that do nothing but write what they were asked into one shared log, so a
// test sees which services an action used and in which order.
inline QString showModeName(ShowMode show)
{
    return show == ShowMode::Hidden ? QStringLiteral("Hidden") : QStringLiteral("NormalNoActivate");
}

class RecordingLauncher final : public Launcher
{
public:
    explicit RecordingLauncher(QStringList &log) : m_log(log) {}

    bool openUrl(const QUrl &url) override
    {
        m_log << QStringLiteral("openUrl %1").arg(url.toString());
        return openUrlSucceeds;
    }

    // Logged as "start <program> [<arg>|<arg>...] in <dir> <show>".
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                      ShowMode show) override
    {
        m_log << QStringLiteral("start %1 [%2] in %3 %4")
                     .arg(program, arguments.join(QLatin1Char('|')), workingDir, showModeName(show));
        return startResults.isEmpty() ? true : startResults.takeFirst();
    }

    bool openUrlSucceeds = true;
    QList<bool> startResults; // the answers of the next starts, in order; then true

private:
    QStringList &m_log;
};

class RecordingSounds final : public Sounds
{
public:
    explicit RecordingSounds(QStringList &log) : m_log(log) {}
    void beep() override { m_log << QStringLiteral("beep"); }
    bool playFile(const QString &wavPath) override
    {
        m_log << QStringLiteral("playFile %1").arg(wavPath);
        return true;
    }

private:
    QStringList &m_log;
};

class RecordingMediaPlayer final : public MediaPlayer
{
public:
    explicit RecordingMediaPlayer(QStringList &log) : m_log(log) {}
    void stop() override
    {
        m_log << QStringLiteral("stop");
        m_playing = false;
    }
    void openAndPlay(const QString &path) override
    {
        m_log << QStringLiteral("openAndPlay %1").arg(path);
        m_playing = true;
    }
    bool isPlaying() const override { return m_playing; }

private:
    QStringList &m_log;
    bool m_playing = false;
};

class RecordingPower final : public Power
{
public:
    explicit RecordingPower(QStringList &log) : m_log(log) {}
    void requestPowerOff() override { m_log << QStringLiteral("requestPowerOff"); }

private:
    QStringList &m_log;
};

} // namespace zac::test
