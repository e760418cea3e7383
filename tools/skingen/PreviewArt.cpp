/*
 * Builds the skin chooser's preview picture for one palette. mainWindow and optionsWindow each
 * start from a full-size window background made by SkinWindowArt, then paint control pictures from
 * SkinControlArt, IconArt and FaceArt at fixed design coordinates, with rounded textBar shapes
 * standing in for labels. preview paints a gradient canvas, shrinks both windows into fixed places
 * with drop shadows, and covers the bottom with a caption band and a one-pixel outline. Every art
 * object receives the same m_scale, so all pictures share one device pixel ratio, and shrink reads
 * that ratio back from the image it reduces.
 */
#include "PreviewArt.h"

#include "ArtKit.h"
#include "ArtSizes.h"
#include "FaceArt.h"
#include "IconArt.h"
#include "SkinControlArt.h"
#include "SkinWindowArt.h"

#include <QPainter>

namespace zac {

namespace {

const QColor Navy(0x000080);
const QColor DarkGrey(0x404040);

// A line of text, seen from afar.
void textBar(QPainter &p, qreal x, qreal y, qreal width, const QColor &colour, qreal height = 5)
{
    // Saved and restored so that the antialiasing hint, the empty pen and the brush do not carry
    // over to the drawImage calls that follow in mainWindow and optionsWindow.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ArtKit::withAlpha(colour, 200));
    // A radius of half the height rounds both ends fully: a bar 5 high gets a radius of 2.5.
    p.drawRoundedRect(QRectF(x, y, width, height), height / 2, height / 2);
    p.restore();
}

// Area-averaged reduction: every source pixel counts, so thin lines survive as soft lines.
QImage shrink(const QImage &image, QSize size)
{
    // The target is given in device pixels and the ratio is then put back: a 103 x 70 place at
    // ratio 2 asks for 206 x 140, and the result still measures 103 x 70 in design units.
    const qreal scale = image.devicePixelRatio();
    QImage small = image.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(scale);
    return small;
}

} // namespace

PreviewArt::PreviewArt(const SkinPalette &palette, qreal scale) : m_palette(palette), m_scale(scale)
{
}

QImage PreviewArt::mainWindow() const
{
    const SkinWindowArt windows(m_palette, m_scale);
    const SkinControlArt controls(m_palette, m_scale);
    const IconArt icons(m_scale);
    QImage image = windows.mainView();
    QPainter p(&image);
    const QImage line = controls.line();
    // Only the top two rows of the strip picture are used, which are lineShade 0 and 1.
    const QImage lineTop = ArtKit::part(line, QRect(0, 0, ArtSizes::Line.width(), 2));
    p.drawImage(QPoint(0, 40), lineTop);
    p.drawImage(QPoint(0, 76), lineTop);
    p.drawImage(QPoint(308, 2), controls.minimize());
    // The exit picture's canvas is ArtSizes::Exit, so it is cropped to the button area drawn at
    // its top-left.
    p.drawImage(QPoint(326, 2), ArtKit::part(controls.exit(), QRect(QPoint(0, 0), ArtSizes::ExitButton)));
    const QImage tools[] = {icons.setAlarmTool(), icons.openTool(), icons.saveTool(), icons.helpTool()};
    for (int i = 0; i < 4; ++i)
        p.drawImage(QPoint(4 + 33 * i, 45), ArtKit::part(tools[i], QRect(0, 0, 32, 31)));
    p.drawImage(QPoint(136, 44), FaceArt(m_scale).strip());
    p.drawImage(QPoint(240, 96), controls.lampOn());
    p.drawImage(QPoint(240, 120), controls.lampOff());
    // Each pair is {x, width}, and every menu bar sits on y 28.
    const qreal menu[][2] = {{8, 16}, {32, 22}, {72, 24}, {112, 42}, {168, 22}};
    for (const auto &item : menu)
        textBar(p, item[0], 28, item[1], Navy);
    const qreal rows[] = {99, 128, 147, 179};
    const qreal values[] = {70, 70, 130, 110};
    // For row i, a label bar 64 wide goes at x 8 and a value bar 6 high and values[i] wide goes at
    // x 88; for example, row 147 gets a value bar 130 wide.
    for (int i = 0; i < 4; ++i) {
        textBar(p, 8, rows[i], 64, DarkGrey);
        textBar(p, 88, rows[i], values[i], DarkGrey, 6);
    }
    textBar(p, 264, 99, 46, Navy);
    textBar(p, 264, 123, 50, Navy);
    textBar(p, 8, 219, 170, DarkGrey, 4);
    textBar(p, 288, 219, 40, DarkGrey, 4);
    return image;
}

QImage PreviewArt::optionsWindow() const
{
    const SkinWindowArt windows(m_palette, m_scale);
    const SkinControlArt controls(m_palette, m_scale);
    QImage image = windows.options();
    QPainter p(&image);
    p.drawImage(QPoint(302, 5), ArtKit::part(controls.exit(), QRect(QPoint(0, 0), ArtSizes::ExitButton)));
    for (int tab = 0; tab < 4; ++tab) {
        // The tabs are 74 apart, at x 14, 88, 162 and 236; only the first one gets the lit lamp,
        // as the current tab.
        const int x = 14 + 74 * tab;
        p.drawImage(QPoint(x, 34), tab == 0 ? controls.lampOn() : controls.lampOff());
        textBar(p, x + 18, 38, 40, Navy);
    }
    const QRect page(10, 56, 303, 222);
    // The page is filled with the top-left 303 x 222 of the Options background picture.
    p.drawImage(page.topLeft(), ArtKit::part(windows.optionsBackground(), QRect(QPoint(0, 0), page.size())));
    p.setPen(ArtKit::mix(m_palette.panelBorder, m_palette.accent, 0.3));
    // Shrinking the rectangle by one keeps the 1-px border inside the page's last row and column.
    p.drawRect(page.adjusted(0, 0, -1, -1));
    const qreal rows[] = {80, 112, 144, 176};
    for (const qreal y : rows) {
        textBar(p, 24, y, 70, DarkGrey);
        // The field bar is 12 high and starts 3 above the 5-high label bar, so their centres at
        // y+3 and y+2.5 nearly line up.
        textBar(p, 110, y - 3, 150, ArtKit::mix(m_palette.panelBorder, Qt::white, 0.2), 12);
    }
    for (const int x : {120, 216}) {
        p.drawImage(QPoint(x, 290), controls.normalButton());
        textBar(p, x + 30, 298, 35, DarkGrey);
    }
    return image;
}

QImage PreviewArt::preview() const
{
    // The chooser lays each caption over the preview's bottom-left corner (about 5-50 x 80-97), so the
    // miniatures stay above a light caption band.
    QImage image = ArtKit::canvas(ArtSizes::Preview, m_scale);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), ArtSizes::Preview);
    ArtKit::fillVertical(p, all, ArtKit::mix(m_palette.frameTop, Qt::white, 0.35),
                         ArtKit::mix(m_palette.frameBottom, m_palette.accentDark, 0.15));
    const QRectF optionsPlace(83, 4, 53, 53);
    const QRectF mainPlace(4, 9, 103, 70);
    // The Options miniature is drawn first so that the main one, drawn later, covers it where the
    // two places overlap (x 83-107, y 9-57).
    ArtKit::dropShadow(p, optionsPlace, 1, 3);
    p.drawImage(optionsPlace.topLeft(), shrink(optionsWindow(), optionsPlace.size().toSize()));
    ArtKit::dropShadow(p, mainPlace, 1, 3);
    p.drawImage(mainPlace.topLeft(), shrink(mainWindow(), mainPlace.size().toSize()));
    // The band starts at y 80, which is exactly where the main miniature ends (9 + 70).
    const QRectF caption(0, 80, all.width(), all.height() - 80);
    ArtKit::fillVertical(p, caption, ArtKit::mix(m_palette.panelTop, Qt::white, 0.6), m_palette.panelTop);
    // This 1-px separator is painted over the band's top row.
    p.fillRect(QRectF(0, 80, all.width(), 1), ArtKit::mix(m_palette.panelBorder, m_palette.frameBottom, 0.5));
    p.setPen(m_palette.outline);
    p.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one keeps the outline on the picture's outermost pixels.
    p.drawRect(all.adjusted(0, 0, -1, -1));
    return image;
}

} // namespace zac
