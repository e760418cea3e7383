#pragma once

#include <QDBusMessage>
#include <QString>

namespace zac::wake {

// The names the wake helper answers to, shared by the helper and the clock that calls it.
inline constexpr char serviceName[] = "org.zorvane.AlarmClock.Wake";
inline constexpr char objectPath[] = "/org/zorvane/AlarmClock/Wake";
inline constexpr char interfaceName[] = "org.zorvane.AlarmClock.Wake";
inline constexpr char setMethod[] = "SetWakeTime";
inline constexpr char clearMethod[] = "ClearWakeTime";
// The polkit action every caller is checked against.
inline constexpr char actionId[] = "org.zorvane.alarmclock.set-wake-time";
// How far ahead a wake may lie: a year, leap day included.
inline constexpr qint64 maxAheadSeconds = 366LL * 24 * 60 * 60;

// What one call to the helper asks for, read from the message alone. Only the two methods exist:
// SetWakeTime(t seconds since 1970), a moment after now and at most a year ahead, and
// ClearWakeTime(). Anything else is refused with the D-Bus error to answer and a text saying why.
struct WakeRequest
{
    enum class Kind { Set, Clear, Refused };

    Kind kind = Kind::Refused;
    qint64 moment = 0; // Set: seconds since 1970
    QString errorName; // Refused
    QString errorText;

    static WakeRequest read(const QDBusMessage &call, qint64 nowSeconds);

    // The texts written to the clock's wakealarm, one write each, in order: "0" clears it (the
    // kernel refuses a new moment while one is armed), then the moment itself.
    QList<QByteArray> writes() const;
};

} // namespace zac::wake
