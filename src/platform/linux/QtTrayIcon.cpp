#include "platform/linux/QtTrayIcon.h"

#include <QCursor>
#include <QMenu>

namespace zac {

QtTrayIcon::QtTrayIcon(QObject *parent) : TrayIcon(parent), m_icon(this)
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The icon embedded in an X11 tray opens its menu itself before reporting the click; a
        // StatusNotifierItem host that asks for the menu by calling ContextMenu does not.
        if (reason == QSystemTrayIcon::Context && m_menu && !m_menu->isVisible())
            m_menu->popup(QCursor::pos());
        if (const auto activation = activationFor(reason))
            emit activated(*activation);
    });
}

bool QtTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::show(const QIcon &icon, const QString &tip)
{
    m_icon.setIcon(icon);
    m_icon.setToolTip(tip);
    m_icon.show();
}

void QtTrayIcon::hide()
{
    m_icon.hide();
}

bool QtTrayIcon::isShown() const
{
    // A tray that went away (its panel was closed) takes the icon with it.
    return m_icon.isVisible() && isAvailable();
}

void QtTrayIcon::setMenu(QMenu *menu)
{
    m_menu = menu;
    m_icon.setContextMenu(menu);
}

std::optional<TrayIcon::Activation> QtTrayIcon::activationFor(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return Activation::LeftClick;
    case QSystemTrayIcon::DoubleClick:
        return Activation::DoubleClick;
    case QSystemTrayIcon::Context:
        return Activation::RightClick;
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
    return std::nullopt;
}

QRect QtTrayIcon::geometry() const
{
    return m_icon.geometry();
}

} // namespace zac
