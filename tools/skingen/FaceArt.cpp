/*
 * Paints the built-in face and splash pictures with QPainter, each on an ArtKit::canvas built from
 * an ArtSizes design size and the scale kept in m_scale. All drawing uses design coordinates
 * whatever the scale, so one code path serves both the 1x and the 2x pictures. The dial and the
 * two analog buttons share the frame colours FrameTop and FrameBottom, and the buttons are matted
 * onto a mix of them. analogMinimize and analogClose both go through analogButton, and splashSide
 * borrows IconArt's static alarm clock drawing.
 */
#include "FaceArt.h"

#include "ArtKit.h"
#include "ArtSizes.h"
#include "IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace zac {

namespace {

// The analog client area is 210 x 216: the hands turn about (105, 108), so the dial square is centred there.
constexpr QPointF DialCentre{105.0, 108.0};
// Half the side of the dial square: with the centre at (105, 108) the square spans x 17 to 193 and
// y 20 to 196, inside the 210 x 216 client area.
constexpr qreal DialHalf = 88.0;
// Top and bottom of the frame's vertical gradient; analogButton also mattes the buttons onto a mix
// of the two.
const QColor FrameTop(0xa9c5ec);
const QColor FrameBottom(0x7299d2);

} // namespace

FaceArt::FaceArt(qreal scale) : m_scale(scale)
{
}

QImage FaceArt::dial() const
{
    // Title label at 7, 5; round buttons at 168 and 187, y 1; time readout at 69-144 x 144-164;
    // View label at 168-201 x 176-193, partly on the frame, so the frame stays a light blue.
    QImage image = ArtKit::canvas(ArtSizes::Dial, m_scale);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), ArtSizes::Dial);
    ArtKit::fillVertical(p, all, FrameTop, FrameBottom);
    // A white gloss over the top nine rows that fades from alpha 90 to nothing going down.
    p.fillRect(QRectF(0, 0, all.width(), 9),
               ArtKit::vertical(QRectF(0, 0, 1, 9), ArtKit::withAlpha(Qt::white, 90), ArtKit::withAlpha(Qt::white, 0)));
    p.setPen(QColor(0x1f4a8a));
    // The width and height are reduced by one because a one-pixel pen on a non-antialiased
    // rectangle reaches one pixel further right and down; without this the dark outline would fall
    // off the last column and row.
    p.drawRect(QRectF(0, 0, all.width() - 1, all.height() - 1));
    p.setPen(ArtKit::withAlpha(Qt::white, 110));
    // Light inner edge along the top and left only, just inside the dark outline.
    p.drawLine(QPointF(1, 1), QPointF(all.width() - 2, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, all.height() - 2));

    // Square of side 2 * DialHalf centred on DialCentre, so the hands' pivot is its middle.
    const QRectF square(DialCentre.x() - DialHalf, DialCentre.y() - DialHalf, 2 * DialHalf, 2 * DialHalf);
    // Bevel: a light edge outside, a dark line and a soft shadow inside.
    p.setPen(ArtKit::withAlpha(Qt::white, 150));
    // Drawn before the white fill and one pixel larger at the top left; with the pen reaching
    // right and down, this puts the light line just outside all four sides, where the fill cannot
    // cover it.
    p.drawRect(square.adjusted(-1, -1, 0, 0));
    p.fillRect(square, Qt::white);
    ArtKit::insetShadow(p, square, 0, QColor(0x1f3e70), 5);
    p.setPen(QColor(0x2a5599));
    // The dark line lies on the square's own edge pixels, over the fill and the shadow.
    p.drawRect(square.adjusted(0, 0, -1, -1));

    // Antialiasing is turned on only now, so the frame and bevel lines above stay pixel-sharp.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe2e8f1), 1.0));
    p.drawEllipse(DialCentre, 85.0, 85.0);
    for (int minute = 0; minute < 60; ++minute) {
        // Sixty minutes share 2π; the direction (sin, -cos) puts minute 0 straight up and turns
        // clockwise because y grows downward. Minute 15 gives angle π/2 and direction (1, 0),
        // pointing right.
        const qreal angle = minute * std::numbers::pi / 30.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        // Non-hour minutes get a thin tick from radius 80.5 to 83.5, inside the ring drawn at 85.
        if (minute % 5 != 0) {
            p.setPen(QPen(QColor(0xb3bfd0), 1.0));
            p.drawLine(DialCentre + direction * 80.5, DialCentre + direction * 83.5);
            continue;
        }
        const int hour = minute / 5;
        // Hours 0, 3, 6 and 9 get a filled square; the other eight hours get a thick bar from
        // radius 73 to 83.
        if (hour % 3 == 0) {
            const QPointF at = DialCentre + direction * 78.0;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1d2f52));
            // The centre is rounded so the 6 x 6 square lands on whole pixels: hour 3 gives (183,
            // 108) and a square from 180 to 186.
            p.drawRect(QRectF(std::round(at.x()) - 3, std::round(at.y()) - 3, 6, 6));
        } else {
            p.setPen(QPen(QColor(0x34496e), 2.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(DialCentre + direction * 73.0, DialCentre + direction * 83.0);
        }
    }
    return image;
}

QImage FaceArt::analogButton(bool close) const
{
    QImage image = ArtKit::canvas(ArtSizes::AnalogButton, m_scale);
    {
        // The painter lives in an inner block so painting has ended before the image goes to
        // ArtKit::matte.
        QPainter p(&image);
        const QRectF body(0.5, 0.5, 18, 18);
        const QColor colour = close ? QColor(0xd9534f) : QColor(0x4f86d0);
        ArtKit::roundButton(p, body, colour, ArtKit::mix(colour, Qt::black, 0.5));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ArtKit::withAlpha(Qt::white, 90));
        p.drawEllipse(QRectF(4.5, 2.2, 10, 6));
        if (close)
            ArtKit::crossGlyph(p, body.center(), 3.4, 2.2, Qt::white);
        else
            ArtKit::minusGlyph(p, body.center() + QPointF(0, 1.5), 4.0, 2.4, Qt::white);
    }
    // The matte colour lies five percent of the way from FrameTop to FrameBottom.
    return ArtKit::matte(image, ArtKit::mix(FrameTop, FrameBottom, 0.05));
}

QImage FaceArt::analogMinimize() const
{
    return analogButton(false);
}

QImage FaceArt::analogClose() const
{
    return analogButton(true);
}

QImage FaceArt::splashBanner() const
{
    // A dawn over dark hills: the sun is a clock face coming up. Black at the bottom edge, like the window.
    QImage image = ArtKit::canvas(ArtSizes::SplashBanner, m_scale, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), ArtSizes::SplashBanner);
    // Near black at the top, through deep blue and violet to orange at 0.9; below that the last
    // stop holds.
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0.0, QColor(0x03050c));
    sky.setColorAt(0.35, QColor(0x0b1936));
    sky.setColorAt(0.62, QColor(0x2c2a5c));
    sky.setColorAt(0.8, QColor(0x9a4a52));
    sky.setColorAt(0.9, QColor(0xe0874a));
    p.fillRect(all, sky);

    // A fixed seed gives the same star field on every run and at both scales.
    QRandomGenerator stars(20240611);
    for (int i = 0; i < 70; ++i) {
        // Stars land only in the upper half of the banner.
        const QPointF at(stars.bounded(all.width()), stars.bounded(all.height() * 0.5));
        // Alpha is 60 plus a random 0 to 159, less twice the height, so lower stars dim: a star at
        // y 40 loses 80.
        const int alpha = 60 + stars.bounded(160) - static_cast<int>(at.y() * 2);
        p.setPen(Qt::NoPen);
        p.setBrush(ArtKit::withAlpha(QColor(0xe8eeff), alpha));
        // About one star in ten is drawn larger.
        const qreal size = stars.bounded(10) == 0 ? 1.6 : 0.9;
        p.drawEllipse(at, size, size);
    }

    const QPointF sun(292, 88);
    // The halo fills the whole banner; its gradient fades to alpha 0 at radius 90 from the sun.
    QRadialGradient halo(sun, 90);
    halo.setColorAt(0.0, QColor(255, 214, 140, 200));
    halo.setColorAt(0.35, QColor(255, 160, 80, 90));
    halo.setColorAt(1.0, QColor(255, 120, 60, 0));
    p.fillRect(all, halo);
    // The gradient's centre is shifted up and left of the sun, so the disc looks lit from that
    // side.
    QRadialGradient disc(sun - QPointF(6, 8), 36);
    disc.setColorAt(0.0, QColor(0xfff4d6));
    disc.setColorAt(0.7, QColor(0xffcf73));
    disc.setColorAt(1.0, QColor(0xf59a3c));
    p.setBrush(disc);
    p.setPen(Qt::NoPen);
    p.drawEllipse(sun, 30, 30);
    p.setPen(QPen(QColor(0xb8622a), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int hour = 0; hour < 12; ++hour) {
        const qreal angle = hour * std::numbers::pi / 6.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        // Ticks end at radius 27, inside the disc of radius 30; the four quarter ticks start at
        // 21, the rest at 24.
        p.drawLine(sun + direction * (hour % 3 == 0 ? 21.0 : 24.0), sun + direction * 27.0);
    }
    // Two hands: a short thick one and a longer thin one.
    p.setPen(QPen(QColor(0x7a3a1c), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sun, sun + QPointF(-10, -9));
    p.setPen(QPen(QColor(0x7a3a1c), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sun, sun + QPointF(12, -12));

    // Two ranges of hills, the nearer one black so the banner melts into the window.
    const auto hills = [&](qreal base, qreal height, qreal phase, const QColor &colour) {
        QPainterPath range;
        range.moveTo(0, all.height());
        // Samples every 6 units up to past the right edge, so the ridge has no gap there before
        // the path drops to the bottom corners.
        for (qreal x = 0; x <= all.width() + 6; x += 6) {
            // The two sines sum to between -1 and 1, so the far range stays between y 74 and 86
            // and the near one between 85 and 93.
            const qreal y = base - height * (0.55 * std::sin(x / 53.0 + phase) + 0.45 * std::sin(x / 23.0 + 2 * phase));
            range.lineTo(x, y);
        }
        range.lineTo(all.width(), all.height());
        range.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(range);
    };
    // The far range goes first so the nearer black one covers its base.
    hills(80, 6, 0.7, QColor(0x1a1326));
    hills(89, 4, 2.1, Qt::black);
    return image;
}

QImage FaceArt::splashSide() const
{
    QImage image = ArtKit::canvas(ArtSizes::SplashSide, m_scale, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(56, 46);
    QRadialGradient glow(centre, 52);
    glow.setColorAt(0.0, QColor(40, 80, 150, 150));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    // The glow fills the whole design-size area, fading to transparent at radius 52.
    p.fillRect(QRectF(QPointF(0, 0), ArtKit::designSize(image)), glow);
    // Ringing marks around a slightly tilted clock.
    p.setPen(QPen(QColor(0xf6b92c), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: the left arcs cover about 100 to 170 degrees, and the
    // right ones 10 to 80, on the other side of the clock.
    p.drawArc(QRectF(14, 6, 22, 30), 100 * 16, 70 * 16);
    p.drawArc(QRectF(8, 2, 30, 38), 105 * 16, 60 * 16);
    p.drawArc(QRectF(76, 6, 22, 30), 10 * 16, 70 * 16);
    p.drawArc(QRectF(74, 2, 30, 38), 15 * 16, 60 * 16);
    // Translate, rotate and translate back turns the drawing by -8 degrees about the clock's
    // centre rather than about the origin.
    p.translate(centre);
    p.rotate(-8);
    p.translate(-centre);
    IconArt::drawAlarmClock(p, QRectF(centre.x() - 38, centre.y() - 38, 76, 76));
    return image;
}

QImage FaceArt::strip() const
{
    // A day in a bar: night blue at the ends, dawn and noon between, hour ticks and a marker at 9 in the
    // morning. Silver around it, so it sits well on any skin's tool row.
    QImage image = ArtKit::canvas(ArtSizes::Strip, m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Rounded silver bar 26 units tall starting at y 2.5; the half-unit offsets keep its
        // one-pixel outline on pixel centres.
        const QRectF bar(0.5, 2.5, ArtSizes::Strip.width() - 1.0, 26);
        p.setPen(QPen(QColor(0x6f7b8b), 1.0));
        p.setBrush(ArtKit::vertical(bar, QColor(0xf7f9fb), QColor(0xbfc7d1)));
        p.drawRoundedRect(bar, 7, 7);
        // The coloured track sits 8 units inside the bar on the left and right.
        const QRectF track(8.5, 8.5, ArtSizes::Strip.width() - 17.0, 14);
        QLinearGradient day(track.topLeft(), track.topRight());
        day.setColorAt(0.0, QColor(0x16254a));
        day.setColorAt(0.22, QColor(0x27407a));
        day.setColorAt(0.3, QColor(0xe08a4e));
        day.setColorAt(0.5, QColor(0xa8d4f2));
        day.setColorAt(0.7, QColor(0xf0b15e));
        day.setColorAt(0.8, QColor(0x4a3a78));
        day.setColorAt(1.0, QColor(0x16254a));
        p.setPen(QPen(QColor(0x3b4656), 1.0));
        p.setBrush(day);
        p.drawRoundedRect(track, 4, 4);
        const QRectF gloss(track.left() + 1, track.top() + 1, track.width() - 2, track.height() * 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(ArtKit::vertical(gloss, ArtKit::withAlpha(Qt::white, 110), ArtKit::withAlpha(Qt::white, 20)));
        p.drawRoundedRect(gloss, 3, 3);
        for (int hour = 1; hour < 24; ++hour) {
            // Hour h sits at h/24 of the track; the position is rounded and moved half a unit so
            // each one-pixel tick covers a single pixel column.
            const qreal x = std::round(track.left() + track.width() * hour / 24.0) + 0.5;
            // Hours 6, 12 and 18 get taller and brighter ticks.
            const bool major = hour % 6 == 0;
            p.setPen(QPen(ArtKit::withAlpha(Qt::white, major ? 220 : 120), 1.0));
            p.drawLine(QPointF(x, track.bottom() - (major ? 8 : 4)), QPointF(x, track.bottom() - 1));
        }
        // Nine of twenty-four hours along the track.
        const qreal marker = track.left() + track.width() * 9.0 / 24.0;
        QPainterPath pointer;
        // Downward triangle from y 3.5 to 9.5, its tip just below the track's top edge at 8.5; the
        // line below carries the marker to the track's bottom.
        pointer.moveTo(marker - 4, 3.5);
        pointer.lineTo(marker + 4, 3.5);
        pointer.lineTo(marker, 9.5);
        pointer.closeSubpath();
        p.setPen(QPen(QColor(0x7a3410), 1.0));
        p.setBrush(QColor(0xf08a24));
        p.drawPath(pointer);
        p.setPen(QPen(QColor(0xf08a24), 1.6));
        p.drawLine(QPointF(marker, 9.5), QPointF(marker, track.bottom() - 1));
    }
    return ArtKit::harden(image);
}

} // namespace zac
