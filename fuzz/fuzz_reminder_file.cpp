// rmd.ini: any bytes give a list (never a crash), and a list the program wrote reads back as
// the same list.
#include "FuzzCheck.h"
#include "common/TextFile.h"
#include "reminders/ReminderFile.h"

using namespace zac;

namespace {
QString describe(const QList<Reminder> &list)
{
    QString text;
    for (const Reminder &r : list) {
        text += r.remindTime + QLatin1Char('|') + r.remindDate + QLatin1Char('|') + r.remindMessage + QLatin1Char('\n');
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TextFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // The list as the program keeps it after one save (a save writes control characters in a
    // note as blanks); what it writes then reads back as that list.
    const QList<Reminder> list = ReminderFile::parse(ReminderFile::format(ReminderFile::parse(text)));
    const QList<Reminder> again = ReminderFile::parse(ReminderFile::format(list));
    if (again != list) {
        fuzz::fail("reminder list read back", describe(again), describe(list));
    }
    return 0;
}
