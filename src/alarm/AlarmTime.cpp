/*
 * Converts alarm times between QTime and their text form, and keeps a new alarm's empty time apart
 * from a file's word for no time.
 */
#include "alarm/AlarmTime.h"

#include "alarm/AlarmFile.h"
#include "common/TimeText.h"

namespace zac {

AlarmTime::AlarmTime(const QTime &time)
{
    if (time.isValid()) {
        // Milliseconds are dropped, so comparison and text work to the second.
        m_time = QTime(time.hour(), time.minute(), time.second());
    }
}

std::optional<AlarmTime> AlarmTime::fromText(const QString &text)
{
    if (text.isEmpty()) {
        return AlarmTime();
    }
    if (text == QLatin1String(AlarmFile::noAlarmTime)) {
        AlarmTime none;
        // Recorded so that text() gives the file's word back instead of an empty text.
        none.m_fileWord = true;
        return none;
    }
    if (const std::optional<QTime> time = parseTimeText(text)) {
        return AlarmTime(*time);
    }
    return std::nullopt;
}

QString AlarmTime::text() const
{
    if (isSet()) {
        return timeText(m_time);
    }
    return m_fileWord ? QString::fromLatin1(AlarmFile::noAlarmTime) : QString();
}

bool AlarmTime::isShownAt(const QTime &wallTime) const
{
    // Hour, minute and second are compared one by one, so the wall clock's milliseconds never
    // prevent a match.
    return isSet() && wallTime.isValid() && m_time.hour() == wallTime.hour() && m_time.minute() == wallTime.minute() &&
           m_time.second() == wallTime.second();
}

} // namespace zac
