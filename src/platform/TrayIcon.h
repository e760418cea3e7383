#pragma once

#include <QObject>

class QIcon;
class QMenu;
class QString;

namespace zac {

// The program's icon in the notification area.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    enum class Activation { LeftClick, DoubleClick, RightClick };

    using QObject::QObject;

    // Whether the desktop has a notification area at all.
    virtual bool isAvailable() const = 0;
    virtual void show(const QIcon &icon, const QString &tip) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
    // The menu opened by a right click; not owned.
    virtual void setMenu(QMenu *menu) = 0;

signals:
    void activated(zac::TrayIcon::Activation activation);
};

} // namespace zac
