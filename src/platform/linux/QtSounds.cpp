#include "platform/linux/QtSounds.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "platform/linux/WavProbe.h"

namespace zac {

QtSounds::QtSounds(const QString &beepPath, Bell bell, QObject *parent)
    : QObject(parent), m_beepPath(beepPath), m_bell(std::move(bell))
{
    if (!m_bell)
        m_bell = [] { QApplication::beep(); };
}

QSoundEffect &QtSounds::effect()
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        connect(m_effect.get(), &QSoundEffect::statusChanged, this, &QtSounds::onStatusChanged);
    }
    return *m_effect;
}

void QtSounds::beep()
{
    // With no output device the effect would wait for one for ever, silently.
    if (!WavProbe::isPlayable(m_beepPath) || QMediaDevices::defaultAudioOutput().isNull()) {
        if (m_effect)
            m_effect->stop();
        m_bell();
        return;
    }
    play(m_beepPath);
    m_playingBeep = true;
}

bool QtSounds::playFile(const QString &wavPath)
{
    if (!WavProbe::isPlayable(wavPath))
        return false;
    play(wavPath);
    m_playingBeep = false;
    return true;
}

bool QtSounds::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}

void QtSounds::play(const QString &path)
{
    // Stopping first restarts a sound that is asked for again while it still plays; a new
    // source stops the old one by itself.
    QSoundEffect &sound = effect();
    sound.stop();
    const QUrl url = QUrl::fromLocalFile(path);
    if (sound.source() != url)
        sound.setSource(url);
    sound.play();
}

void QtSounds::onStatusChanged()
{
    // The file passed the probe but the player gave up on it (or on the device) later.
    if (m_effect->status() == QSoundEffect::Error && m_playingBeep) {
        m_playingBeep = false;
        m_bell();
    }
}

} // namespace zac
