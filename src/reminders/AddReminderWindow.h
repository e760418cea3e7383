#pragma once

#include "skins/PictureBox.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace zac {

class Artwork;
class ReminderList;
class TimePicker;

// The Add Reminder window: a time, a date and a note. It is made once, hidden, and afterwards
// only shown and hidden, so the pickers keep the values of the last Add; each opening empties
// the note.
class AddReminderWindow final : public PictureBox
{
    Q_OBJECT
public:
    AddReminderWindow(const Artwork &artwork, ReminderList &list, QWidget *owner);

    // Empties the note and shows the window over its owner.
    void open();
    void add();
    void cancel();

    void setPickers(const QDate &date, const QTime &time);
    void showCurrentTime(const QString &text);

    // The texts a reminder made now would get.
    QString timeText() const;
    QString dateText() const;

private:
    // Hides the window and gives the focus back to the window it was opened from.
    void putAway();

    ReminderList &m_list;
    TimePicker *m_time;
    QDateEdit *m_date;
    QLineEdit *m_note;
    QLabel *m_now;
};

} // namespace zac
