/*
 * Static helpers for the generated artwork. canvas() makes an image whose device pixel ratio is
 * the scale, so painting code works in the design's pixels at either scale; designSize() and
 * part() convert back from real pixels. mix(), withAlpha(), vertical() and crisp() build the
 * colours, gradients and rectangles that the shape routines use. Every shape routine brackets its
 * work with save() and restore(), so the caller's pen, brush, clip and render hints come back
 * unchanged. matte() and harden() turn partial alpha into fully shown or fully transparent pixels.
 */
#include "ArtKit.h"

#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zac {

QImage ArtKit::canvas(QSize size, qreal scale, const QColor &fill)
{
    // Real pixels are the design size times the scale: 345 x 235 at scale 2 gives 690 x 470.
    // Setting the pixel ratio keeps painter coordinates at 345 x 235.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QSizeF ArtKit::designSize(const QImage &image)
{
    // The pixel size divided by the pixel ratio: 690 x 470 at ratio 2 gives 345 x 235.
    return image.deviceIndependentSize();
}

QImage ArtKit::part(const QImage &image, const QRect &rect)
{
    const qreal scale = image.devicePixelRatio();
    // The design rectangle is turned into real pixels: (10, 5, 20 x 10) at scale 2 copies pixels
    // (20, 10, 40 x 20).
    QImage copy = image.copy(QRectF(rect.topLeft() * scale, rect.size() * scale).toRect());
    copy.setDevicePixelRatio(scale);
    return copy;
}

QColor ArtKit::mix(const QColor &a, const QColor &b, qreal t)
{
    // Each channel, alpha included, moves linearly from a toward b: t = 0 gives a, t = 1 gives b,
    // and red 0.2 and 0.6 at t = 0.5 give 0.4.
    const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(
        static_cast<float>(lerp(a.redF(), b.redF())), static_cast<float>(lerp(a.greenF(), b.greenF())),
        static_cast<float>(lerp(a.blueF(), b.blueF())), static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

QColor ArtKit::withAlpha(const QColor &colour, int alpha)
{
    QColor result = colour;
    // Out-of-range alpha is clamped rather than passed on: 300 becomes 255 and -5 becomes 0.
    result.setAlpha(std::clamp(alpha, 0, 255));
    return result;
}

QLinearGradient ArtKit::vertical(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    // From top-left to bottom-left, so the colour changes only downward.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

QRectF ArtKit::crisp(const QRectF &rect)
{
    // A 1 px pen is centred on the path. Moving each edge half a pixel inward makes the outline of
    // (0, 0, 10 x 10) cover pixel columns and rows 0 and 9 fully, instead of half of two pixels
    // each.
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

void ArtKit::fillVertical(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    p.fillRect(rect, vertical(rect, top, bottom));
}

void ArtKit::panel(QPainter &p, const QRectF &rect, qreal radius, const QColor &top, const QColor &bottom,
                   const QColor &border)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // An invalid colour, such as a default QColor, means the panel is drawn with no outline.
    p.setPen(border.isValid() ? QPen(border, 1.0) : QPen(Qt::NoPen));
    p.setBrush(vertical(rect, top, bottom));
    p.drawRoundedRect(crisp(rect), radius, radius);
    p.restore();
}

void ArtKit::sheen(QPainter &p, const QRectF &rect, qreal radius, int alpha)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The clip is inset 1 px, with the radius reduced to match and floored at 0, so the sheen
    // stays inside a 1 px border.
    clip.addRoundedRect(rect.adjusted(1, 1, -1, -1), std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    p.setClipPath(clip);
    const QRectF upper(rect.left(), rect.top(), rect.width(), rect.height() * 0.5);
    // Only the upper half is filled, fading from alpha to a quarter of it: alpha 80 fades to 20.
    p.fillRect(upper, vertical(upper, withAlpha(Qt::white, alpha), withAlpha(Qt::white, alpha / 4)));
    p.restore();
}

void ArtKit::insetShadow(QPainter &p, const QRectF &rect, qreal radius, const QColor &shade, int depth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    p.setClipPath(clip);
    // A top band depth pixels tall fades from alpha 70 to 0, all inside the rounded clip.
    const QRectF top(rect.left(), rect.top(), rect.width(), depth);
    p.fillRect(top, vertical(top, withAlpha(shade, 70), withAlpha(shade, 0)));
    // The left band is depth wide, but its fade ends at 0.6 of depth: with depth 10 it fades over
    // 6 px, and the last 4 px take the end colour, alpha 0.
    QLinearGradient left(rect.topLeft(), rect.topLeft() + QPointF(depth * 0.6, 0));
    left.setColorAt(0, withAlpha(shade, 40));
    left.setColorAt(1, withAlpha(shade, 0));
    p.fillRect(QRectF(rect.left(), rect.top(), depth, rect.height()), left);
    p.restore();
}

void ArtKit::dropShadow(QPainter &p, const QRectF &rect, qreal radius, int strength)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = strength; i >= 1; --i) {
        // Rings are drawn from the widest (i = strength) to the narrowest, each more opaque than
        // the last. With strength 4 the alphas are 14, 20, 26 and 32, so overlaps darken toward
        // the shape.
        p.setBrush(QColor(0, 0, 0, 14 + 6 * (strength - i)));
        // Each ring is moved 1.5 down and grows more below (0.9 per step) than above (0.4), so the
        // shadow falls downward.
        const QRectF r = rect.translated(0, 1.5).adjusted(-i * 0.7, -i * 0.4, i * 0.7, i * 0.9);
        p.drawRoundedRect(r, radius + i, radius + i);
    }
    p.restore();
}

void ArtKit::lamp(QPainter &p, const QRectF &rect, const SkinPalette &palette, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF centre = body.center();
    const qreal radius = body.width() / 2.0;
    if (lit) {
        // The gradient centre is moved up and to the left, so the lamp looks lit from the
        // top-left.
        QRadialGradient glow(centre - QPointF(radius * 0.25, radius * 0.3), radius * 1.1);
        glow.setColorAt(0.0, palette.lampCore);
        glow.setColorAt(0.45, mix(palette.lampCore, palette.lampGlow, 0.6));
        glow.setColorAt(1.0, palette.lampGlow);
        p.setBrush(glow);
        p.setPen(QPen(palette.lampRim, 1.0));
    } else {
        QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
        glass.setColorAt(0.0, palette.lampOffTop);
        glass.setColorAt(1.0, palette.lampOffBottom);
        p.setBrush(glass);
        // When unlit, the rim is the lower glass colour moved 35 % toward black.
        p.setPen(QPen(mix(palette.lampOffBottom, Qt::black, 0.35), 1.0));
    }
    p.drawEllipse(body);
    // A small specular spot sells the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, lit ? 200 : 150));
    // The spot sits in the upper-left of the lamp, 0.7 of the radius wide and 0.5 tall.
    p.drawEllipse(QRectF(centre.x() - radius * 0.55, centre.y() - radius * 0.65, radius * 0.7, radius * 0.5));
    p.restore();
}

void ArtKit::roundButton(QPainter &p, const QRectF &rect, const QColor &colour, const QColor &rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // The highlight centre is moved up and to the left. The fill runs from the colour mixed 45 %
    // toward white, through the colour itself, to the colour 25 % toward black at the edge.
    QRadialGradient fill(body.center() - QPointF(body.width() * 0.15, body.height() * 0.25), body.width() * 0.75);
    fill.setColorAt(0.0, mix(colour, Qt::white, 0.45));
    fill.setColorAt(0.6, colour);
    fill.setColorAt(1.0, mix(colour, Qt::black, 0.25));
    p.setBrush(fill);
    p.setPen(QPen(rim, 1.0));
    p.drawEllipse(body);
    p.restore();
}

void ArtKit::crossGlyph(QPainter &p, const QPointF &centre, qreal half, qreal width, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // half is how far each diagonal reaches along both axes from the centre.
    p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    p.restore();
}

void ArtKit::minusGlyph(QPainter &p, const QPointF &centre, qreal half, qreal width, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-half, 0), centre + QPointF(half, 0));
    p.restore();
}

void ArtKit::clockEmblem(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The first hand points straight up at 0.62 of the radius; the second points to the lower
    // right.
    p.drawLine(centre, centre + QPointF(0, -radius * 0.62));
    p.drawLine(centre, centre + QPointF(radius * 0.48, radius * 0.2));
    p.restore();
}

QImage ArtKit::matte(const QImage &image, const QColor &background)
{
    // Unpremultiplied ARGB32, so each pixel's red, green and blue are its real colour and can be
    // blended directly.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const int br = background.red(), bg = background.green(), bb = background.blue();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Pixels below alpha 72 are dropped. Pixels from 72 to 254 are blended onto the
            // background and made opaque, and fully opaque pixels are left as they are.
            if (a < 72) {
                line[x] = qRgba(0, 0, 0, 0);
            } else if (a < 255) {
                // +127 rounds to the nearest value: colour 255 at alpha 128 over background 0
                // gives (32640 + 127) / 255 = 128.
                const auto blend = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
                line[x] = qRgb(blend(qRed(line[x]), br), blend(qGreen(line[x]), bg), blend(qBlue(line[x]), bb));
            }
        }
    }
    return result;
}

QImage ArtKit::harden(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : qRgba(0, 0, 0, 0);
    }
    return result;
}

} // namespace zac
