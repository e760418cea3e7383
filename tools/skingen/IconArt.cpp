/*
 * Paints the built-in tool images, the two dialog icons, the application icon and the hand
 * pointer. Each is drawn in design coordinates on an ArtKit::canvas sized from ArtSizes and the
 * scale in m_scale. The four tool images share toolCanvas and the outlinePen style. They and the
 * dialog icons go through ArtKit::harden before they are returned, while appIcon and handPointer
 * return the canvas as painted. drawAlarmClock is static and draws a 64-unit design into any
 * square of any painter: appIcon uses it at 64 and FaceArt's splashSide at 76 with a tilt.
 */
#include "IconArt.h"

#include "ArtKit.h"
#include "ArtSizes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zac {

namespace {

// Tool images keep their bottom rows free: the strip under the tool row covers the last one.
QImage toolCanvas(qreal scale)
{
    return ArtKit::canvas(ArtSizes::Tool, scale);
}

QPen outlinePen(const QColor &colour, qreal width = 1.2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

IconArt::IconArt(qreal scale) : m_scale(scale)
{
}

QImage IconArt::setAlarmTool() const
{
    QImage image = toolCanvas(m_scale);
    {
        // The painter lives in an inner block so painting has ended before the image goes to
        // ArtKit::harden.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x4a3208);
        // Ringing marks on both sides.
        p.setPen(QPen(QColor(0x5d6b80), 1.6, Qt::SolidLine, Qt::RoundCap));
        // The left arc covers 120 to 240 degrees and the right one -60 to 60, mirror images on
        // either side of the bell.
        p.drawArc(QRectF(1.5, 8, 8, 12), 120 * 16, 120 * 16);
        p.drawArc(QRectF(22.5, 8, 8, 12), -60 * 16, 120 * 16);
        QPainterPath bell;
        // The bell's outline is symmetric about x 16: each control point on the left, such as 10.5
        // or 9, has its twin on the right at 21.5 or 23.
        bell.moveTo(16, 5);
        bell.cubicTo(10.5, 5, 9, 9.5, 9, 14.5);
        bell.lineTo(9, 18.5);
        bell.cubicTo(9, 20.5, 7, 21.5, 5.5, 22.5);
        bell.lineTo(26.5, 22.5);
        bell.cubicTo(25, 21.5, 23, 20.5, 23, 18.5);
        bell.lineTo(23, 14.5);
        bell.cubicTo(23, 9.5, 21.5, 5, 16, 5);
        QLinearGradient gold(QPointF(9, 0), QPointF(23, 0));
        gold.setColorAt(0.0, QColor(0xffe58a));
        gold.setColorAt(0.45, QColor(0xffc933));
        gold.setColorAt(1.0, QColor(0xd4900f));
        p.setPen(outlinePen(ink));
        p.setBrush(QColor(0xc98a12));
        // The clapper is drawn before the bell and rim so they cover its top; only the part below
        // the rim shows.
        p.drawEllipse(QPointF(16, 26), 2.6, 2.6);
        p.setBrush(gold);
        p.drawPath(bell);
        // The rim is drawn after the bell so it covers the bell's flared base.
        p.drawRoundedRect(QRectF(4.5, 21.5, 23, 3.5), 1.6, 1.6);
        p.drawEllipse(QPointF(16, 4), 1.9, 1.9);
        p.setPen(QPen(ArtKit::withAlpha(Qt::white, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
        // A white highlight down the bell's left side.
        p.drawLine(QPointF(12, 10), QPointF(11.5, 17.5));
    }
    return ArtKit::harden(image);
}

QImage IconArt::openTool() const
{
    QImage image = toolCanvas(m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x5e410c);
        QPainterPath back;
        // The folder's back with its tab, drawn first so the sheet and front flap cover it.
        back.moveTo(3, 7.5);
        back.lineTo(11.5, 7.5);
        back.lineTo(14, 10.5);
        back.lineTo(27, 10.5);
        back.lineTo(27, 25.5);
        back.lineTo(3, 25.5);
        back.closeSubpath();
        p.setPen(outlinePen(ink));
        p.setBrush(ArtKit::vertical(QRectF(0, 7, 1, 19), QColor(0xe9b04a), QColor(0xc88a22)));
        p.drawPath(back);
        p.setPen(outlinePen(QColor(0x8593a6), 1.0));
        p.setBrush(QColor(0xfdfdfd));
        // The sheet lies between back and front: the front flap, starting at y 15.5, hides its
        // lower part.
        p.drawRect(QRectF(7.5, 12.5, 16, 10));
        p.setPen(QPen(QColor(0xb8c3d2), 1.0));
        p.drawLine(QPointF(10, 15.5), QPointF(21, 15.5));
        p.drawLine(QPointF(10, 18.5), QPointF(19, 18.5));
        QPainterPath front;
        front.moveTo(3, 25.5);
        front.lineTo(7, 15.5);
        // The front flap's top edge lies four units to the right of its bottom, so it looks tilted
        // open.
        front.lineTo(30.5, 15.5);
        front.lineTo(26.5, 25.5);
        front.closeSubpath();
        p.setPen(outlinePen(ink));
        p.setBrush(ArtKit::vertical(QRectF(0, 15, 1, 11), QColor(0xffe08a), QColor(0xf2b63c)));
        p.drawPath(front);
        p.setPen(QPen(ArtKit::withAlpha(Qt::white, 170), 1.0));
        p.drawLine(QPointF(8, 17), QPointF(28.5, 17));
    }
    return ArtKit::harden(image);
}

QImage IconArt::saveTool() const
{
    QImage image = toolCanvas(m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x14274a);
        QPainterPath body;
        // The body has one clipped corner, from (24, 4) to (28, 8) at the top right.
        body.moveTo(4.5, 4);
        body.lineTo(24, 4);
        body.lineTo(28, 8);
        body.lineTo(28, 27.5);
        body.lineTo(4.5, 27.5);
        body.closeSubpath();
        p.setPen(outlinePen(ink));
        p.setBrush(ArtKit::vertical(QRectF(0, 4, 1, 24), QColor(0x5b8fd6), QColor(0x2c5aa0)));
        p.drawPath(body);
        // Metal shutter with its window.
        p.setPen(outlinePen(QColor(0x56606e), 1.0));
        p.setBrush(ArtKit::vertical(QRectF(0, 4, 1, 8), QColor(0xf1f3f6), QColor(0xaeb6c1)));
        p.drawRect(QRectF(9.5, 4.5, 13, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2c3440));
        // Dark window in the shutter, near its right side.
        p.drawRect(QRectF(17.5, 6, 3, 5));
        // Paper label with ruled lines.
        p.setPen(outlinePen(QColor(0x2a3f63), 1.0));
        p.setBrush(QColor(0xfbfcfe));
        p.drawRoundedRect(QRectF(8, 15.5, 16.5, 11), 1, 1);
        p.setPen(QPen(QColor(0xa7b7cc), 1.0));
        p.drawLine(QPointF(10.5, 19), QPointF(22, 19));
        p.drawLine(QPointF(10.5, 22.5), QPointF(22, 22.5));
    }
    return ArtKit::harden(image);
}

QImage IconArt::helpTool() const
{
    QImage image = toolCanvas(m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(3, 2, 26, 26);
        QRadialGradient fill(QPointF(12, 9), 22);
        fill.setColorAt(0.0, QColor(0x8fd0ff));
        fill.setColorAt(0.5, QColor(0x3d93e0));
        fill.setColorAt(1.0, QColor(0x1c5aa8));
        p.setPen(outlinePen(QColor(0x0f3262)));
        p.setBrush(fill);
        p.drawEllipse(disc);
        // The question mark is a stroked path: a hook over a short stem, and a dot.
        QPainterPath mark;
        const QRectF hook(11.5, 7, 9, 9);
        // The hook is part of a circle of radius 4.5 about (16, 11.5): it starts at 160 degrees
        // and sweeps 205 degrees clockwise to -45, the lower right, at about (19.2, 14.7); a curve
        // then bends down into the stem ending at (16, 18).
        mark.arcMoveTo(hook, 160);
        mark.arcTo(hook, 160, -205);
        mark.quadTo(16, 14.5, 16, 18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The dot sits below the stem's rounded end.
        p.drawEllipse(QPointF(16, 22.6), 2.0, 2.0);
    }
    return ArtKit::harden(image);
}

QImage IconArt::messageIcon() const
{
    QImage image = ArtKit::canvas(ArtSizes::DialogIcon, m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath balloon;
        balloon.addRoundedRect(QRectF(2.5, 3.5, 27, 19), 6, 6);
        QPainterPath tail;
        tail.moveTo(8, 20);
        tail.lineTo(6, 28.5);
        tail.lineTo(15, 21);
        tail.closeSubpath();
        // Uniting the tail with the rounded body gives one outline with no line where they meet.
        balloon = balloon.united(tail);
        p.setPen(outlinePen(QColor(0x6b4208)));
        p.setBrush(ArtKit::vertical(QRectF(0, 3, 1, 26), QColor(0xffe07a), QColor(0xf0a626)));
        p.drawPath(balloon);
        p.setPen(QPen(QColor(0x5a3606), 3.0, Qt::SolidLine, Qt::RoundCap));
        // Exclamation mark: a stroke with round caps over a dot.
        p.drawLine(QPointF(16, 7.5), QPointF(16, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a3606));
        p.drawEllipse(QPointF(16, 18.3), 1.8, 1.8);
    }
    return ArtKit::harden(image);
}

QImage IconArt::reminderIcon() const
{
    QImage image = ArtKit::canvas(ArtSizes::DialogIcon, m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF page(2.5, 4.5, 21, 23);
        p.setPen(outlinePen(QColor(0x3a4658)));
        p.setBrush(ArtKit::vertical(page, QColor(0xffffff), QColor(0xe6ebf2)));
        p.drawRoundedRect(page, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd9534f));
        // The red header is inset 0.6 on each side, half the outline's width of 1.2, so it ends at
        // the outline's inner edge.
        p.drawRect(QRectF(3.1, 5.1, 19.8, 5.5));
        p.setPen(outlinePen(QColor(0x3a4658), 1.6));
        // Binder rings are drawn after the header, across the page's top edge.
        p.drawLine(QPointF(8, 2.5), QPointF(8, 7));
        p.drawLine(QPointF(18, 2.5), QPointF(18, 7));
        p.setPen(QPen(QColor(0xa8b4c4), 1.0));
        for (int row = 0; row < 3; ++row)
            p.drawLine(QPointF(6, 14.5 + 4 * row), QPointF(row == 2 ? 12 : 15, 14.5 + 4 * row));
        // A small clock badge over the corner.
        const QPointF centre(22.5, 21.5);
        p.setPen(outlinePen(QColor(0x145c3d)));
        QRadialGradient face(centre - QPointF(2, 2), 9);
        face.setColorAt(0.0, QColor(0xffffff));
        face.setColorAt(1.0, QColor(0xd9f2e5));
        p.setBrush(face);
        p.drawEllipse(centre, 7.8, 7.8);
        p.setPen(QPen(QColor(0x2e9e6b), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 6.4, 6.4);
        p.setPen(QPen(QColor(0x1d2733), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(0, -4.2));
        p.drawLine(centre, centre + QPointF(3.2, 1.2));
    }
    return ArtKit::harden(image);
}

void IconArt::drawAlarmClock(QPainter &p, const QRectF &square)
{
    // Saving and restoring keeps this method's transform, pens, brushes and hints from reaching
    // the caller. Any transform the caller has already set, such as splashSide's tilt, still
    // applies underneath.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(square.topLeft());
    // Maps the 64-unit design onto the square: a 76-unit square scales by 76 / 64 = 1.1875 in each
    // direction.
    p.scale(square.width() / 64.0, square.height() / 64.0);
    const QColor ink(0x17233a);
    // Legs and hammer behind the body.
    p.setPen(QPen(QColor(0x2b3440), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 53), QPointF(13, 60));
    p.drawLine(QPointF(45, 53), QPointF(51, 60));
    p.setPen(QPen(QColor(0x3b4656), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 12), QPointF(32, 6.5));
    p.setPen(QPen(ink, 1.4));
    p.setBrush(QColor(0xc9d2de));
    p.drawEllipse(QPointF(32, 5.5), 3.2, 2.6);
    // Bells.
    for (const qreal side : {-1.0, 1.0}) {
        p.save();
        // Each bell is moved to 17.5 units either side of centre and turned by ±38 degrees, so the
        // two tilt outward as mirror images.
        p.translate(32 + side * 17.5, 14.5);
        p.rotate(side * 38);
        QLinearGradient gold(QPointF(-9, 0), QPointF(9, 0));
        gold.setColorAt(0.0, QColor(0xffe79a));
        gold.setColorAt(0.5, QColor(0xf6b92c));
        gold.setColorAt(1.0, QColor(0xc98612));
        p.setBrush(gold);
        p.setPen(QPen(QColor(0x6b4708), 1.4));
        QPainterPath dome;
        dome.moveTo(-9.5, 3.5);
        dome.cubicTo(-9.5, -8.5, 9.5, -8.5, 9.5, 3.5);
        dome.closeSubpath();
        p.drawPath(dome);
        p.restore();
    }
    // Body: a blue rim around a white face.
    const QPointF centre(32, 35);
    // Vertical gradient over y 12 to 58, about the rim's extent from 12.5 to 57.5.
    QLinearGradient rim(QPointF(0, 12), QPointF(0, 58));
    rim.setColorAt(0.0, QColor(0x5b8fd6));
    rim.setColorAt(1.0, QColor(0x1b3563));
    p.setPen(QPen(ink, 1.4));
    p.setBrush(rim);
    p.drawEllipse(centre, 22.5, 22.5);
    QRadialGradient face(centre - QPointF(6, 7), 24);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(0xdfe7f1));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x13294d), 1.0));
    p.drawEllipse(centre, 18, 18);
    for (int hour = 0; hour < 12; ++hour) {
        const qreal angle = hour * std::numbers::pi / 6.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const bool quarter = hour % 3 == 0;
        p.setPen(QPen(QColor(0x2b3a55), quarter ? 2.4 : 1.4, Qt::SolidLine, Qt::RoundCap));
        // Quarter ticks are thicker and start at 12.5 instead of 14; all end at 16, inside the
        // face of radius 18.
        p.drawLine(centre + direction * (quarter ? 12.5 : 14.0), centre + direction * 16.0);
    }
    // Ten past ten, the friendliest time on a clock face.
    p.setPen(QPen(QColor(0x1d2733), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The hour hand is about 9.2 units long and the minute hand about 12, so the hour hand is the
    // shorter, thicker one.
    p.drawLine(centre, centre + QPointF(-8.0, -4.6));
    p.setPen(QPen(QColor(0x1d2733), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(10.4, -6.0));
    p.setPen(QPen(QColor(0xd93a32), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The red second hand points up and runs through the centre with a 4-unit tail.
    p.drawLine(centre + QPointF(0, 4), centre + QPointF(0, -13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd93a32));
    p.drawEllipse(centre, 2.0, 2.0);
    // Gloss over the upper face.
    p.setBrush(ArtKit::withAlpha(Qt::white, 70));
    p.drawEllipse(QRectF(19, 19.5, 26, 11));
    p.restore();
}

QImage IconArt::appIcon() const
{
    QImage image = ArtKit::canvas(ArtSizes::AppIcon, m_scale);
    QPainter p(&image);
    // The clock fills design units 0 to 64.
    drawAlarmClock(p, QRectF(0, 0, 64, 64));
    return image;
}

QImage IconArt::handPointer() const
{
    // The tip of the index finger is at the hot spot (10, 2).
    QImage image = ArtKit::canvas(ArtSizes::Hand, m_scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The index finger is centred on x 10 and starts at y 1.5, which puts its tip at the hot spot.
    hand.addRoundedRect(QRectF(7.5, 1.5, 5, 16), 2.5, 2.5);
    hand.addRoundedRect(QRectF(12, 9.5, 4.8, 9), 2.4, 2.4);
    hand.addRoundedRect(QRectF(16.3, 10.5, 4.6, 9), 2.3, 2.3);
    hand.addRoundedRect(QRectF(20.4, 12, 4.2, 8.5), 2.1, 2.1);
    QPainterPath palm;
    palm.moveTo(7.5, 14);
    palm.lineTo(24.6, 15);
    palm.lineTo(24.6, 21);
    palm.cubicTo(24.6, 25, 22.5, 27, 21.5, 28.5);
    palm.lineTo(21.5, 30.5);
    palm.lineTo(10, 30.5);
    palm.lineTo(10, 28.5);
    palm.cubicTo(7.5, 26.5, 5, 23, 2.6, 18.2);
    palm.cubicTo(1.8, 16.6, 3.8, 14.9, 5.4, 16.4);
    palm.lineTo(7.5, 18.5);
    palm.closeSubpath();
    // Uniting the fingers with the palm and simplifying gives one outline with no edges inside
    // where the pieces overlap.
    hand = hand.united(palm).simplified();
    p.setPen(QPen(Qt::black, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.setPen(QPen(QColor(0x7a7a7a), 1.0, Qt::SolidLine, Qt::RoundCap));
    // The crease lines sit near the gaps between the three folded fingers.
    p.drawLine(QPointF(12.3, 12), QPointF(12.3, 17));
    p.drawLine(QPointF(16.5, 13), QPointF(16.5, 18));
    p.drawLine(QPointF(20.6, 14.5), QPointF(20.6, 19));
    return image;
}

} // namespace zac
