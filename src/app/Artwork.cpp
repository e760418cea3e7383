/*
 * Builds the program's pictures and icon from an images folder under the folder given to
 * setAppFolder(), and supplies the hand cursor and the interface font.
 */
#include "app/Artwork.h"

namespace zac::Artwork {

namespace {

QString &folder()
{
    static QString path;
    return path;
}

// Where the fingertip of the hand picture is.
constexpr int handHotX = 10;
// The hot spot in pixels from the picture's top-left corner, so clicks land at the fingertip.
constexpr int handHotY = 2;

} // namespace

void setAppFolder(const QString &appFolder)
{
    folder() = appFolder;
}

QPixmap image(const QString &name)
{
    return QPixmap(folder() + QStringLiteral("/images/") + name);
}

QCursor handCursor()
{
    // Loaded only at the first call, so the folder must be set before then; if the picture does
    // not load, the system's pointing hand is used.
    static const QPixmap hand = image(QStringLiteral("hand.png"));
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, handHotX, handHotY);
}

QIcon appIcon()
{
    return QIcon(folder() + QStringLiteral("/images/icon.png"));
}

QFont uiFont()
{
    QFont font;
    // The first family on the list that is installed is used.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSizeF(8.25);
    return font;
}

} // namespace zac::Artwork
