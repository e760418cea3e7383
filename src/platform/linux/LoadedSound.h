#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "platform/MediaPlayer.h"
#include "platform/Sounds.h"

namespace zac {

// The sound module, opened once at the first call that needs it. A module that cannot be opened
// is reported once and not tried again: the program runs on without sound.
class SoundModuleLoader
{
public:
    explicit SoundModuleLoader(QString path) : m_path(std::move(path)) {}

    std::unique_ptr<MediaPlayer> createMediaPlayer();
    std::unique_ptr<Sounds> createSounds(const QString &beepPath);

private:
    void *symbol(const char *name);

    QString m_path;
    bool m_tried = false;
    void *m_handle = nullptr;
};

// A media player whose player comes from the sound module at its first use.
class LoadedMediaPlayer final : public MediaPlayer
{
public:
    explicit LoadedMediaPlayer(std::shared_ptr<SoundModuleLoader> module) : m_module(std::move(module)) {}

    void stop() override;
    void openAndPlay(const QString &path) override;
    bool isPlaying() const override;
    void prepare() override;

private:
    MediaPlayer *player();

    std::shared_ptr<SoundModuleLoader> m_module;
    std::unique_ptr<MediaPlayer> m_player;
    bool m_tried = false;
};

// Notification sounds from the sound module, made at the first sound. Without the module the
// beep is the display's bell and a sound file is not played.
class LoadedSounds final : public Sounds
{
public:
    using Bell = std::function<void()>;

    // bell rings for the beep when there is no module; by default the windowing system's bell.
    LoadedSounds(std::shared_ptr<SoundModuleLoader> module, QString beepPath, Bell bell = {});

    void beep() override;
    bool playFile(const QString &wavPath) override;
    void prepare() override;

private:
    Sounds *sounds();

    std::shared_ptr<SoundModuleLoader> m_module;
    QString m_beepPath;
    Bell m_bell;
    std::unique_ptr<Sounds> m_sounds;
    bool m_tried = false;
};

} // namespace zac
