#include "alarm/AdvanceAlarmTime.h"

#include "common/TimeText.h"

namespace zac {

namespace {

const QString am = QStringLiteral(" AM");
const QString pm = QStringLiteral(" PM");

QString twoDigits(const QString &part)
{
    return part.size() < 2 ? QLatin1Char('0') + part : part;
}

} // namespace

// The steps are kept as the alarm has always computed them, on texts, because alarm files and
// the displayed alarm time depend on the exact results; the numbered comments follow those steps.
AdvancedAlarmTime advanceAlarmTime(const QString &alarmTime, int step, const QString &timeSuffix)
{
    AdvancedAlarmTime next;
    next.timeSuffix = timeSuffix;
    next.alarmTime = alarmTime;
    const auto time = parseTimeText(alarmTime);
    if (!time) {
        return next;
    }

    // 1. The hour on the 24-hour clock; midnight's hour 0 is written "12".
    const int h = time->hour();
    next.hourPart = QString::number(h);
    if (next.hourPart == QLatin1String("0")) {
        next.hourPart = QStringLiteral("12");
    }
    // 2. Remembered before the step, to tell below whether the step crossed noon or midnight.
    const QString previousHour = next.hourPart;
    // 3.
    next.minutePart = QString::number(time->minute() + step);
    next.secondPart = QString::number(time->second());
    // 4. The carry starts from H itself, not from the "12" written for midnight, so 12:50 AM
    //    plus 10 minutes gives hour 1.
    if (next.minutePart.toInt() >= 60) {
        next.hourPart = QString::number(h + 1);
        next.minutePart = QString::number(next.minutePart.toInt() - 60);
    }
    // 5.
    next.minutePart = twoDigits(next.minutePart);
    next.secondPart = twoDigits(next.secondPart);
    // 6. Back to the 12-hour clock.
    const int hour = next.hourPart.toInt();
    if (hour >= 13 && hour <= 24) {
        next.hourPart = QString::number(hour - 12);
    }
    // 7. Crossed midnight. The procedure stops after a flip from " AM"; that changes nothing,
    //    since step 8 needs a previous hour of "11" and this one is "23".
    bool stop = false;
    if (previousHour == QLatin1String("23") && next.hourPart == QLatin1String("12")) {
        if (next.timeSuffix == am) {
            next.timeSuffix = pm;
            stop = true;
        } else if (next.timeSuffix == pm) {
            next.timeSuffix = am;
        }
    }
    // 8. Crossed noon.
    if (!stop && previousHour == QLatin1String("11") && next.hourPart == QLatin1String("12")) {
        if (next.timeSuffix == am) {
            next.timeSuffix = pm;
        } else if (next.timeSuffix == pm) {
            next.timeSuffix = am;
        }
    }
    next.alarmTime =
        next.hourPart + QLatin1Char(':') + next.minutePart + QLatin1Char(':') + next.secondPart + next.timeSuffix;
    return next;
}

} // namespace zac
