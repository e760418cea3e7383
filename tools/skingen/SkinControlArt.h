#pragma once

#include "SkinPalette.h"

#include <QImage>

namespace zac {

// The small skin pictures that dress controls: strips and edges, window buttons, lamps and button faces.
class SkinControlArt final
{
public:
    // scale: 1 for the design's pixels, 2 for the pictures of high-density screens.
    SkinControlArt(const SkinPalette &palette, qreal scale);

    QImage line() const;         // line.gif: horizontal strips and edges
    QImage line2() const;        // line2.gif: vertical edges
    QImage minimize() const;     // minimize.gif
    QImage exit() const;         // exit.gif
    QImage lampOn() const;       // on.gif: lit lamp, current tab
    QImage lampOff() const;      // off.gif: unlit switch, other tabs
    QImage smallButton() const;  // SmallButton.gif
    QImage normalButton() const; // NormalButton.gif

private:
    QImage windowButton(QSize canvasSize, const QColor &colour, bool close) const;
    QImage buttonFace(QSize size) const;
    QColor lineShade(int index) const;

    SkinPalette m_palette;
    qreal m_scale;
};

} // namespace zac
