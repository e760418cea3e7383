/*
 * Keeps one program-wide clock format in an atomic and turns times into shown text, 12-hour
 * through timeText or 24-hour as HH:mm:ss, by that format or, under Auto, by the locale.
 */
#include "common/ShownTime.h"

#include "common/TimeText.h"

#include <atomic>

namespace zac {

namespace {

std::atomic<ClockFormat> chosen{ClockFormat::Auto};

} // namespace

void ShownTime::setFormat(ClockFormat format)
{
    chosen = format;
}

ClockFormat ShownTime::format()
{
    return chosen;
}

bool ShownTime::twelveHour(const QLocale &locale)
{
    switch (chosen.load()) {
    case ClockFormat::TwelveHour:
        return true;
    case ClockFormat::TwentyFourHour:
        return false;
    case ClockFormat::Auto:
        break;
    }
    if (locale.language() == QLocale::C) {
        return true;
    }
    // A language that counts 12 hours writes an AM/PM marker in its time format.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    // For example, a short format "h:mm AP" holds an 'a' and so means 12 hours, while "HH:mm" has
    // none and means 24.
    return pattern.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString ShownTime::text(const QTime &time)
{
    if (!time.isValid()) {
        return {};
    }
    return twelveHour() ? timeText(time) : time.toString(QStringLiteral("HH:mm:ss"));
}

QString ShownTime::fromStored(const QString &stored)
{
    const std::optional<QTime> time = parseTimeText(stored);
    return time ? text(*time) : stored;
}

QString ShownTime::pickerFormat()
{
    // The same choice sets the time fields' pattern, so they match text().
    return twelveHour() ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss");
}

} // namespace zac
