#include "skins/Artwork.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QPainter>

namespace zac {

namespace {

// Where the fingertip of the hand picture is.
constexpr int handHotX = 10;
constexpr int handHotY = 2;

// An icon drawn at several sizes, each read from its file when a size is asked for and not kept:
// the window manager and the tray take their copies once, and a clock waiting in the tray should
// not carry every size decoded.
class FileIconEngine final : public QIconEngine
{
public:
    // The picture files by their size in pixels (square).
    explicit FileIconEngine(QMap<int, QString> files) : m_files(std::move(files)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize wanted = size * scale;
        QImage image(fileFor(std::max(wanted.width(), wanted.height())));
        if (image.isNull()) {
            return {};
        }
        if (image.width() > wanted.width() || image.height() > wanted.height()) {
            image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal && qGuiApp) {
            pixmap = QIcon(pixmap).pixmap(pixmap.size(), mode);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(m_files.isEmpty() ? 0 : m_files.lastKey(), std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_files.keys()) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    bool isNull() override { return m_files.isEmpty(); }
    QIconEngine *clone() const override { return new FileIconEngine(m_files); }
    QString key() const override { return QStringLiteral("zac-file-icon"); }

private:
    // The smallest picture at least side pixels large, else the largest.
    QString fileFor(int side) const
    {
        const auto it = m_files.lowerBound(side);
        return it != m_files.end() ? it.value() : (m_files.isEmpty() ? QString() : m_files.last());
    }

    QMap<int, QString> m_files;
};

} // namespace

Artwork::Artwork(QString appFolder)
    : m_appFolder(std::move(appFolder)), m_images(m_appFolder + QStringLiteral("/images/"))
{
    // The hot spot is given in the design picture's pixels; on a scaled screen the pointer is its
    // twin drawn at twice the size, read at twice the density. The X server takes the hot spot in
    // the pixels of the picture it is given, the twin's, and the toolkit passes it on unscaled:
    // there the spot is scaled with the picture, or clicks land beside the fingertip.
    const QPixmap hand(fileForScreens(m_images + QStringLiteral("hand.png")));
    const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? hand.devicePixelRatio() : 1.0;
    m_hand = hand.isNull() ? QCursor(Qt::PointingHandCursor)
                           : QCursor(hand, qRound(handHotX * scale), qRound(handHotY * scale));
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
    // icon.png and its twin, and the theme's sizes where the build tree has them, so a tray or task
    // bar that asks for 16, 22 or 48 pixels gets a picture drawn at that size.
    QMap<int, QString> files;
    for (const QString &file :
         {m_images + QStringLiteral("icon.png"), twinName(m_images + QStringLiteral("icon.png"))}) {
        const QSize size = QImageReader(file).size();
        if (size.isValid()) {
            files.insert(std::max(size.width(), size.height()), file);
        }
    }
    for (const int size : {16, 22, 24, 32, 48, 128, 256}) {
        const QString file =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps/zorvane-alarm-clock.png").arg(m_appFolder).arg(size);
        if (QFileInfo::exists(file)) {
            files.insert(size, file);
        }
    }
    m_appIcon = QIcon(new FileIconEngine(std::move(files)));
    return m_appIcon;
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
