#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

#include "platform/MediaPlayer.h"

namespace zac {

// Plays the alarm's media file with Qt Multimedia (GStreamer on Debian), with no visible player.
class QtMediaPlayer final : public MediaPlayer
{
public:
    QtMediaPlayer();

    void stop() override;
    void openAndPlay(const QString &path) override;
    bool isPlaying() const override;

    // Milliseconds played of the current file; it advances only while the sound device takes samples.
    qint64 position() const;

private:
    // Made at the first file played: the media framework costs memory and threads that a clock
    // waiting in the tray should not carry before an alarm needs them.
    void ensurePlayer();

    std::unique_ptr<QAudioOutput> m_output; // declared first so that it outlives the player
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace zac
