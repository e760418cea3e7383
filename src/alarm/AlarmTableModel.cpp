/*
 * Presents the alarm list as a three-column table and reads every cell from the list when asked,
 * so the model keeps no copy of the alarms. Each alarm's change signals are hooked to rowChanged,
 * which finds that alarm's current row and repaints the whole row. A change to the list itself
 * resets the model. setData only switches an alarm on or off, and it emits switched when the state
 * really changes.
 */
#include "alarm/AlarmTableModel.h"

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmList.h"
#include "common/ShownTime.h"

namespace zac {

namespace {

enum Column { TimeColumn, FrequencyColumn, MessageColumn, ColumnCount };

} // namespace

AlarmTableModel::AlarmTableModel(AlarmList &list, QObject *parent) : QAbstractTableModel(parent), m_list(list)
{
    // Alarms already in the list are hooked here; alarms added later are hooked through
    // alarmAdded.
    for (int i = 0; i < m_list.count(); ++i) {
        watch(&m_list.at(i));
    }
    connect(&m_list, &AlarmList::alarmAdded, this, &AlarmTableModel::watch);
    // Additions and removals are rare and the list is short: the view reads it again.
    connect(&m_list, &AlarmList::changed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

void AlarmTableModel::watch(AlarmSettings *alarm)
{
    // The lambda captures the alarm, not its row, because rows shift when alarms are added or
    // removed; rowChanged looks the row up only when a signal fires.
    const auto changed = [this, alarm] { rowChanged(alarm); };
    connect(alarm, &AlarmSettings::alarmTimeChanged, this, changed);
    connect(alarm, &AlarmSettings::frequencyChanged, this, changed);
    connect(alarm, &AlarmSettings::alarmMessageChanged, this, changed);
    connect(alarm, &AlarmSettings::activeChanged, this, changed);
}

void AlarmTableModel::rowChanged(const AlarmSettings *alarm)
{
    const int row = m_list.indexOf(alarm);
    // An alarm that is no longer in the list gives -1 and is ignored.
    if (row >= 0) {
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

void AlarmTableModel::refresh()
{
    if (m_list.count() > 0) {
        // Only the time column is repainted, because the clock format changes only how times show;
        // an empty list has no range, hence the check above.
        emit dataChanged(index(0, TimeColumn), index(m_list.count() - 1, TimeColumn));
    }
}

int AlarmTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : m_list.count();
}

int AlarmTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AlarmTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.count()) {
        return {};
    }
    const AlarmSettings &alarm = m_list.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case TimeColumn:
            // An alarm without a time shows "not set"; a set time is converted from its stored
            // text into the shown form.
            return alarm.alarmTime().isSet() ? ShownTime::fromStored(alarm.alarmTime().text()) : tr("not set");
        case FrequencyColumn:
            return shownFrequency(alarm.frequency());
        default:
            // The message column falls here.
            return alarm.alarmMessage();
        }
    case Qt::AccessibleTextRole: {
        // An empty cell (an alarm without a message) is named by its column for a screen reader.
        const QString shown = data(index, Qt::DisplayRole).toString();
        // The cell's shown text comes from the DisplayRole branch above, so the two roles stay
        // alike.
        return shown.isEmpty() ? headerData(index.column(), Qt::Horizontal) : shown;
    }
    case Qt::CheckStateRole:
        if (index.column() == TimeColumn) {
            // The alarm's own switch appears as a check box in the time column only; the other
            // columns give no check state.
            return alarm.active() ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    default:
        return {};
    }
}

bool AlarmTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_list.count() || index.column() != TimeColumn ||
        role != Qt::CheckStateRole) {
        // Only the time column's check box can be edited; any other edit is refused.
        return false;
    }
    AlarmSettings &alarm = m_list.at(index.row());
    const bool on = value.value<Qt::CheckState>() == Qt::Checked;
    // Ticking a box to the state it already has returns true without emitting switched.
    if (on != alarm.active()) {
        alarm.setActive(on);
        emit switched(&alarm);
    }
    return true;
}

Qt::ItemFlags AlarmTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == TimeColumn) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant AlarmTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case FrequencyColumn:
        return tr("Frequency");
    case MessageColumn:
        return tr("Message");
    default:
        return {};
    }
}

} // namespace zac
