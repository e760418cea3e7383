#pragma once

#include "SkinPalette.h"

#include <QImage>

namespace zac {

// The small skin pictures that dress controls: strips and edges, window buttons, lamps and button faces.
class SkinControlArt final
{
public:
    explicit SkinControlArt(const SkinPalette &palette);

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
};

} // namespace zac
