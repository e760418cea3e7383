#pragma once

#include <QAbstractTableModel>

namespace zac {

class AlarmList;
class AlarmSettings;

// The alarm list as a table for the Options window: the columns "Time" (with the alarm's own
// switch as its check box), "Frequency" and "Message", one row per alarm in the list's order.
// Rows follow the alarms as they change; ticking a row's box switches that alarm on or off.
class AlarmTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit AlarmTableModel(AlarmList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows every time again (the clock format changed).
    void refresh();

signals:
    // The user switched an alarm on or off in the list.
    void switched(zac::AlarmSettings *alarm);

private:
    void watch(AlarmSettings *alarm);
    void rowChanged(const AlarmSettings *alarm);

    AlarmList &m_list;
};

} // namespace zac
