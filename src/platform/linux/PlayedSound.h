#pragma once

#include <functional>

#include <QString>

#include "platform/MediaPlayer.h"
#include "platform/Sounds.h"
#include "platform/linux/PlayerProcess.h"

namespace zac {

// The windowing system's bell: what sounds when a sound cannot be played.
using Bell = std::function<void()>;

// The beep and the notification sounds, each played by the sound player program. A wav file that
// is not one the player can decode is refused at once; a sound that the player cannot play after
// all (no player, no sound output) rings the bell instead, so an alarm is never silent.
class PlayedSounds final : public Sounds
{
public:
    // bell rings where no sound can be played; by default the windowing system's bell.
    PlayedSounds(const QString &playerProgram, QString beepPath, Bell bell = {});

    void beep() override;
    bool playFile(const QString &wavPath) override;
    void prepare() override;
    void prepareFile(const QString &wavPath) override;

    // Whether a sound plays now; it turns false when the sound has played out.
    bool isPlaying() const { return m_player.isPlaying(); }

private:
    QString m_beepPath;
    Bell m_bell;
    PlayerProcess m_player;
};

// The media alarm's file, played by the sound player program. A file that cannot be played rings
// the bell: the alarm still sounds.
class PlayedMedia final : public MediaPlayer
{
public:
    PlayedMedia(const QString &playerProgram, Bell bell = {});

    void stop() override { m_player.stop(); }
    void openAndPlay(const QString &path) override { m_player.play(path); }
    bool isPlaying() const override { return m_player.isPlaying(); }
    void prepare(const QString &path) override { m_player.ready(path); }

private:
    Bell m_bell;
    PlayerProcess m_player;
};

} // namespace zac
