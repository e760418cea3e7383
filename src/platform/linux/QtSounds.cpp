#include "platform/linux/QtSounds.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/linux/WavProbe.h"

namespace zac {

QtSounds::QtSounds(const QString &beepPath, Bell bell) : m_beepPath(beepPath), m_bell(std::move(bell))
{
    if (!m_bell)
        m_bell = [] { QApplication::beep(); };
    // The file passed the probe but the player gave up on it (or on the device) later.
    m_player.setFailureHandler([this] {
        if (m_playingBeep) {
            m_playingBeep = false;
            m_bell();
        }
    });
}

void QtSounds::beep()
{
    // With no output device nothing would be heard, and nothing would say so.
    if (!WavProbe::isPlayable(m_beepPath) || QMediaDevices::defaultAudioOutput().isNull()) {
        m_player.stop();
        m_playingBeep = false;
        m_bell();
        return;
    }
    play(m_beepPath, true);
}

bool QtSounds::playFile(const QString &wavPath)
{
    if (!WavProbe::isPlayable(wavPath))
        return false;
    play(wavPath, false);
    return true;
}

void QtSounds::prepare()
{
    m_player.prepare();
}

bool QtSounds::isPlaying() const
{
    return m_player.isPlaying();
}

void QtSounds::play(const QString &path, bool isBeep)
{
    m_playingBeep = isBeep;
    m_player.openAndPlay(path); // stops what plays, also the same sound, and starts from the beginning
}

} // namespace zac
