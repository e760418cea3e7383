#include "alarm/Snooze.h"
#include "common/ShownTime.h"

#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "common/WallTime.h"
#include "platform/MediaPlayer.h"
#include "platform/Sounds.h"
#include "registry/Preferences.h"

#include <algorithm>

namespace zac {

namespace {

// The first whole wall second at or after a moment (a local reading), as the ticker reports it.
QDateTime wallSecondAtOrAfter(const QDateTime &moment)
{
    const WallTime second = WallTime::of(moment);
    return (moment.time().msec() > 0 ? second.addSecs(1) : second).reading();
}

} // namespace

Snooze::Snooze(const Clock &clock, SecondTicker &ticker, Sounds &sounds, MediaPlayer &mediaPlayer,
               const Preferences &preferences, QObject *parent)
    : QObject(parent), m_clock(clock), m_ticker(ticker), m_sounds(sounds), m_mediaPlayer(mediaPlayer),
      m_preferences(preferences)
{
    connect(&m_ticker, &SecondTicker::ticked, this, &Snooze::check);
    m_ticker.setNextSecond(this, [this](const QDateTime &after) { return nextSecond(after); });
}

Snooze::~Snooze()
{
    m_ticker.setNextSecond(this, {});
}

QDateTime Snooze::nextSecond(const QDateTime &after) const
{
    QDateTime due;
    if (m_state == State::Snoozed) {
        due = wallSecondAtOrAfter(m_until);
    } else if (m_state == State::Ringing) {
        due = ringingDueSecond(after);
    }
    if (!due.isValid()) {
        return {};
    }
    // Something due that the ticker has passed without check() acting on it is looked at next.
    return std::max(due, after.addSecs(1));
}

QDateTime Snooze::ringingDueSecond(const QDateTime &after) const
{
    if (!m_preferences.ringUntilAnswered() || m_ring.sound == AlarmRing::Sound::None) {
        return {};
    }
    const QDateTime limit = wallSecondAtOrAfter(m_ringingSince.addSecs(qint64(m_preferences.ringLimitMinutes()) * 60));
    if (m_autoSnoozed && limit <= after) {
        return {}; // unanswered twice: it stays on screen, silent
    }
    if (m_ring.sound == AlarmRing::Sound::Media) {
        // Nothing tells when the file ends: it is looked at every second.
        return after.addSecs(1);
    }
    return std::min(limit, wallSecondAtOrAfter(m_lastSound.addSecs(beepRepeatSeconds)));
}

void Snooze::prepare()
{
    switch (m_ring.sound) {
    case AlarmRing::Sound::None:
        return;
    case AlarmRing::Sound::Beep:
        m_sounds.prepare();
        return;
    case AlarmRing::Sound::Media:
        m_mediaPlayer.prepare(m_ring.soundFile);
        return;
    }
}

void Snooze::ring(const AlarmRing &ring)
{
    m_ring = ring;
    m_autoSnoozed = false;
    m_ringingSince = m_clock.now();
    m_lastSound = m_ringingSince;
    setState(State::Ringing);
}

bool Snooze::snooze()
{
    return snooze(m_preferences.snoozeMinutes());
}

bool Snooze::snooze(int minutes)
{
    if (m_state != State::Ringing) {
        return false;
    }
    minutes = std::clamp(minutes, Preferences::minSnoozeMinutes, Preferences::maxSnoozeMinutes);
    silence();
    // Whole seconds, so the ring comes back at the turn of the second the text names.
    const QDateTime now = m_clock.now();
    m_until = now.addSecs(qint64(minutes) * 60).addMSecs(-now.time().msec());
    setState(State::Snoozed);
    emit answered();
    return true;
}

void Snooze::stop()
{
    if (m_state == State::Idle) {
        return;
    }
    // A media alarm that is playing goes on, as OK has always left it: only Snooze and Alarm OFF
    // silence it.
    setState(State::Idle);
    emit answered();
}

void Snooze::check()
{
    const QDateTime now = m_clock.now();
    if (m_state == State::Snoozed) {
        if (now >= m_until) {
            m_ringingSince = now;
            setState(State::Ringing);
            playSound();
            emit ringingAgain(m_ring);
        }
        return;
    }
    if (m_state != State::Ringing || !m_preferences.ringUntilAnswered() || m_ring.sound == AlarmRing::Sound::None) {
        return;
    }
    if (m_ringingSince.secsTo(now) >= qint64(m_preferences.ringLimitMinutes()) * 60) {
        if (!m_autoSnoozed) {
            m_autoSnoozed = true;
            snooze();
        }
        return; // unanswered twice: it stays on screen, silent
    }
    if (m_ring.sound == AlarmRing::Sound::Media) {
        if (!m_mediaPlayer.isPlaying()) {
            playSound();
        }
    } else if (m_lastSound.secsTo(now) >= beepRepeatSeconds) {
        playSound();
    }
}

void Snooze::setState(State state)
{
    const bool changed = state != m_state;
    m_state = state;
    // Asleep in the tray, the ticker wakes only for the seconds nextSecond() names.
    m_ticker.nextSecondChanged();
    if (changed) {
        emit stateChanged(state);
    }
    emit snoozeTextChanged(state == State::Snoozed ? tr("Snoozed until %1").arg(ShownTime::text(m_until.time()))
                                                   : QString());
}

void Snooze::playSound()
{
    m_lastSound = m_clock.now();
    m_ticker.nextSecondChanged();
    switch (m_ring.sound) {
    case AlarmRing::Sound::None:
        return;
    case AlarmRing::Sound::Beep:
        m_sounds.beep();
        return;
    case AlarmRing::Sound::Media:
        m_mediaPlayer.stop();
        m_mediaPlayer.openAndPlay(m_ring.soundFile);
        return;
    }
}

void Snooze::silence()
{
    if (m_ring.sound == AlarmRing::Sound::Media) {
        m_mediaPlayer.stop();
    }
}

} // namespace zac
