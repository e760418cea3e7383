#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QSoundEffect>

#include "platform/Sounds.h"

namespace zac {

// Plays the bundled beep and wav files through Qt Multimedia's sound effect, which decodes wav
// itself and plays asynchronously. One effect plays at a time, so a new sound cuts the previous
// one. Where no sound can be played the beep falls back to the display's bell.
class QtSounds final : public QObject, public Sounds
{
    Q_OBJECT
public:
    using Bell = std::function<void()>;

    // bell rings when the beep cannot be played; by default the windowing system's bell.
    explicit QtSounds(const QString &beepPath, Bell bell = {}, QObject *parent = nullptr);

    void beep() override;
    bool playFile(const QString &wavPath) override;

    // Whether a sound is audible right now; it turns false when the sound has been played out.
    bool isPlaying() const;

private:
    void play(const QString &path);
    void onStatusChanged();

    QString m_beepPath;
    Bell m_bell;
    // Made at the first sound, so a clock that has not sounded yet keeps no audio stream.
    QSoundEffect &effect();
    std::unique_ptr<QSoundEffect> m_effect;
    bool m_playingBeep = false; // the beep is the sound in the effect: its failure rings the bell
};

} // namespace zac
