#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QRectF>

class QPainter;

namespace zac {

struct SkinPalette;

// Drawing helpers shared by all artwork: panels, gradients, shadows, lamps and the glyphs of small buttons.
class ArtKit final
{
public:
    // A picture of the given size in device-independent pixels, drawn at scale (1 or 2): the painter works in
    // the design's pixels and lays down scale x scale pixels for each.
    static QImage canvas(QSize size, qreal scale, const QColor &fill = Qt::transparent);
    // The size of a canvas in the design's pixels, whatever its scale.
    static QSizeF designSize(const QImage &image);
    // A rectangle of a canvas, given in the design's pixels; the copy keeps the canvas's scale.
    static QImage part(const QImage &image, const QRect &rect);
    static QColor mix(const QColor &a, const QColor &b, qreal t);
    static QColor withAlpha(const QColor &colour, int alpha);
    static QLinearGradient vertical(const QRectF &rect, const QColor &top, const QColor &bottom);
    static QRectF crisp(const QRectF &rect); // a rect whose 1 px outline falls on whole pixels

    static void fillVertical(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom);
    static void panel(QPainter &p, const QRectF &rect, qreal radius, const QColor &top, const QColor &bottom,
                      const QColor &border);
    static void sheen(QPainter &p, const QRectF &rect, qreal radius, int alpha);
    static void insetShadow(QPainter &p, const QRectF &rect, qreal radius, const QColor &shade, int depth);
    static void dropShadow(QPainter &p, const QRectF &rect, qreal radius, int strength);

    static void lamp(QPainter &p, const QRectF &rect, const SkinPalette &palette, bool lit);
    static void roundButton(QPainter &p, const QRectF &rect, const QColor &colour, const QColor &rim);
    static void crossGlyph(QPainter &p, const QPointF &centre, qreal half, qreal width, const QColor &colour);
    static void minusGlyph(QPainter &p, const QPointF &centre, qreal half, qreal width, const QColor &colour);
    static void clockEmblem(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour);

    // GIF transparency is all or nothing. matte() settles soft edges onto the colour the picture will
    // usually sit on; harden() keeps the drawn colour and cuts at half coverage (for outlined icons).
    static QImage matte(const QImage &image, const QColor &background);
    static QImage harden(const QImage &image);
};

} // namespace zac
