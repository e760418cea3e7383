#pragma once

#include "platform/MediaPlayer.h"

#include <QStringList>

namespace zac {

// Writes "stop" and "openAndPlay <path>" into a log that the test may share with the other
// fakes, and plays until stopped.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    explicit FakeMediaPlayer(QStringList &log) : m_log(log) {}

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

    int stopCount() const { return int(m_log.count(QStringLiteral("stop"))); }

private:
    QStringList &m_log;
    bool m_playing = false;
};

} // namespace zac
