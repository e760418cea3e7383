#pragma once

#include "remote/ReminderRow.h"

#include <QDBusArgument>
#include <QMetaType>

// A reminder on the session bus: the structure (ssssb) of GetReminderPage, the fields of
// ReminderRow in their order.
inline QDBusArgument &operator<<(QDBusArgument &argument, const zac::ReminderRow &row)
{
    argument.beginStructure();
    argument << row.due << row.time << row.date << row.note << row.past;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, zac::ReminderRow &row)
{
    argument.beginStructure();
    argument >> row.due >> row.time >> row.date >> row.note >> row.past;
    argument.endStructure();
    return argument;
}

Q_DECLARE_METATYPE(zac::ReminderRow)
