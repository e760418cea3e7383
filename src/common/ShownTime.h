#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace zac {

// How the windows show a time of day: as the user's language has it, or always with 12 or with 24
// hours. Kept as a DWORD in the registry store (the numbers are the stored values).
enum class ClockFormat { Auto = 0, TwelveHour = 1, TwentyFourHour = 2 };

// A time of day as the windows show it: "7:05:00 PM" with 12 hours, "19:05:00" with 24. Only the
// showing follows the user: files, the alarm check and everything stored keep the time text form
// ("7:05:00 PM", timeText) in every language, so a file written under one opens under another.
//
// One choice for the whole program, set from the preferences at start and when they change.
class ShownTime final
{
public:
    static void setFormat(ClockFormat format);
    static ClockFormat format();

    // Whether times show with 12 hours and AM/PM: by the choice, or by the language (the C
    // locale, the program's own, counts 12 hours).
    static bool twelveHour(const QLocale &locale = QLocale());

    static QString text(const QTime &time);
    // A time text of the stored form ("7:05:00 PM") as shown; other text is shown as it is.
    static QString fromStored(const QString &stored);
    // The display format of the time fields (QTimeEdit).
    static QString pickerFormat();
};

} // namespace zac
