/*
 * Shows the reminder list as a three-column table and greys the reminders due before the current
 * second. The list's before and after signals are passed on to the model's matching begin and end
 * calls, so views see rows inserted, removed or reset in step with the list. setNow moves the
 * current second and repaints only the rows whose past state flipped.
 */
#include "reminders/ReminderTableModel.h"
#include "common/ShownTime.h"

#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"

#include <QColor>
#include <algorithm>

namespace zac {

ReminderTableModel::ReminderTableModel(ReminderList &list, QObject *parent)
    : QAbstractTableModel(parent), m_list(list), m_now(ReminderDates::never)
{
    // Each begin call must come before the list changes and its end call after, which the list's
    // signal pairs around every change give.
    connect(&m_list, &ReminderList::aboutToInsert, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&m_list, &ReminderList::inserted, this, [this] { endInsertRows(); });
    connect(&m_list, &ReminderList::aboutToRemove, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&m_list, &ReminderList::removed, this, [this] { endRemoveRows(); });
    connect(&m_list, &ReminderList::aboutToReset, this, [this] { beginResetModel(); });
    connect(&m_list, &ReminderList::reset, this, [this] { endResetModel(); });
}

int ReminderTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.count();
}

int ReminderTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReminderTableModel::data(const QModelIndex &index, int role) const
{
    // A row past the list's end gets an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= m_list.count()) {
        return {};
    }
    const Reminder &reminder = m_list.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip gives the same text as the cell, so a message cut off by the column width can
    // still be read whole.
    case Qt::ToolTipRole:
        switch (index.column()) {
        case 0:
            return ShownTime::fromStored(reminder.remindTime);
        case 1:
            return ReminderDates::shownTextOf(reminder.remindDate);
        default:
            return reminder.remindMessage;
        }
    case Qt::ForegroundRole:
        if (isPast(index.row())) {
            return QColor(Qt::gray);
        }
        return {};
    default:
        return {};
    }
}

QVariant ReminderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case 0:
        return tr("Time");
    case 1:
        return tr("Date");
    case 2:
        return tr("Message");
    default:
        return {};
    }
}

bool ReminderTableModel::isPast(int row) const
{
    // Strictly before: a reminder due in the very second m_now is not yet past.
    return m_list.dueKey(row) < m_now;
}

void ReminderTableModel::setNow(qint64 wallKey)
{
    const qint64 before = m_now;
    m_now = wallKey;
    // m_now is updated first, so an empty list still keeps the current second for later rows.
    if (m_list.count() == 0 || wallKey == before) {
        return;
    }
    // Repaint only the reminders that went from coming to past or back: one that rang leaves the
    // list, so this is one that went by without ringing (a suspend, the clock set forward) or a
    // clock set back. The list is in due order: they stand together.
    const int first = m_list.firstDueFrom(std::min(before, wallKey));
    const int end = m_list.firstDueFrom(std::max(before, wallKey));
    // first equals end when no reminder falls between the two seconds.
    if (first < end) {
        emit dataChanged(index(first, 0), index(end - 1, 2), {Qt::ForegroundRole});
    }
}

} // namespace zac
