#pragma once

#include <QTimeEdit>

namespace zac {

// The time of day with 12 hours ("7:30:00 AM", AM and PM whatever the user's language) or with 24
// ("19:30:00"), as the other windows show times: the one time field of every window (the alarm time,
// a reminder's time). It sits with the shared controls because both the Options window and the
// reminders use it, and the reminders may not include the Options window's folder.
// Typing A or P sets the half of the day, as in any time field; the arrow keys and digits work
// as usual.
class TimePicker final : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TimePicker(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace zac
