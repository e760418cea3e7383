#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace zac {

class TrayIcon;
class TrayMenu;

// Keeps the program in the notification area: adds the icon, brings the main window back on
// a click, hides the window there when the system minimizes it, and removes the icon at the end.
//
// Where the desktop has no tray yet (a panel that starts after the program), the icon is added
// when one appears. Until then the main window minimizes to the taskbar, so it is never lost.
class TrayController final : public QObject
{
    Q_OBJECT
public:
    // How often a missing tray is looked for: seldom enough to cost nothing while the clock waits.
    static constexpr int trayCheckMs = 5000;

    // Neither the icon, the main window nor the menu is owned.
    TrayController(TrayIcon &icon, QWidget &mainWindow, TrayMenu &menu, QObject *parent = nullptr);
    ~TrayController() override;

    // Shows the icon now, or as soon as the desktop offers a tray.
    void addIcon();
    void removeIcon();

    // Whether a missing tray is being looked for.
    bool isWatchingForTray() const { return m_watch.isActive(); }
    int watchInterval() const { return m_watch.interval(); }

    // Shows the main window in the face it had and brings it to the front.
    void restoreMainWindow();

    // A line under the program's name in the icon's tooltip ("Snoozed until 7:40:00 AM"); empty
    // for none.
    void setStatus(const QString &status);
    // The time of the next ring, named in the tooltip; empty for none.
    void setNextRing(const QString &time);
    QString toolTip() const;

public slots:
    // One look for a tray; adds the icon and stops looking once there is one.
    void checkForTray();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIcon();

    TrayIcon &m_icon;
    QPointer<QWidget> m_mainWindow;
    TrayMenu &m_menu;
    QTimer m_watch;
    bool m_wanted = false; // addIcon was called and removeIcon not since
    QString m_status;
    QString m_nextRing;
};

} // namespace zac
