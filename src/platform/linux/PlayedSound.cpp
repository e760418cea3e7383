/*
 * Plays the beep, the notification sounds and the media alarm, each through its own PlayerProcess.
 * The bell rings whenever that player reports a failure, and a beep file that cannot be played
 * rings the bell without starting the player at all.
 */
#include "platform/linux/PlayedSound.h"

#include "platform/linux/WavProbe.h"

#include <QApplication>

namespace zac {

namespace {

Bell orSystemBell(Bell bell)
{
    // An empty bell falls back to the application's beep.
    return bell ? std::move(bell) : Bell([] { QApplication::beep(); });
}

} // namespace

PlayedSounds::PlayedSounds(const QString &playerProgram, QString beepPath, Bell bell)
    : m_beepPath(std::move(beepPath)), m_bell(orSystemBell(std::move(bell))), m_player(playerProgram)
{
    // The player is the connection's context, so the connection ends together with the member it
    // captures.
    QObject::connect(&m_player, &PlayerProcess::failed, &m_player, [this] { m_bell(); });
}

void PlayedSounds::beep()
{
    // When the beep file is not playable, any sound still playing is stopped and the bell rings at
    // once.
    if (!WavProbe::isPlayable(m_beepPath)) {
        m_player.stop();
        m_bell();
        return;
    }
    m_player.play(m_beepPath);
}

bool PlayedSounds::playFile(const QString &wavPath)
{
    if (!WavProbe::isPlayable(wavPath)) {
        return false;
    }
    m_player.play(wavPath);
    return true;
}

void PlayedSounds::prepare()
{
    if (WavProbe::isPlayable(m_beepPath)) {
        // A beep file that is not playable is never readied, so beep() later goes straight to the
        // bell.
        m_player.ready(m_beepPath);
    }
}

void PlayedSounds::prepareFile(const QString &wavPath)
{
    if (WavProbe::isPlayable(wavPath)) {
        m_player.ready(wavPath);
    }
}

PlayedMedia::PlayedMedia(const QString &playerProgram, Bell bell)
    : m_bell(orSystemBell(std::move(bell))), m_player(playerProgram)
{
    // A failed media file rings the bell, so the alarm still sounds.
    QObject::connect(&m_player, &PlayerProcess::failed, &m_player, [this] { m_bell(); });
}

} // namespace zac
