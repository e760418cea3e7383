// The entry points of the calendar module (see CalendarModule.h).
#include "calendar/CalendarModule.h"

// C linkage keeps the name equal to exportCalendarSymbol for QLibrary to resolve. The calendar
// comes back through the out-pointer.
extern "C" Q_DECL_EXPORT void zac_calendar_export_v1(const QList<zac::Reminder> &reminders, const QDateTime &now,
                                                     QStringList *left, QByteArray *calendar)
{
    *calendar = zac::ReminderCalendar::exportReminders(reminders, now, left);
}

// The commands' stop flag is passed on to the reader, and the whole import result is assigned to
// *result.
extern "C" Q_DECL_EXPORT void zac_calendar_import_v2(const QByteArray &calendar, const QDateTime &now,
                                                     const std::atomic_bool *stop,
                                                     zac::ReminderCalendar::Import *result)
{
    *result = zac::ReminderCalendar::importReminders(calendar, now, stop);
}
