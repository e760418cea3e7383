#pragma once

#include <QMetaType>
#include <QString>

namespace zac {

// What an alarm brings when it rings: its message and its sound. A snoozed ring comes back as it
// was, so it keeps its own copy; the alarm may change meanwhile.
struct AlarmRing
{
    enum class Sound { None, Beep, Media };

    QString text; // the message as the message window showed it
    Sound sound = Sound::None;
    QString soundFile; // the media file of a media alarm
    QString frequency; // the alarm's frequency as shown: a notification without a message says it

    bool operator==(const AlarmRing &) const = default;
};

} // namespace zac

Q_DECLARE_METATYPE(zac::AlarmRing)
