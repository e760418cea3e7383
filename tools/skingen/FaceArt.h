#pragma once

#include <QImage>

namespace zac {

// Built-in pictures of the faces and the splash: the analog dial and its two round buttons, the splash
// banner and side picture, and the decoration strip beside the tool images.
class FaceArt final
{
public:
    // scale: 1 for the design's pixels, 2 for the pictures of high-density screens.
    explicit FaceArt(qreal scale);

    QImage dial() const;           // dial.gif
    QImage analogMinimize() const; // analog-minimize.gif
    QImage analogClose() const;    // analog-close.gif
    QImage splashBanner() const;   // splash-banner.gif
    QImage splashSide() const;     // splash-side.gif
    QImage strip() const;          // strip.gif

private:
    QImage analogButton(bool close) const;

    qreal m_scale;
};

} // namespace zac
