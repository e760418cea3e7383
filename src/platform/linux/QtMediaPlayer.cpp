#include "platform/linux/QtMediaPlayer.h"

#include <QUrl>

namespace zac {

QtMediaPlayer::QtMediaPlayer() = default;

void QtMediaPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(), [this] { onError(); });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia && m_onEnd)
                             m_onEnd();
                     });
}

void QtMediaPlayer::onError()
{
    // The GStreamer backend reports a file it cannot open or decode but stays in the playing
    // state, and reports it more than once; stop it so that it reads as stopped and the next open
    // starts clean. The stop is queued, as the error comes from inside the backend's own state
    // change, and by the time it runs another file may have been opened: that one is left alone.
    QMetaObject::invokeMethod(
        m_player.get(),
        [this, opened = m_opened] {
            if (opened != m_opened || m_reported == opened || m_player->mediaStatus() != QMediaPlayer::InvalidMedia)
                return;
            m_reported = opened;
            m_player->stop();
            if (m_onFailure)
                m_onFailure();
        },
        Qt::QueuedConnection);
}

void QtMediaPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void QtMediaPlayer::openAndPlay(const QString &path)
{
    open(path);
    play();
}

void QtMediaPlayer::open(const QString &path)
{
    // Stopping rewinds, so opening the file that is already loaded plays it again from its start
    // (setSource leaves an unchanged source alone).
    ensurePlayer();
    ++m_opened;
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
}

void QtMediaPlayer::play()
{
    ensurePlayer();
    m_player->play();
}

bool QtMediaPlayer::isPlaying() const
{
    // Until the queued stop above has run, the status already tells a failed file.
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState &&
           m_player->mediaStatus() != QMediaPlayer::InvalidMedia;
}

qint64 QtMediaPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

void QtMediaPlayer::setFailureHandler(std::function<void()> handler)
{
    m_onFailure = std::move(handler);
}

void QtMediaPlayer::setEndHandler(std::function<void()> handler)
{
    m_onEnd = std::move(handler);
}

} // namespace zac
