#pragma once

#include <QMenu>

#include "faces/Face.h"

class QAction;

namespace zac {

// The menu of the notification-area icon: the program's main commands, reachable while the
// main window is hidden. The items whose feature lives elsewhere are handed out, disabled, for
// the owner of that feature to connect.
class TrayMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit TrayMenu(QWidget *parent = nullptr);

    // "Run at Startup" (checkable), "Skins" and "About...": disabled until connected.
    QAction *runAtStartupItem() const { return m_runAtStartup; }
    QAction *skinsItem() const { return m_skins; }
    QAction *aboutItem() const { return m_about; }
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
    QAction *m_runAtStartup = nullptr;
    QAction *m_skins = nullptr;
    QAction *m_about = nullptr;
};

} // namespace zac
