#pragma once

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zac {

// The built-in pictures that no skin replaces, found in the application folder's images/.
namespace Artwork {

void setAppFolder(const QString &appFolder);

// A built-in picture by file name ("tool-open.gif"); a null pixmap when it cannot be read.
QPixmap image(const QString &name);

// The program's own hand pointer for clickable labels and images.
QCursor handCursor();

// The window and tray icon.
QIcon appIcon();

// The font of the skinned windows: a compact sans serif whose widths the layouts were made for.
QFont uiFont();

} // namespace Artwork

} // namespace zac
