#pragma once

#include <QAbstractTableModel>

namespace zac {

class ReminderList;

// The reminder list as a table for the list view: the columns "Time", "Date" and "Message".
// A reminder whose moment has passed (it will never ring) is shown greyed.
class ReminderTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReminderTableModel(ReminderList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The current second (ReminderDates::wallKey); reminders before it are past.
    void setNow(qint64 wallKey);
    bool isPast(int row) const;

private:
    ReminderList &m_list;
    qint64 m_now;
};

} // namespace zac
