#include "common/TimeText.h"

#include <QRegularExpression>

namespace zac {

QString timeText(const QTime &time)
{
    const int h24 = time.hour();
    int h12 = h24 % 12;
    if (h12 == 0) {
        h12 = 12;
    }
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(h24 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::optional<QTime> parseTimeText(const QString &text)
{
    // Anchored at both ends of the whole text: "$" alone would also match before a final line
    // feed, and an alarm time with one never equals the clock's text.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("(1[0-2]|[1-9]):([0-5][0-9]):([0-5][0-9]) (AM|PM)")));
    const auto match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    int hour = match.captured(1).toInt() % 12;
    if (match.captured(4) == QLatin1String("PM")) {
        hour += 12;
    }
    return QTime(hour, match.captured(2).toInt(), match.captured(3).toInt());
}

} // namespace zac
