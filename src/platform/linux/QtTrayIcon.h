#pragma once

#include <optional>

#include <QPointer>
#include <QRect>
#include <QSystemTrayIcon>

#include "platform/TrayIcon.h"

namespace zac {

// The notification-area icon through QSystemTrayIcon (an XEmbed tray icon on X11, a
// StatusNotifierItem where the desktop offers one).
class QtTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent = nullptr);

    bool isAvailable() const override;
    void show(const QIcon &icon, const QString &tip) override;
    void hide() override;
    bool isShown() const override;
    // A right click opens the menu; activated(RightClick) is still reported.
    void setMenu(QMenu *menu) override;

    // The click a toolkit activation stands for; none for clicks the program does not use.
    static std::optional<Activation> activationFor(QSystemTrayIcon::ActivationReason reason);

    // Where the icon sits on the screen, empty where the desktop does not say.
    QRect geometry() const;

private:
    QSystemTrayIcon m_icon;
    QPointer<QMenu> m_menu;
};

} // namespace zac
