#include "skins/Artwork.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace zac {

namespace {

// Where the fingertip of the hand picture is.
constexpr int handHotX = 10;
constexpr int handHotY = 2;

} // namespace

Artwork::Artwork(QString appFolder)
    : m_appFolder(std::move(appFolder)), m_images(m_appFolder + QStringLiteral("/images/"))
{
    // The hot spot is given in the design picture's pixels; on a scaled screen the pointer is its
    // twin drawn at twice the size, read at twice the density, so the same spot stays right.
    const QPixmap hand(fileForScreens(m_images + QStringLiteral("hand.png")));
    m_hand = hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, handHotX, handHotY);
}

QPixmap Artwork::image(const QString &name) const
{
    return QPixmap(imageFile(name));
}

QString Artwork::imageFile(const QString &name) const
{
    return fileForScreens(m_images + name);
}

QIcon Artwork::appIcon() const
{
    if (!m_appIcon.isNull()) {
        return m_appIcon;
    }
    // icon.png (and its twin, which QIcon finds by itself), and the theme's sizes where the build tree has
    // them, so a tray or task bar that asks for 16, 22 or 48 pixels gets a picture drawn at that size.
    QIcon icon(m_images + QStringLiteral("icon.png"));
    for (const int size : {16, 22, 24, 32, 48, 128, 256}) {
        const QString file =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps/zorvane-alarm-clock.png").arg(m_appFolder).arg(size);
        if (QFileInfo::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    m_appIcon = icon;
    return icon;
}

QString Artwork::twinName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= fileName.lastIndexOf(QLatin1Char('/'))) {
        return fileName + QStringLiteral("@2x");
    }
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

bool Artwork::screensScaled()
{
    // The highest ratio of all screens: a window may move to any of them.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

QString Artwork::fileForScreens(const QString &path)
{
    if (!screensScaled()) {
        return path;
    }
    const QString twin = twinName(path);
    return QFileInfo::exists(twin) ? twin : path;
}

QFont Artwork::uiFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSizeF(8.25);
    return font;
}

} // namespace zac
