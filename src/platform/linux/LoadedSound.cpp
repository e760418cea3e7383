/*
 * Opens the sound module on first need and builds the media player and the notification sounds
 * from its factory functions. Both wrappers can share one loader, which opens the module at most
 * once. Each wrapper creates its object at first use and keeps the result, even a null one, so a
 * missing module or factory is not tried again by that wrapper.
 */
#include "platform/linux/LoadedSound.h"

#include "platform/linux/SoundModule.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSound, "zac.sound")

namespace zac {

void *SoundModuleLoader::symbol(const char *name)
{
    if (!m_tried) {
        m_tried = true;
        // Local binding: the module's own symbols never take the place of the program's.
        m_handle = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            qCWarning(lcSound, "No sound: the sound module %s cannot be loaded (%s)", qPrintable(m_path), dlerror());
        }
    }
    // After a failed open, every later lookup returns null without trying the open again.
    if (!m_handle) {
        return nullptr;
    }
    void *found = dlsym(m_handle, name);
    if (!found) {
        qCWarning(lcSound, "No sound: the sound module %s lacks %s", qPrintable(m_path), name);
    }
    return found;
}

std::unique_ptr<MediaPlayer> SoundModuleLoader::createMediaPlayer()
{
    auto *create = reinterpret_cast<CreateMediaPlayer *>(symbol(createMediaPlayerSymbol));
    // A missing factory symbol gives an empty pointer, and the wrapper then runs without a player.
    return std::unique_ptr<MediaPlayer>(create ? create() : nullptr);
}

std::unique_ptr<Sounds> SoundModuleLoader::createSounds(const QString &beepPath)
{
    auto *create = reinterpret_cast<CreateSounds *>(symbol(createSoundsSymbol));
    return std::unique_ptr<Sounds>(create ? create(beepPath) : nullptr);
}

MediaPlayer *LoadedMediaPlayer::player()
{
    if (!m_tried) {
        // The flag, not the pointer, records the attempt, so a factory that returned null is not
        // called again.
        m_tried = true;
        m_player = m_module->createMediaPlayer();
    }
    return m_player.get();
}

void LoadedMediaPlayer::stop()
{
    // Nothing plays before the player exists.
    if (m_player) {
        m_player->stop();
    }
}

void LoadedMediaPlayer::openAndPlay(const QString &path)
{
    if (MediaPlayer *p = player()) {
        p->openAndPlay(path);
    }
}

// Does not create the player: a player never made cannot be playing.
bool LoadedMediaPlayer::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void LoadedMediaPlayer::prepare()
{
    if (MediaPlayer *p = player()) {
        p->prepare();
    }
}

LoadedSounds::LoadedSounds(std::shared_ptr<SoundModuleLoader> module, QString beepPath, Bell bell)
    : m_module(std::move(module)), m_beepPath(std::move(beepPath)), m_bell(std::move(bell))
{
    // An empty bell is replaced with the application's beep, so beep() always has something to
    // ring.
    if (!m_bell) {
        m_bell = [] { QApplication::beep(); };
    }
}

Sounds *LoadedSounds::sounds()
{
    if (!m_tried) {
        m_tried = true;
        m_sounds = m_module->createSounds(m_beepPath);
    }
    return m_sounds.get();
}

void LoadedSounds::beep()
{
    if (Sounds *s = sounds()) {
        s->beep();
    } else {
        m_bell();
    }
}

bool LoadedSounds::playFile(const QString &wavPath)
{
    Sounds *s = sounds();
    // Without the module, no file is played and the call returns false.
    return s && s->playFile(wavPath);
}

void LoadedSounds::prepare()
{
    if (Sounds *s = sounds()) {
        s->prepare();
    }
}

} // namespace zac
