#include "app/TrayController.h"

#include "app/TrayMenu.h"
#include "platform/TrayIcon.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace zac {

TrayController::TrayController(TrayIcon &icon, QWidget &mainWindow, TrayMenu &menu, QObject *parent)
    : QObject(parent), m_icon(icon), m_mainWindow(&mainWindow), m_menu(menu)
{
    m_watch.setInterval(trayCheckMs);
    m_watch.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_watch, &QTimer::timeout, this, &TrayController::checkForTray);

    m_icon.setMenu(&m_menu);
    connect(&m_icon, &TrayIcon::activated, this, [this](TrayIcon::Activation activation) {
        // A right click only opens the menu: the window stays as it is, hidden or not.
        if (activation == TrayIcon::Activation::LeftClick || activation == TrayIcon::Activation::DoubleClick)
            restoreMainWindow();
    });
    mainWindow.installEventFilter(this);
}

TrayController::~TrayController()
{
    // The menu may go before the icon does.
    m_icon.setMenu(nullptr);
}

void TrayController::addIcon()
{
    m_wanted = true;
    if (m_icon.isAvailable()) {
        showIcon();
        return;
    }
    m_watch.start();
}

void TrayController::removeIcon()
{
    m_wanted = false;
    m_watch.stop();
    m_icon.hide();
}

void TrayController::checkForTray()
{
    if (!m_wanted || m_icon.isShown()) {
        m_watch.stop();
        return;
    }
    if (m_icon.isAvailable()) {
        m_watch.stop();
        showIcon();
    }
}

void TrayController::showIcon()
{
    // The tray shows the main window's own icon.
    m_icon.show(m_mainWindow ? m_mainWindow->windowIcon() : QIcon(), toolTip());
}

void TrayController::restoreMainWindow()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // Minimized by the system (a "minimize all", the taskbar): the window goes to the tray, off
    // the taskbar, but only where an icon can bring it back.
    if (watched == m_mainWindow && event->type() == QEvent::WindowStateChange &&
        (m_mainWindow->windowState() & Qt::WindowMinimized) && m_icon.isShown()) {
        // Hiding inside the state change would confuse the window manager's own bookkeeping.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_mainWindow && (m_mainWindow->windowState() & Qt::WindowMinimized) && m_icon.isShown())
                    m_mainWindow->hide();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QString TrayController::toolTip() const
{
    QStringList lines{QStringLiteral("Zorvane Alarm Clock")};
    if (!m_nextRing.isEmpty()) {
        lines << tr("Next alarm: %1").arg(m_nextRing);
    }
    if (!m_status.isEmpty()) {
        lines << m_status;
    }
    return lines.join(QLatin1Char('\n'));
}

void TrayController::setNextRing(const QString &time)
{
    if (time == m_nextRing) {
        return;
    }
    m_nextRing = time;
    if (m_icon.isShown()) {
        showIcon();
    }
}

void TrayController::setStatus(const QString &status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    if (m_icon.isShown()) {
        showIcon();
    }
}

} // namespace zac
