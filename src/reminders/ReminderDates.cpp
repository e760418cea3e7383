#include "reminders/ReminderDates.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace zac::ReminderDates {

namespace {

enum Field { Day, Month, Year };

// The order of day, month and year in a date format, or nothing when the format names the
// month in words.
std::optional<std::array<Field, 3>> fieldOrder(const QString &format)
{
    if (format.contains(QLatin1String("MMM"))) {
        return std::nullopt;
    }
    std::array<Field, 3> order{};
    int n = 0;
    QChar last;
    for (const QChar c : format) {
        if (c == last) {
            continue;
        }
        last = c;
        Field field;
        if (c == QLatin1Char('d')) {
            field = Day;
        } else if (c == QLatin1Char('M')) {
            field = Month;
        } else if (c == QLatin1Char('y')) {
            field = Year;
        } else {
            continue;
        }
        if (n == 3) {
            return std::nullopt;
        }
        order[n++] = field;
    }
    if (n != 3) {
        return std::nullopt;
    }
    return order;
}

// Three groups of digits separated by anything but digits; nothing else.
struct Numbers
{
    std::array<int, 3> value{};
    std::array<int, 3> digits{};
    std::array<bool, 3> leadingZero{};
    bool slashes = false; // a "/" stands between the numbers
};

std::optional<Numbers> splitNumbers(const QString &text)
{
    Numbers numbers;
    int n = -1;
    bool inNumber = false;
    for (const QChar c : text) {
        const int digit = c.digitValue();
        if (c.isDigit() && digit >= 0) {
            if (!inNumber) {
                if (++n == 3) {
                    return std::nullopt;
                }
                inNumber = true;
                numbers.leadingZero[n] = digit == 0;
            }
            if (++numbers.digits[n] > 4) {
                return std::nullopt;
            }
            numbers.value[n] = numbers.value[n] * 10 + digit;
        } else {
            if (c.isLetter()) {
                return std::nullopt;
            }
            if (c == QLatin1Char('/') && n >= 0) {
                numbers.slashes = true;
            }
            inNumber = false;
        }
    }
    if (n != 2) {
        return std::nullopt;
    }
    return numbers;
}

QDate build(const Numbers &numbers, const std::array<Field, 3> &order)
{
    int day = 0;
    int month = 0;
    int year = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case Day:
            day = numbers.value[i];
            break;
        case Month:
            month = numbers.value[i];
            break;
        case Year:
            year = numbers.value[i];
            if (numbers.digits[i] <= 2) {
                year += 2000;
            }
            break;
        }
    }
    return QDate(year, month, day);
}

std::optional<QDate> buildValid(const Numbers &numbers, const std::array<Field, 3> &order)
{
    const QDate date = build(numbers, order);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// A slash date the fixed form cannot have written: a leading zero in the day or the month.
bool paddedSlashDate(const Numbers &numbers)
{
    return numbers.slashes && numbers.digits[0] <= 2 &&
           ((numbers.digits[0] == 2 && numbers.leadingZero[0]) || (numbers.digits[1] == 2 && numbers.leadingZero[1]));
}

// Month names, in the user's language or in English: only for texts no numeric form reads.
std::optional<QDate> parseWords(const QString &trimmed, const QString &format)
{
    for (const QLocale &locale : {QLocale(), QLocale::c()}) {
        for (const QString &f :
             {format, locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat)}) {
            const QDate date = locale.toDate(trimmed, f);
            if (date.isValid()) {
                return date;
            }
        }
    }
    return std::nullopt;
}

} // namespace

QString storedFormat()
{
    return QStringLiteral("M/d/yyyy");
}

QString dateText(const QDate &date)
{
    // By hand: QLocale::toString would give other digits in some languages.
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

SlashOrder slashOrderOf(const QStringList &dateTexts)
{
    for (const QString &text : dateTexts) {
        const auto numbers = splitNumbers(text.trimmed());
        if (!numbers || !numbers->slashes || numbers->digits[0] > 2) {
            continue;
        }
        if (paddedSlashDate(*numbers) ||
            (!buildValid(*numbers, {Month, Day, Year}) && buildValid(*numbers, {Day, Month, Year}))) {
            return SlashOrder::DayFirst;
        }
    }
    return SlashOrder::MonthFirst;
}

std::optional<QDate> parseDate(const QString &text)
{
    return parseDate(text, SlashOrder::MonthFirst);
}

std::optional<QDate> parseDate(const QString &text, SlashOrder order)
{
    const QString trimmed = text.trimmed();
    const auto numbers = splitNumbers(trimmed);
    if (!numbers) {
        return parseWords(trimmed, storedFormat());
    }
    // A first number of more than two digits can only be a year: ISO and the East Asian forms.
    if (numbers->digits[0] > 2) {
        return buildValid(*numbers, {Year, Month, Day});
    }
    const bool monthFirst = numbers->slashes && order == SlashOrder::MonthFirst && !paddedSlashDate(*numbers);
    const std::array<Field, 3> first = monthFirst ? std::array{Month, Day, Year} : std::array{Day, Month, Year};
    const std::array<Field, 3> second = monthFirst ? std::array{Day, Month, Year} : std::array{Month, Day, Year};
    if (const auto date = buildValid(*numbers, first)) {
        return date;
    }
    return buildValid(*numbers, second);
}

QString shownFormat()
{
    const QLocale locale;
    if (locale.language() == QLocale::C) {
        // No language chosen: the day-first numeric form.
        return QStringLiteral("dd/MM/yyyy");
    }
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString dateGuide()
{
    QString guide = shownFormat().toUpper();
    // One-letter fields still take two digits at most; show them as two.
    QString out;
    for (int i = 0; i < guide.size(); ++i) {
        const QChar c = guide.at(i);
        const bool single = (c == QLatin1Char('D') || c == QLatin1Char('M')) && (i == 0 || guide.at(i - 1) != c) &&
                            (i + 1 == guide.size() || guide.at(i + 1) != c);
        out += c;
        if (single) {
            out += c;
        }
    }
    // The fields' letters as the user's language names day, month and year ("TT.MM.JJJJ").
    const QString letters = QCoreApplication::translate("zac::ReminderDates", "DMY",
                                                        "the letters of day, month and year in the date guide");
    if (letters.size() == 3) {
        for (QChar &c : out) {
            const qsizetype field = QStringLiteral("DMY").indexOf(c);
            if (field >= 0) {
                c = letters.at(field);
            }
        }
    }
    return QStringLiteral("[ %1 ]").arg(out);
}

QString shownText(const QDate &date)
{
    return QLocale().toString(date, shownFormat());
}

QString shownTextOf(const QString &stored)
{
    const auto date = parseDate(stored);
    return date ? shownText(*date) : stored;
}

std::optional<QDate> parseShownDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QString format = shownFormat();
    if (const auto numbers = splitNumbers(trimmed)) {
        // A four-digit first number can only be a year: ISO and the East Asian forms.
        if (numbers->digits[0] > 2) {
            return buildValid(*numbers, {Year, Month, Day});
        }
        // The user's own order first, then the other orders a locale may use.
        if (const auto own = fieldOrder(format)) {
            if (const auto date = buildValid(*numbers, *own)) {
                return date;
            }
        }
        for (const auto &order :
             {std::array{Day, Month, Year}, std::array{Month, Day, Year}, std::array{Year, Month, Day}}) {
            if (const auto date = buildValid(*numbers, order)) {
                return date;
            }
        }
        return std::nullopt;
    }
    return parseWords(trimmed, format);
}

std::optional<QTime> parseTime(const QString &text)
{
    // By hand rather than with a pattern: a long list is read at start-up.
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    auto number = [&](int minDigits, int maxDigits) -> int {
        int value = 0;
        int digits = 0;
        while (i < t.size() && digits < maxDigits && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            value = value * 10 + (t[i].unicode() - '0');
            ++digits;
            ++i;
        }
        return digits >= minDigits ? value : -1;
    };
    auto colon = [&] { return i < t.size() && t[i] == QLatin1Char(':') && ++i; };

    int hour = number(1, 2);
    if (hour < 0 || !colon()) {
        return std::nullopt;
    }
    const int minute = number(2, 2);
    if (minute < 0 || minute > 59 || !colon()) {
        return std::nullopt;
    }
    const int second = number(2, 2);
    if (second < 0 || second > 59) {
        return std::nullopt;
    }
    const QStringView rest = t.mid(i);
    if (rest.isEmpty()) {
        // A 24-hour time.
        if (hour > 23) {
            return std::nullopt;
        }
    } else {
        const bool am = rest == QLatin1String(" AM");
        if ((!am && rest != QLatin1String(" PM")) || hour < 1 || hour > 12) {
            return std::nullopt;
        }
        hour = hour % 12 + (am ? 0 : 12);
    }
    return QTime(hour, minute, second);
}

qint64 wallKey(const QDate &date, const QTime &time)
{
    return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
}

} // namespace zac::ReminderDates
