#pragma once

#include <functional>

#include "platform/Sounds.h"
#include "platform/linux/QtMediaPlayer.h"

namespace zac {

// Plays the bundled beep and wav files through a media player of its own (GStreamer decodes
// every common kind of wav, whatever chunks it carries), asynchronously. One sound plays at a
// time, so a new sound cuts the previous one. Where no sound can be played the beep falls back
// to the display's bell.
//
// Qt's QSoundEffect was the first choice and was dropped: its wav reader in Qt 6.4 refuses files
// with any extra chunk (common in the wild), and a truncated file leaves its loader waiting for
// ever, which silences every later sound of the process.
class QtSounds final : public Sounds
{
public:
    using Bell = std::function<void()>;

    // bell rings when the beep cannot be played; by default the windowing system's bell.
    explicit QtSounds(const QString &beepPath, Bell bell = {});

    void beep() override;
    bool playFile(const QString &wavPath) override;
    // Makes the player now (it is otherwise made at the first sound, which takes a while).
    void prepare() override;

    // Whether a sound is audible right now; it turns false when the sound has been played out.
    bool isPlaying() const;

private:
    void play(const QString &path, bool isBeep);

    QString m_beepPath;
    Bell m_bell;
    QtMediaPlayer m_player;     // made lazily inside, at the first sound
    bool m_playingBeep = false; // the beep is the sound in the player: its failure rings the bell
};

} // namespace zac
