#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace zac {

// The alarm's time of day, to the second, or none. The alarm rings when the wall clock shows its
// time; one without a time never rings.
//
// None shows in two ways: a new alarm shows nothing, and an alarm opened from a file that was
// saved without a time shows the file's word for that ("0:00:00 AM"), so the main window and the
// next save show what the file held.
class AlarmTime final
{
public:
    // None, shown as nothing.
    AlarmTime() = default;
    // The time of day to the second (milliseconds are dropped); an invalid time gives none.
    explicit AlarmTime(const QTime &time);

    // Reads the text form back: a time text ("7:05:00 AM"), the alarm file's word for no time, or
    // nothing (empty). Any other text is no alarm time.
    static std::optional<AlarmTime> fromText(const QString &text);

    bool isSet() const { return m_time.isValid(); }
    // The time of day; invalid when there is none.
    QTime time() const { return m_time; }
    // As the main window shows it and an alarm file holds it.
    QString text() const;

    // Whether the wall clock showing this time of day is at the alarm time (to the second).
    bool isShownAt(const QTime &wallTime) const;

    bool operator==(const AlarmTime &) const = default;

private:
    QTime m_time;
    bool m_fileWord = false; // none, shown as the alarm file's word for it
};

} // namespace zac
