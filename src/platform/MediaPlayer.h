#pragma once

#include <QString>

namespace zac {

// Plays one media file (wav, mp3, midi where the system can) without any visible player.
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;

    virtual void stop() = 0;
    // Opens the file and plays it from its start.
    virtual void openAndPlay(const QString &path) = 0;
    virtual bool isPlaying() const = 0;
    // Gets ready to play the file soon, so that openAndPlay of that file starts without delay.
    virtual void prepare(const QString &path) { Q_UNUSED(path) }
};

} // namespace zac
