// iCalendar files imported as reminders. Any bytes are read without a crash; the reminders a
// file gave, exported and imported again, are the same reminders.
#include "FuzzCheck.h"
#include "calendar/ReminderCalendar.h"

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
    static const QDateTime now(QDate(2026, 12, 14), QTime(7, 0));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReminderCalendar::Import first = ReminderCalendar::importReminders(bytes, now);
    if (first.reminders.isEmpty()) {
        return 0;
    }
    QStringList left;
    const QByteArray exported = ReminderCalendar::exportReminders(first.reminders, now, &left);
    if (!left.isEmpty()) {
        fuzz::fail("imported reminders export whole", left.join(QLatin1Char('\n')), describe(first.reminders));
    }
    const ReminderCalendar::Import again = ReminderCalendar::importReminders(exported, now);
    if (again.reminders != first.reminders) {
        fuzz::fail("reminders exported and imported again", describe(again.reminders), describe(first.reminders));
    }
    return 0;
}
