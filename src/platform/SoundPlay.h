#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zac::SoundPlay {

// Every sound of the clock (the alarm's beep, the reminder's chime, the media alarm) is played by a
// small program of its own, zac-play, one of the program's parts (beside the executable in the
// build tree, in <prefix>/lib/zorvane-alarm-clock installed): the media framework, the sound
// server's client and their threads then live only as long as a sound, never in the clock, which
// waits in the tray for days.
//
// It is started with arguments(file) a few seconds before the sound is due: it opens the file at
// once, so that the sound starts without delay, and waits for a line on its standard input:
//   play   plays the file from its start
//   stop   ends the player at once, silent (so does the end of its input: the clock is gone)
// It answers on its standard output, a line each:
//   playing            the file plays
//   ended              it played to its end; the player then ends
//   failed <reason>    there is no sound output, or the file cannot be played; the player then ends
// A player that is not told to play within idleLimitMs ends by itself.

inline constexpr char programName[] = "zac-play";
inline constexpr int idleLimitMs = 60000;

QStringList arguments(const QString &file);

enum class Event { Playing, Ended, Failed, Unknown };

struct Answer
{
    Event event = Event::Unknown;
    QString reason; // why it failed
};

QByteArray encode(Event event, const QString &reason = {});
// One line the player wrote, without its line break.
Answer decode(const QByteArray &line);

} // namespace zac::SoundPlay
