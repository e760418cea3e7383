#pragma once

#include <QString>
#include <QStringList>

namespace zac {

// The repeat choices offered for the alarm, in the order the Options window lists them. The
// first never repeats; the others move the alarm on by the minutes alarmStepFor gives.
inline const QStringList alarmFrequencies{
    QStringLiteral("Once"),
    QStringLiteral("Every Minute"),
    QStringLiteral("Every 10 Minute"),
    QStringLiteral("Every 20 Minute"),
    QStringLiteral("Every 30 Minute"),
    QStringLiteral("Every 40 Minute"),
    QStringLiteral("Every 50 Minute"),
    QStringLiteral("Every Hour"),
};

// The frequency a new alarm starts with.
inline QString onceFrequency()
{
    return alarmFrequencies.first();
}

// The minutes a repeating alarm moves on after it fired: 1, 10, 20, 30, 40, 50 or 60 for the
// repeating choices, 0 (it stays) for "Once" and for any other text. The frequency box accepts
// typing, so the comparison is exact: "every minute" is not "Every Minute" and does not repeat.
int alarmStepFor(const QString &frequency);

} // namespace zac
