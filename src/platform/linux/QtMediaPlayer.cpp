#include "platform/linux/QtMediaPlayer.h"

#include <QUrl>

namespace zac {

QtMediaPlayer::QtMediaPlayer()
{
    m_player.setAudioOutput(&m_output);
    // The GStreamer backend reports a file it cannot open or decode but stays in the playing state;
    // stop it so that it reads as stopped and the next open starts clean. Queued, as the error
    // comes from inside the backend's own state change.
    QObject::connect(
        &m_player, &QMediaPlayer::errorOccurred, &m_player, [this] { m_player.stop(); }, Qt::QueuedConnection);
}

void QtMediaPlayer::stop()
{
    m_player.stop();
}

void QtMediaPlayer::openAndPlay(const QString &path)
{
    // Stopping rewinds, so opening the file that is already loaded plays it again from its start
    // (setSource leaves an unchanged source alone).
    m_player.stop();
    m_player.setSource(QUrl::fromLocalFile(path));
    m_player.play();
}

bool QtMediaPlayer::isPlaying() const
{
    // Until the queued stop above has run, the status already tells a failed file.
    return m_player.playbackState() == QMediaPlayer::PlayingState
           && m_player.mediaStatus() != QMediaPlayer::InvalidMedia;
}

qint64 QtMediaPlayer::position() const
{
    return m_player.position();
}

} // namespace zac
