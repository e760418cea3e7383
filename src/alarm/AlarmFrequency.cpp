/*
 * Translates the repeat choices between their stored English names and the user's language. It
 * also answers how far a repeating alarm moves on and on which days an alarm may ring.
 * storedFrequency undoes shownFrequency by trying each listed name, and the other two pick their
 * answer by position in alarmFrequencies.
 */
#include "alarm/AlarmFrequency.h"

#include <QCoreApplication>
#include <array>

namespace zac {

QString shownFrequency(const QString &frequency)
{
    return alarmFrequencies.contains(frequency)
               ? QCoreApplication::translate("zac::AlarmFrequency", frequency.toUtf8().constData())
               : frequency;
}

QString storedFrequency(const QString &shown)
{
    for (const QString &frequency : alarmFrequencies) {
        if (shown == shownFrequency(frequency)) {
            return frequency;
        }
    }
    return shown;
}

int alarmStepFor(const QString &frequency)
{
    // The steps of alarmFrequencies, entry by entry.
    static constexpr std::array<int, 10> steps{0, 1, 10, 20, 30, 40, 50, 60, 0, 0};
    // A typed or unlisted text gives -1 and so step 0, as for "Once".
    const qsizetype index = alarmFrequencies.indexOf(frequency, 0);
    return index < 0 ? 0 : steps[static_cast<std::size_t>(index)];
}

bool alarmRingsOnDay(const QString &frequency, const QDate &day)
{
    // Qt numbers Monday 1 to Sunday 7, so only Saturday and Sunday are at or above Saturday.
    const bool weekend = day.dayOfWeek() >= Qt::Saturday;
    if (frequency == alarmFrequencies.at(8)) {
        return !weekend;
    }
    if (frequency == alarmFrequencies.at(9)) {
        return weekend;
    }
    return true;
}

} // namespace zac
