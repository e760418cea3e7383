#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace zac {

// The repeat choices offered for the alarm, in the order the Options window lists them. The
// first never repeats; the next seven move the alarm on by the minutes alarmStepFor gives; the
// last two ring at the alarm time like "Once", but only on some days of the week.
inline const QStringList alarmFrequencies{
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Once")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every 10 Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every 20 Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every 30 Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every 40 Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every 50 Minute")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Every Hour")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Weekdays")),
    QStringLiteral(QT_TRANSLATE_NOOP("zac::AlarmFrequency", "Weekends")),
};

// The frequency a new alarm starts with.
inline QString onceFrequency()
{
    return alarmFrequencies.first();
}

// A frequency as the Options window shows it: one of the list in the user's language, any other
// as it was typed. The alarm, its files and its commands keep the list's English names.
QString shownFrequency(const QString &frequency);

// The frequency a text of the Options window stands for: the English name of a listed one shown
// in the user's language, any other text as it is.
QString storedFrequency(const QString &shown);

// The minutes a repeating alarm moves on after it fired: 1, 10, 20, 30, 40, 50 or 60 for the
// repeating choices, 0 (it stays) for "Once" and for any other text. The frequency box accepts
// typing, so the comparison is exact: "every minute" is not "Every Minute" and does not repeat.
int alarmStepFor(const QString &frequency);

// Whether an alarm of this frequency may ring on the day: "Weekdays" Monday to Friday,
// "Weekends" Saturday and Sunday, every other frequency (a typed one too) every day.
bool alarmRingsOnDay(const QString &frequency, const QDate &day);

} // namespace zac
