/*
 * Draws the small control pictures of one skin from its palette. line and line2 paint the same
 * three shades from lineShade, by row and by column, so horizontal and vertical edges match.
 * minimize and exit share windowButton, which changes the button's shape for the dark look, and
 * lamps and button faces are painted through ArtKit and then handed to ArtKit::matte with a mix of
 * the panel colours. Each picture is a canvas at m_scale; the painter lives in an inner scope, so
 * it is finished before harden or matte receives the image.
 */
#include "SkinControlArt.h"

#include "ArtKit.h"
#include "ArtSizes.h"

#include <QPainter>

#include <algorithm>

namespace zac {

SkinControlArt::SkinControlArt(const SkinPalette &palette, qreal scale) : m_palette(palette), m_scale(scale)
{
}

// The three shades of a strip, from its top (or left) edge inwards. The first one carries the strip
// alone where a control is a single pixel thick.
QColor SkinControlArt::lineShade(int index) const
{
    // Any index from 2 upward (or below 0) falls to the default, so a strip more than three pixels
    // thick repeats the third shade.
    switch (index) {
    case 0:
        return ArtKit::mix(m_palette.accent, m_palette.accentDark, 0.45);
    case 1:
        return ArtKit::mix(m_palette.accent, m_palette.accentLight, 0.35);
    default:
        return ArtKit::mix(m_palette.accentLight, m_palette.panelTop, 0.55);
    }
}

QImage SkinControlArt::line() const
{
    QImage image = ArtKit::canvas(ArtSizes::Line, m_scale);
    QPainter p(&image);
    for (int row = 0; row < ArtSizes::Line.height(); ++row)
        p.fillRect(QRect(0, row, ArtSizes::Line.width(), 1), lineShade(row));
    return image;
}

QImage SkinControlArt::line2() const
{
    QImage image = ArtKit::canvas(ArtSizes::Line2, m_scale);
    QPainter p(&image);
    for (int column = 0; column < ArtSizes::Line2.width(); ++column)
        p.fillRect(QRect(column, 0, 1, ArtSizes::Line2.height()), lineShade(column));
    return image;
}

QImage SkinControlArt::windowButton(QSize canvasSize, const QColor &colour, bool close) const
{
    QImage image = ArtKit::canvas(canvasSize, m_scale);
    // The button always has the ExitButton size at the canvas's top-left, even for the minimize
    // picture and even when canvasSize is larger; the rest of the canvas is left as the canvas
    // came.
    const QRectF button(0, 0, ArtSizes::ExitButton.width(), ArtSizes::ExitButton.height());
    const QColor rim = ArtKit::mix(colour, Qt::black, 0.45);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The dark look uses a 1-px rim and a 3-px corner radius with a vertical gradient; the
        // other looks use ArtKit::roundButton with an inset sheen.
        if (m_palette.look == SkinPalette::Look::Dark) {
            // The dark skin's window buttons are square keys with a bright face.
            p.setPen(QPen(rim, 1.0));
            p.setBrush(
                ArtKit::vertical(button, ArtKit::mix(colour, Qt::white, 0.35), ArtKit::mix(colour, Qt::black, 0.2)));
            p.drawRoundedRect(ArtKit::crisp(button), 3, 3);
            ArtKit::sheen(p, button, 3, 70);
        } else {
            ArtKit::roundButton(p, button, colour, rim);
            ArtKit::sheen(p, button.adjusted(2, 1, -2, -2), 5, 60);
        }
        const QPointF centre = button.center();
        if (close)
            ArtKit::crossGlyph(p, centre, 2.6, 1.9, Qt::white);
        else
            ArtKit::minusGlyph(p, centre + QPointF(0, 1.5), 3.2, 2.0, Qt::white);
    }
    // The painter's scope has closed by this point, so harden works on a finished image.
    return ArtKit::harden(image);
}

QImage SkinControlArt::minimize() const
{
    return windowButton(ArtSizes::Minimize, m_palette.minimizeColour, false);
}

QImage SkinControlArt::exit() const
{
    return windowButton(ArtSizes::Exit, m_palette.closeColour, true);
}

QImage SkinControlArt::lampOn() const
{
    QImage image = ArtKit::canvas(ArtSizes::Lamp, m_scale);
    {
        QPainter p(&image);
        ArtKit::lamp(p, QRectF(QPointF(0, 0), ArtSizes::Lamp), m_palette, true);
    }
    // The lit and unlit lamps are matted with the same panel mix (0.4), so the two are
    // interchangeable over the same background.
    return ArtKit::matte(image, ArtKit::mix(m_palette.panelTop, m_palette.panelBottom, 0.4));
}

QImage SkinControlArt::lampOff() const
{
    QImage image = ArtKit::canvas(ArtSizes::Lamp, m_scale);
    {
        QPainter p(&image);
        ArtKit::lamp(p, QRectF(QPointF(0, 0), ArtSizes::Lamp), m_palette, false);
    }
    return ArtKit::matte(image, ArtKit::mix(m_palette.panelTop, m_palette.panelBottom, 0.4));
}

QImage SkinControlArt::buttonFace(QSize size) const
{
    QImage image = ArtKit::canvas(size, m_scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF face(0, 0, size.width(), size.height());
        // The radius is capped at half the height less 0.5 so the corners cannot meet; for
        // example, a face 14 high limits the warm skin's radius of 9 to 6.5.
        const qreal radius = std::min(m_palette.radius, face.height() / 2.0 - 0.5);
        p.setPen(QPen(m_palette.buttonBorder, 1.0));
        QLinearGradient fill = ArtKit::vertical(face, m_palette.buttonTop, m_palette.buttonBottom);
        // An extra stop at the midpoint mixes the top and bottom colours at 0.35.
        fill.setColorAt(0.5, ArtKit::mix(m_palette.buttonTop, m_palette.buttonBottom, 0.35));
        p.setBrush(fill);
        p.drawRoundedRect(ArtKit::crisp(face), radius, radius);
        // Inner highlight along the top edge, and a faint accent under the bottom one.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ArtKit::withAlpha(Qt::white, 170), 1.0));
        // At y 1.5 the 1-px pen covers pixel row 1 exactly, and starting and ending the line at
        // the radius keeps it off the rounded corners.
        p.drawLine(QPointF(radius, 1.5), QPointF(face.width() - radius, 1.5));
        p.setPen(QPen(ArtKit::withAlpha(m_palette.accent, 90), 1.0));
        // At height - 2.5 the line covers the third row from the bottom, again kept clear of the
        // corners.
        p.drawLine(QPointF(radius, face.height() - 2.5), QPointF(face.width() - radius, face.height() - 2.5));
    }
    return ArtKit::matte(image, ArtKit::mix(m_palette.panelTop, m_palette.panelBottom, 0.6));
}

QImage SkinControlArt::smallButton() const
{
    return buttonFace(ArtSizes::SmallButton);
}

QImage SkinControlArt::normalButton() const
{
    return buttonFace(ArtSizes::NormalButton);
}

} // namespace zac
