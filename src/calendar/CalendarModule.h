#pragma once

#include "calendar/ReminderCalendar.h"

#include <QLibrary>
#include <QString>

namespace zac {

// The calendar module: the iCalendar reader and writer and the library they use (libical) live in
// a module of their own (zaccalendar), loaded at the first export or import, so that a clock
// waiting in the tray does not carry them. These are the functions it offers, as in
// ReminderCalendar; they run on the commands' worker thread, one at a time.
using ExportCalendar = void(const QList<Reminder> &reminders, const QDateTime &now, QStringList *left,
                            QByteArray *calendar);
using ImportCalendar = void(const QByteArray &calendar, const QDateTime &now, const std::atomic_bool *stop,
                            ReminderCalendar::Import *result);
inline constexpr char calendarModuleName[] = "libzaccalendar.so";
inline constexpr char exportCalendarSymbol[] = "zac_calendar_export_v1";
inline constexpr char importCalendarSymbol[] = "zac_calendar_import_v2";

// Loads the module once, when first asked, and keeps it loaded.
class CalendarModule
{
public:
    explicit CalendarModule(const QString &path) : m_library(path) {}

    // Null when the module cannot be loaded or lacks the function; error() then says why.
    ExportCalendar *exporter() { return reinterpret_cast<ExportCalendar *>(resolve(exportCalendarSymbol)); }
    ImportCalendar *importer() { return reinterpret_cast<ImportCalendar *>(resolve(importCalendarSymbol)); }
    QString error() const { return m_library.errorString(); }

private:
    QFunctionPointer resolve(const char *symbol)
    {
        // Local binding (QLibrary's default): the module's own symbols never take the place of the
        // program's.
        return m_library.load() ? m_library.resolve(symbol) : nullptr;
    }

    QLibrary m_library;
};

} // namespace zac
