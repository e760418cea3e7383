#pragma once

#include "skins/PictureBox.h"

class QLabel;
class QLineEdit;

namespace zac {

class AlarmSettings;
class PickComboBox;
class TimePicker;

// The Options window's first page: how often the alarm repeats, its time and its message.
// The frequency and the message take effect as they are edited; the time picked here is the
// alarm's picked time, which OK makes its alarm time.
class AlarmPage final : public PictureBox
{
    Q_OBJECT
public:
    AlarmPage(AlarmSettings &alarm, QWidget *parent);

    // The alarm the page shows and edits from now on (the one chosen in the alarm list).
    void setAlarm(AlarmSettings &alarm);

    // The time picker's text, in the program's time text form.
    QString pickerText() const;
    // Sets the picker as the user would.
    void setPickerTime(const QTime &time);
    // The current time shown on the page.
    void showCurrentTime(const QString &text);

private:
    AlarmSettings *m_alarm;
    QObject *m_binding = nullptr; // holds the connections from the alarm shown
    PickComboBox *m_frequency;
    TimePicker *m_time;
    QLineEdit *m_message;
    QLabel *m_now;
};

} // namespace zac
