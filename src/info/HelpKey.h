#pragma once

#include <QObject>

namespace zac {

// F1 in any window of the program: the key pressed in whichever widget has the focus, whether
// the main window is shown or hidden in the tray. A shortcut belongs to one window and works only
// while that window is visible; this watches the key for the whole application instead, so the
// windows opened from the tray (Options, About, the reminders) have it too, the ones made later
// included.
class HelpKey final : public QObject
{
    Q_OBJECT
public:
    // Installs itself on the application; it stops watching when deleted.
    explicit HelpKey(QObject *parent = nullptr);

signals:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zac
