#pragma once

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zac {

// The built-in pictures that no skin replaces, found in the images/ folder of the application
// folder it is given. Windows receive it when they are made, so a test can point them at any folder.
class Artwork final
{
public:
    explicit Artwork(QString appFolder);

    // A built-in picture by file name ("tool-open.gif"); a null pixmap when it cannot be read.
    QPixmap image(const QString &name) const;
    // The file such a picture is read from: its twin drawn at twice the size on scaled screens.
    QString imageFile(const QString &name) const;

    // The program's own hand pointer for clickable labels and images.
    QCursor handCursor() const { return m_hand; }

    // The window and tray icon, one for all windows. It keeps no pictures: each size is read from its
    // file when asked for.
    QIcon appIcon() const;

    // The font of the skinned windows: a compact sans serif whose widths the layouts were made for.
    static QFont uiFont();

    // Every picture also comes drawn at twice its size, "main@2x.gif" beside "main.gif". On a screen
    // scaled above 100 % that twin is the file to read (Qt reads it at twice the pixel density, so it
    // covers the same area, sharp); otherwise, or without a twin, the picture itself.
    static QString twinName(const QString &fileName);
    static bool screensScaled();
    static QString fileForScreens(const QString &path);

private:
    QString m_appFolder;
    QString m_images;
    QCursor m_hand;
    mutable QIcon m_appIcon;
};

} // namespace zac
