#pragma once

#include <QIcon>
#include <QPointer>

#include "platform/TrayIcon.h"

class QMenu;

namespace zac {

// A notification area that the test controls: whether there is one, and clicks on the icon.
class FakeTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;

    bool isAvailable() const override;
    void show(const QIcon &icon, const QString &tip) override;
    void hide() override;
    bool isShown() const override;
    void setMenu(QMenu *menu) override;

    void setAvailable(bool available);

    // Acts as the desktop: reports a click on the icon. A right click also counts as opening
    // the menu where one is set, as the real icon opens it itself.
    void click(Activation activation);

    QIcon icon() const;
    QString tip() const;
    QMenu *menu() const;
    int showCount() const;
    int hideCount() const;
    int menuOpenCount() const;

private:
    bool m_available = true;
    bool m_shown = false;
    QIcon m_icon;
    QString m_tip;
    QPointer<QMenu> m_menu;
    int m_shows = 0;
    int m_hides = 0;
    int m_menuOpens = 0;
};

} // namespace zac
