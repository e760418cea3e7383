/*
 * Keeps the icon, tip and menu it is given and counts shows and hides; the test sets availability
 * and clicks through click.
 */
#include "support/FakeTrayIcon.h"

#include <QMenu>

namespace zac {

bool FakeTrayIcon::isAvailable() const
{
    return m_available;
}

void FakeTrayIcon::show(const QIcon &icon, const QString &tip)
{
    m_icon = icon;
    m_tip = tip;
    m_shown = true;
    ++m_shows;
}

void FakeTrayIcon::hide()
{
    m_shown = false;
    ++m_hides;
}

bool FakeTrayIcon::isShown() const
{
    return m_shown;
}

void FakeTrayIcon::setMenu(QMenu *menu)
{
    m_menu = menu;
}

void FakeTrayIcon::setAvailable(bool available)
{
    m_available = available;
}

void FakeTrayIcon::click(Activation activation)
{
    // Counted only on a right click with a menu set; m_menu is a QPointer, so a deleted menu
    // counts as none. activated is emitted in every case.
    if (activation == Activation::RightClick && m_menu)
        ++m_menuOpens;
    emit activated(activation);
}

QIcon FakeTrayIcon::icon() const
{
    return m_icon;
}

QString FakeTrayIcon::tip() const
{
    return m_tip;
}

QMenu *FakeTrayIcon::menu() const
{
    return m_menu;
}

int FakeTrayIcon::showCount() const
{
    return m_shows;
}

int FakeTrayIcon::hideCount() const
{
    return m_hides;
}

int FakeTrayIcon::menuOpenCount() const
{
    return m_menuOpens;
}

} // namespace zac
