#pragma once

#include <QPointer>
#include <QWidget>

class QTableView;

namespace zac {

class AlarmList;
class AlarmSettings;
class AlarmTableModel;
class Artwork;

// The alarm list of the Options window's Alarm page: one row per alarm (its time with its own
// switch, its frequency, its message) and the New and Remove buttons. The row chosen is the alarm
// that the Alarm and Action pages edit; it lies on the page between the message and the clock.
class AlarmChooser final : public QWidget
{
    Q_OBJECT
public:
    AlarmChooser(const Artwork &artwork, AlarmList &list, QWidget *page);

    QTableView *listView() const { return m_view; }
    AlarmTableModel &model() const { return *m_model; }
    // The alarm the pages edit: the first one until the user chooses another.
    AlarmSettings &chosen() const;
    void choose(AlarmSettings &alarm);

    // New: an alarm joins the end of the list and is chosen.
    void addAlarm();
    // Remove: the chosen alarm leaves the list; the one that takes its row is chosen. The last
    // alarm gives way to a new one, as the list keeps one.
    void removeChosen();

signals:
    // Another alarm is chosen: the pages show and edit it.
    void chosenChanged(zac::AlarmSettings *alarm);
    // The user made, removed or switched an alarm (its id): it is to be kept or forgotten.
    void added(quint32 id);
    void removed(quint32 id);
    void switched(zac::AlarmSettings *alarm);

private:
    void showChosen();

    AlarmList &m_list;
    AlarmTableModel *m_model;
    QTableView *m_view;
    QPointer<AlarmSettings> m_chosen;
};

} // namespace zac
