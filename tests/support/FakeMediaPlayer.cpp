/*
 * Records each call as text in its own list, with the playing state: openAndPlay sets the current
 * file and starts playing, stop and finish end it, and only stop is counted.
 */
#include "support/FakeMediaPlayer.h"

namespace zac {

void FakeMediaPlayer::stop()
{
    m_calls.append(QStringLiteral("stop"));
    ++m_stops;
    m_playing = false;
}

void FakeMediaPlayer::openAndPlay(const QString &path)
{
    m_calls.append(QStringLiteral("play ") + path);
    m_currentFile = path;
    m_playing = true;
}

bool FakeMediaPlayer::isPlaying() const
{
    return m_playing;
}

void FakeMediaPlayer::finish()
{
    m_playing = false;
}

const QStringList &FakeMediaPlayer::calls() const
{
    return m_calls;
}

QString FakeMediaPlayer::currentFile() const
{
    return m_currentFile;
}

int FakeMediaPlayer::stopCount() const
{
    return m_stops;
}

} // namespace zac
