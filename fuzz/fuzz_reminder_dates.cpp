// The dates and times of rmd.ini under several locales. The first byte picks the locale; the
// rest is a date or time text as a file may hold it. Whatever is read never crashes; a date the
// program writes in a locale reads back as the same day in that locale.
#include "FuzzCheck.h"
#include "common/TextFile.h"
#include "reminders/ReminderDates.h"

#include <QLocale>
#include <array>
#include <cstring>

using namespace zac;

namespace {
const std::array<const char *, 16> localeNames = {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "nl_NL",
                                                  "hu_HU", "fi_FI", "ru_RU", "ja_JP", "zh_CN", "ko_KR",
                                                  "ar_EG", "fa_IR", "hi_IN", "pt_BR"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    static std::array<QLocale, localeNames.size()> locales = [] {
        std::array<QLocale, localeNames.size()> all;
        for (size_t i = 0; i < localeNames.size(); ++i) {
            all[i] = QLocale(QLatin1String(localeNames[i]));
        }
        return all;
    }();
    QLocale::setDefault(locales[data[0] % locales.size()]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = TextFile::decode(bytes);

    if (const auto date = ReminderDates::parseDate(text)) {
        fuzz::expect("a date read is a valid date", date->isValid());
        const QDate back = ReminderDates::parseDate(ReminderDates::dateText(*date)).value_or(QDate());
        // Years the four-digit form can hold read back exactly.
        if (date->year() >= 1 && date->year() <= 9999 && back != *date) {
            fuzz::fail("date written and read back", back.toString(Qt::ISODate), date->toString(Qt::ISODate));
        }
    }
    if (const auto time = ReminderDates::parseTime(text)) {
        fuzz::expect("a time read is a valid time", time->isValid());
    }

    // The bytes as a day number: every day of the years 1 to 9999, written and read back.
    if (bytes.size() >= 4) {
        quint32 n = 0;
        std::memcpy(&n, bytes.constData(), sizeof n);
        const qint64 first = QDate(1, 1, 1).toJulianDay();
        const qint64 last = QDate(9999, 12, 31).toJulianDay();
        const QDate day = QDate::fromJulianDay(first + qint64(n) % (last - first + 1));
        const QString written = ReminderDates::dateText(day);
        const QDate back = ReminderDates::parseDate(written).value_or(QDate());
        if (back != day) {
            fuzz::fail(
                qPrintable(QStringLiteral("day written as \"%1\" in %2 and read back").arg(written, QLocale().name())),
                back.toString(Qt::ISODate), day.toString(Qt::ISODate));
        }
    }
    return 0;
}
