#pragma once

#include <QWidget>

class QLabel;
class QTableView;

namespace zac {

class Artwork;
class ReminderList;
class ReminderTableModel;

// What the Options window's Reminder page shows: the list of reminders, the current time and
// the Add and Remove buttons. It lies over the page, which keeps its own skin picture.
class ReminderPage final : public QWidget
{
    Q_OBJECT
public:
    ReminderPage(const Artwork &artwork, ReminderList &list, ReminderTableModel &model, QWidget *page);

    QTableView *listView() const { return m_view; }
    void showCurrentTime(const QString &text);

    // Deletes the current reminder, highlights the one that is current afterwards and gives the
    // list the focus. With no current reminder nothing is deleted.
    void removeCurrent();

signals:
    void addRequested();

private:
    ReminderList &m_list;
    QTableView *m_view;
    QLabel *m_now;
};

} // namespace zac
