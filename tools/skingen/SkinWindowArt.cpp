/*
 * Paints the skin's window background pictures: the main view, the stopwatch, the dialogs, the
 * notices and the skin chooser. The private helpers are layers that each public builder stacks in
 * order: chassis gradient first, then the title or header band, content panels and recessed wells,
 * and outline last so the border lies on top. dialog and notice take a size, and the About,
 * Options, Add Reminder, Message and Reminder pictures are thin calls into them with ArtSizes
 * values. Every picture comes from an ArtKit::canvas at m_scale, with coordinates given in design
 * units.
 */
#include "SkinWindowArt.h"

#include "ArtKit.h"
#include "ArtSizes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace zac {

SkinWindowArt::SkinWindowArt(const SkinPalette &palette, qreal scale) : m_palette(palette), m_scale(scale)
{
}

void SkinWindowArt::chassis(QPainter &p, const QSizeF &size) const
{
    ArtKit::fillVertical(p, QRectF(QPointF(0, 0), size), m_palette.frameTop, m_palette.frameBottom);
}

void SkinWindowArt::outline(QPainter &p, const QSizeF &size) const
{
    p.save();
    // With antialiasing off and the rectangle drawn one smaller than the size, the 1-px pen lands
    // exactly on the outermost ring of pixels; a width of 340 gives a rectangle from 0 to 339.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(m_palette.outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, size.width() - 1, size.height() - 1));
    p.restore();
}

void SkinWindowArt::titleBand(QPainter &p, const QRectF &rect, Emblem emblem) const
{
    ArtKit::fillVertical(p, rect, m_palette.titleTop, m_palette.titleBottom);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF upper(rect.left(), rect.top(), rect.width(), rect.height() * 0.45);
    // The top 45% of the band gets a white wash that fades from alpha 46 to 8.
    p.fillRect(upper, ArtKit::vertical(upper, ArtKit::withAlpha(Qt::white, 46), ArtKit::withAlpha(Qt::white, 8)));
    switch (m_palette.look) {
    case SkinPalette::Look::Light: {
        // A soft diagonal light across the band.
        QLinearGradient light(rect.topLeft(), rect.topRight());
        light.setColorAt(0.0, ArtKit::withAlpha(Qt::white, 0));
        light.setColorAt(0.55, ArtKit::withAlpha(Qt::white, 0));
        light.setColorAt(0.7, ArtKit::withAlpha(Qt::white, 26));
        light.setColorAt(0.85, ArtKit::withAlpha(Qt::white, 0));
        p.fillRect(rect, light);
        break;
    }
    case SkinPalette::Look::Dark: {
        // A cool glowing seam under the band.
        QLinearGradient seam(rect.bottomLeft(), rect.bottomRight());
        seam.setColorAt(0.0, ArtKit::withAlpha(m_palette.accent, 40));
        seam.setColorAt(0.3, ArtKit::withAlpha(m_palette.accent, 230));
        seam.setColorAt(1.0, ArtKit::withAlpha(m_palette.accent, 60));
        // QRectF's bottom is top plus height, so this row is the band's last one; for a band from
        // 0 to 21 it covers y 20.
        p.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), seam);
        break;
    }
    case SkinPalette::Look::Warm: {
        // Two lazy waves, like warm air.
        for (int i = 0; i < 2; ++i) {
            QPainterPath wave;
            // The waves centre at 55% and 75% of the band's height.
            const qreal base = rect.top() + rect.height() * (0.55 + 0.2 * i);
            wave.moveTo(rect.left(), base);
            // Points every 4 units, run past the right edge so the path reaches the end; the
            // amplitude is 3 and the period is 2π·29, about 182 units, and the second wave is
            // shifted by 37.
            for (qreal x = rect.left(); x <= rect.right() + 4; x += 4)
                wave.lineTo(x, base + 3.0 * std::sin((x + 37 * i) / 29.0));
            // The first wave gets alpha 60 and the second alpha 40.
            p.setPen(QPen(ArtKit::withAlpha(m_palette.accentLight, 60 - 20 * i), 1.2));
            p.drawPath(wave);
        }
        break;
    }
    }
    // The emblem sits 11 units in from the band's left edge, on its vertical middle. Emblem::None
    // matches neither branch below, so nothing is drawn.
    const QPointF emblemCentre(rect.left() + 11, rect.center().y());
    const QColor emblemColour = m_palette.look == SkinPalette::Look::Dark ? m_palette.accent : m_palette.accentLight;
    if (emblem == Emblem::Clock) {
        ArtKit::clockEmblem(p, emblemCentre, 6.0, emblemColour);
    } else if (emblem == Emblem::Calendar) {
        // The page is 12 x 11; a rule 3.5 below its top marks the header, and two rings 3 in from
        // each side rise 2 above the page.
        const QRectF page(emblemCentre.x() - 6, emblemCentre.y() - 5, 12, 11);
        p.setPen(QPen(emblemColour, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(page, 1.5, 1.5);
        p.drawLine(QPointF(page.left(), page.top() + 3.5), QPointF(page.right(), page.top() + 3.5));
        p.drawLine(QPointF(page.left() + 3, page.top() - 2), QPointF(page.left() + 3, page.top() + 1));
        p.drawLine(QPointF(page.right() - 3, page.top() - 2), QPointF(page.right() - 3, page.top() + 1));
    }
    p.restore();
}

void SkinWindowArt::headerBand(QPainter &p, const QRectF &rect) const
{
    ArtKit::fillVertical(p, rect, m_palette.barTop, m_palette.barBottom);
    // These two 1-px rows start at rect.bottom(), so they lie just below the band; for dialog's
    // band from 0 to 26 they cover y 26 and 27, and the body starts at 28.
    p.fillRect(QRectF(rect.left(), rect.bottom(), rect.width(), 1),
               ArtKit::mix(m_palette.accent, m_palette.accentDark, 0.4));
    p.fillRect(QRectF(rect.left(), rect.bottom() + 1, rect.width(), 1),
               ArtKit::mix(m_palette.accentLight, m_palette.panelTop, 0.4));
}

void SkinWindowArt::contentPanel(QPainter &p, const QRectF &rect) const
{
    ArtKit::panel(p, rect, m_palette.radius, m_palette.panelTop, m_palette.panelBottom, m_palette.panelBorder);
    // The inset shadow is kept 1 unit inside the panel so it does not cover the border.
    ArtKit::insetShadow(p, rect.adjusted(1, 1, -1, -1), m_palette.radius, m_palette.accentDark, 4);
}

// A recessed area: slightly lighter (lift > 0) or darker than the panel, with a shadow along its top.
void SkinWindowArt::well(QPainter &p, const QRectF &rect, qreal lift) const
{
    const QColor base = ArtKit::mix(m_palette.panelTop, m_palette.panelBottom, 0.5);
    // Only the size of lift is used as the mix amount, and the sign picks the target; a lift of 0
    // picks white with a mix amount of zero.
    const QColor target = lift >= 0 ? QColor(Qt::white) : m_palette.accentDark;
    const QColor fill = ArtKit::mix(base, target, std::abs(lift));
    const QColor border = ArtKit::mix(m_palette.panelBorder, m_palette.panelTop, 0.35);
    // Wells use 0.8 of the palette radius, so the light skin's 6 becomes 4.8.
    ArtKit::panel(p, rect, m_palette.radius * 0.8, fill, ArtKit::mix(fill, m_palette.panelBottom, 0.5), border);
    ArtKit::insetShadow(p, rect.adjusted(1, 1, -1, -1), m_palette.radius * 0.8, m_palette.accentDark, 3);
}

void SkinWindowArt::watermark(QPainter &p, const QPointF &centre, qreal radius) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ArtKit::withAlpha(m_palette.accent, 26);
    p.setPen(QPen(ink, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    // Twelve ticks 30 degrees apart; the direction (sin, -cos) puts hour 0 straight up and moves
    // clockwise on screen.
    for (int hour = 0; hour < 12; ++hour) {
        const qreal angle = hour * std::numbers::pi / 6.0;
        // The quarter ticks (hours 0, 3, 6 and 9) start further in; with a radius of 34 they run
        // from 25.2 to 31.6, and the others run from 28.6.
        const qreal inner = hour % 3 == 0 ? radius * 0.74 : radius * 0.84;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        p.drawLine(centre + direction * inner, centre + direction * (radius * 0.93));
    }
    p.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap));
    // The short hand points up and right, and the long hand nearly straight up, at 0.62 of the
    // radius.
    p.drawLine(centre, centre + QPointF(radius * 0.35, -radius * 0.3));
    p.drawLine(centre, centre + QPointF(-radius * 0.1, -radius * 0.62));
    p.restore();
}

QImage SkinWindowArt::mainView() const
{
    // Menu labels at y 24, strips at 40 and 76, tool images at 45, value rows at 96 to 203 (x 8 and 88),
    // lamps and their labels at 240-330 x 96-134, copyright line at 214, window buttons at 308 and 326, y 2.
    QImage image = ArtKit::canvas(ArtSizes::MainView, m_scale);
    QPainter p(&image);
    const QSizeF size = ArtSizes::MainView;
    // The bands are stacked top to bottom: title 0-21, menu strip 21-40 and tools 40-77, then the
    // content panel from 80, the lamp well and the footer from 211.
    chassis(p, size);
    titleBand(p, QRectF(0, 0, size.width(), 21), Emblem::Clock);
    ArtKit::fillVertical(p, QRectF(0, 21, size.width(), 19), m_palette.barTop, m_palette.barBottom);
    ArtKit::fillVertical(p, QRectF(0, 40, size.width(), 37), m_palette.toolTop, m_palette.toolBottom);
    contentPanel(p, QRectF(3, 80, size.width() - 6, 129));
    well(p, QRectF(233, 90, 106, 48), 0.35);
    ArtKit::panel(p, QRectF(3, 211, size.width() - 6, 21), m_palette.radius * 0.7, m_palette.footer,
                  ArtKit::mix(m_palette.footer, m_palette.panelBottom, 0.5), m_palette.panelBorder);
    outline(p, size);
    return image;
}

QImage SkinWindowArt::stopwatch() const
{
    // Only 313 x 144 of the picture shows in the stopwatch view. Display at 16, 24 (185 x 65), buttons at
    // y 96, the time/date frame at 199-297 x 44-117 with its caption at y 35, the exit button at 296, 2.
    QImage image = ArtKit::canvas(ArtSizes::Stopwatch, m_scale);
    QPainter p(&image);
    const QSizeF visible = ArtSizes::StopwatchVisible;
    // The chassis and title band span the whole canvas, but the panel and the outline use the
    // visible size, so the border sits at the visible edge.
    chassis(p, ArtSizes::Stopwatch);
    titleBand(p, QRectF(0, 0, ArtSizes::Stopwatch.width(), 20), Emblem::Clock);
    contentPanel(p, QRectF(3, 22, visible.width() - 6, visible.height() - 25));
    well(p, QRectF(8, 25, 187, 66), 0.6);
    well(p, QRectF(193, 27, 114, 96), 0.3);
    outline(p, visible);
    return image;
}

QImage SkinWindowArt::dialog(QSize size) const
{
    // Layout of these windows is free: light header and body everywhere, the skin's colour in the frame.
    QImage image = ArtKit::canvas(size, m_scale);
    QPainter p(&image);
    const QSizeF s = size;
    chassis(p, s);
    QPainterPath inner;
    // The inner shape is inset 3 units and rounded with the palette radius; it is used both as the
    // clip and as the border.
    inner.addRoundedRect(QRectF(3, 3, s.width() - 6, s.height() - 6), m_palette.radius, m_palette.radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip makes the body, the header and the watermark follow the rounded inner corners.
    p.setClipPath(inner);
    ArtKit::fillVertical(p, QRectF(0, 28, s.width(), s.height() - 28), m_palette.panelTop, m_palette.panelBottom);
    headerBand(p, QRectF(0, 0, s.width(), 26));
    // The watermark is centred 44 in from the bottom-right corner with a radius of 34, so its ring
    // stops 10 units from the right and bottom edges.
    watermark(p, QPointF(s.width() - 44, s.height() - 44), 34);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_palette.panelBorder, 1.0));
    p.setBrush(Qt::NoBrush);
    // Shifting by half a unit puts the 1-px stroke on whole pixels.
    p.drawPath(inner.translated(0.5, 0.5));
    outline(p, s);
    return image;
}

QImage SkinWindowArt::about() const
{
    return dialog(ArtSizes::About);
}

QImage SkinWindowArt::options() const
{
    return dialog(ArtSizes::Options);
}

QImage SkinWindowArt::addReminder() const
{
    return dialog(ArtSizes::AddReminder);
}

QImage SkinWindowArt::optionsBackground() const
{
    // Seen whole behind an Options page and by its top-left corner behind a drop-down's navy items.
    QImage image = ArtKit::canvas(ArtSizes::OptionsBackground, m_scale);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), ArtSizes::OptionsBackground);
    ArtKit::fillVertical(p, all, m_palette.barTop, m_palette.panelBottom);
    // A radial glow from the top-left corner reaches out to 0.8 of the width.
    QRadialGradient glow(QPointF(0, 0), all.width() * 0.8);
    glow.setColorAt(0.0, ArtKit::withAlpha(Qt::white, 120));
    glow.setColorAt(1.0, ArtKit::withAlpha(Qt::white, 0));
    p.fillRect(all, glow);
    return image;
}

QImage SkinWindowArt::notice(QSize size, Emblem emblem) const
{
    // The message box sits at 16, 32 (281 x 73); the icon, the caption and OK share the bottom row.
    QImage image = ArtKit::canvas(size, m_scale);
    QPainter p(&image);
    const QSizeF s = size;
    chassis(p, s);
    titleBand(p, QRectF(0, 0, s.width(), 26), emblem);
    contentPanel(p, QRectF(3, 27, s.width() - 6, s.height() - 30));
    // The separator pair at y 110 and 111 sits directly under the well, which spans y 29 to 109.
    p.fillRect(QRectF(4, 110, s.width() - 8, 1), ArtKit::withAlpha(m_palette.panelBorder, 110));
    p.fillRect(QRectF(4, 111, s.width() - 8, 1), ArtKit::withAlpha(Qt::white, 150));
    well(p, QRectF(12, 29, s.width() - 24, 80), 0.5);
    outline(p, s);
    return image;
}

QImage SkinWindowArt::message() const
{
    return notice(ArtSizes::Message, Emblem::Clock);
}

QImage SkinWindowArt::reminder() const
{
    return notice(ArtSizes::Reminder, Emblem::Calendar);
}

QImage SkinWindowArt::skinChooser() const
{
    // The chooser's own picture box covers 8, 24 to 333, 257; the frame around it and the title band show.
    QImage image = ArtKit::canvas(ArtSizes::SkinChooser, m_scale);
    QPainter p(&image);
    const QSizeF s = ArtSizes::SkinChooser;
    chassis(p, s);
    titleBand(p, QRectF(0, 0, s.width(), 22), Emblem::None);
    contentPanel(p, QRectF(3, 23, s.width() - 6, s.height() - 26));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtKit::mix(m_palette.panelBorder, m_palette.panelTop, 0.3), 1.0));
    p.setBrush(Qt::NoBrush);
    // At half-pixel coordinates the 1-px rectangle runs from 6.5, 22.5 to 334.5, 258.5, which puts
    // it about one pixel outside the picture box.
    p.drawRoundedRect(QRectF(6.5, 22.5, 328, 236), 2, 2);
    outline(p, s);
    return image;
}

} // namespace zac
