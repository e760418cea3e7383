#pragma once

#include <functional>
#include <memory>

#include <QAudioOutput>
#include <QMediaPlayer>

#include "platform/MediaPlayer.h"

namespace zac {

// Plays a media file with Qt Multimedia (GStreamer on Debian), with no visible player. Serves the
// alarm's media action and, through QtSounds, the short notification sounds.
class QtMediaPlayer final : public MediaPlayer
{
public:
    QtMediaPlayer();

    void stop() override;
    // Makes the player and its audio output now rather than at the first sound.
    void prepare() override { ensurePlayer(); }
    void openAndPlay(const QString &path) override;
    bool isPlaying() const override;

    // Milliseconds played of the current file; it advances only while the sound device takes samples.
    qint64 position() const;

    // Called once when the file last opened turns out unplayable, after openAndPlay has returned.
    void setFailureHandler(std::function<void()> handler);

private:
    // Made at the first file played: the media framework costs memory and threads that a clock
    // waiting in the tray should not carry before an alarm needs them.
    void ensurePlayer();
    void onError();

    std::unique_ptr<QAudioOutput> m_output; // declared first so that it outlives the player
    std::unique_ptr<QMediaPlayer> m_player;
    std::function<void()> m_onFailure;
    quint64 m_opened = 0;   // counts openAndPlay calls, to tell a late error of an earlier file
    quint64 m_reported = 0; // the last of them whose failure was handled
};

} // namespace zac
