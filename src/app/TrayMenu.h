#pragma once

#include <QMenu>

#include "faces/Face.h"

class QAction;

namespace zac {

// The menu of the notification-area icon: the program's main commands, reachable while the
// main window is hidden. Each item carries an object name, so the windows that own a feature
// can find their item and connect it.
class TrayMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit TrayMenu(QWidget *parent = nullptr);

    // The item with this object name ("mAlarm", "mPopExit", ...), or null.
    QAction *item(const char *name) const;
    // "Snooze", hidden until the ringing alarm or reminder takes it over.
    QAction *snoozeItem() const { return m_snooze; }

signals:
    void setAlarmRequested();
    // One of the three view items: show the main window with this face.
    void viewRequested(zac::Face face);
    void exitRequested();

private:
    QAction *addItem(const char *name, const QString &caption);
    void addDash(const char *name);

    QAction *m_snooze = nullptr;
};

} // namespace zac
