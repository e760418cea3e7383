#pragma once

#include <functional>
#include <memory>

#include <QAudioOutput>
#include <QMediaPlayer>

#include "platform/MediaPlayer.h"

namespace zac {

// Plays a media file with Qt Multimedia (GStreamer on Debian), with no visible player. It lives in
// the sound player program (zac-play), never in the clock itself.
class QtMediaPlayer final : public MediaPlayer
{
public:
    QtMediaPlayer();

    void stop() override;
    // Opens the file now, so that it plays without delay.
    void prepare(const QString &path) override { open(path); }
    void openAndPlay(const QString &path) override;
    bool isPlaying() const override;
    // Opens the file without playing it (the framework reads its start, so play() sounds at once),
    // and plays what was opened.
    void open(const QString &path);
    void play();

    // Milliseconds played of the current file; it advances only while the sound device takes samples.
    qint64 position() const;

    // Called once when the file last opened turns out unplayable, after openAndPlay has returned.
    void setFailureHandler(std::function<void()> handler);
    // Called when the file that plays has played to its end.
    void setEndHandler(std::function<void()> handler);

private:
    // Made at the first file played: the media framework costs memory and threads that a clock
    // waiting in the tray should not carry before an alarm needs them.
    void ensurePlayer();
    void onError();

    std::unique_ptr<QAudioOutput> m_output; // declared first so that it outlives the player
    std::unique_ptr<QMediaPlayer> m_player;
    std::function<void()> m_onFailure;
    std::function<void()> m_onEnd;
    quint64 m_opened = 0;   // counts openAndPlay calls, to tell a late error of an earlier file
    quint64 m_reported = 0; // the last of them whose failure was handled
};

} // namespace zac
