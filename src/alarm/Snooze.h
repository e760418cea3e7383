#pragma once

#include "alarm/AlarmRing.h"

#include <QDateTime>
#include <QObject>

namespace zac {

class Clock;
class MediaPlayer;
class Preferences;
class SecondTicker;
class Sounds;

// The life of a ring after the alarm went off: it rings until it is answered, it may be snoozed
// (its message and sound come back after some minutes, and nothing else: no program, page or
// shutdown runs again), and it ends with stop(). The message window, the tray menu, the desktop
// notification and the command line all answer a ring through this one object.
//
// With "ring until answered" on, a beep or media ring repeats its sound until it is answered, for
// at most the preferred limit; then it counts as unanswered and is snoozed, once.
class Snooze final : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, Ringing, Snoozed };
    Q_ENUM(State)

    // How often a beep repeats while a ring waits for an answer.
    static constexpr int beepRepeatSeconds = 3;

    Snooze(const Clock &clock, SecondTicker &ticker, Sounds &sounds, MediaPlayer &mediaPlayer,
           const Preferences &preferences, QObject *parent = nullptr);
    ~Snooze() override;

    // The alarm went off: its action has run and its message shows. A ring still snoozed is
    // replaced by the new one: the alarm keeps its own schedule.
    void ring(const AlarmRing &ring);

    // Snoozes what rings now for the preferred minutes, or for `minutes` (1 to 60). Returns false,
    // and does nothing, when nothing rings.
    bool snooze();
    bool snooze(int minutes);
    // Ends the ring, ringing or snoozed: it does not come back and its sound is not repeated (a
    // media file that is playing plays on, as after OK).
    void stop();

    State state() const { return m_state; }
    bool isRinging() const { return m_state == State::Ringing; }
    bool isSnoozed() const { return m_state == State::Snoozed; }
    // When the snoozed ring comes back (local time); invalid unless snoozed.
    QDateTime snoozedUntil() const { return m_state == State::Snoozed ? m_until : QDateTime(); }
    const AlarmRing &current() const { return m_ring; }

    // Checks the time: a snooze that ran out rings again; a ring waiting for its answer repeats
    // its sound. The ticker calls it at each wake-up; tests may call it after moving the clock.
    void check();

    // The first wall second after `after` (wall readings) at which check() has something to do:
    // the end of the snooze, the next repeat of a ring waiting for its answer, or the end of its
    // ringing limit. Invalid when nothing is due. The sleeping ticker wakes for it.
    QDateTime nextSecond(const QDateTime &after) const;
    // Readies the sound of the snoozed ring a few seconds before it comes back, so it is not late.
    void prepare();

signals:
    void stateChanged(zac::Snooze::State state);
    // A snoozed ring came back: show its message again (its sound has started).
    void ringingAgain(const zac::AlarmRing &ring);
    // The ring was answered (snoozed or stopped): hide its message.
    void answered();
    // The text for the main window and the tray tooltip: "Snoozed until 7:40:00 AM", or empty.
    void snoozeTextChanged(const QString &text);

private:
    void setState(State state);
    void playSound();
    void silence();
    // The wall second at which a ring that waits for its answer next has something to do.
    QDateTime ringingDueSecond(const QDateTime &after) const;

    const Clock &m_clock;
    SecondTicker &m_ticker;
    Sounds &m_sounds;
    MediaPlayer &m_mediaPlayer;
    const Preferences &m_preferences;
    State m_state = State::Idle;
    AlarmRing m_ring;
    QDateTime m_until;
    QDateTime m_ringingSince;
    QDateTime m_lastSound;
    // The ring was snoozed once because nobody answered it: it is not snoozed a second time.
    bool m_autoSnoozed = false;
};

} // namespace zac
