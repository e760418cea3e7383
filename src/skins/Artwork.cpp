#include "skins/Artwork.h"

namespace zac {

namespace {

// Where the fingertip of the hand picture is.
constexpr int handHotX = 10;
constexpr int handHotY = 2;

} // namespace

Artwork::Artwork(QString appFolder) : m_images(std::move(appFolder) + QStringLiteral("/images/"))
{
    const QPixmap hand = image(QStringLiteral("hand.png"));
    m_hand = hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, handHotX, handHotY);
}

QPixmap Artwork::image(const QString &name) const
{
    return QPixmap(m_images + name);
}

QIcon Artwork::appIcon() const
{
    return QIcon(m_images + QStringLiteral("icon.png"));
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
