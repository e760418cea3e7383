#pragma once

#include <QImage>

namespace zac {

// Built-in pictures of the faces and the splash: the analog dial and its two round buttons, the splash
// banner and side picture, and the decoration strip beside the tool images.
class FaceArt final
{
public:
    QImage dial() const;           // dial.gif
    QImage analogMinimize() const; // analog-minimize.gif
    QImage analogClose() const;    // analog-close.gif
    QImage splashBanner() const;   // splash-banner.gif
    QImage splashSide() const;     // splash-side.gif
    QImage strip() const;          // strip.gif

private:
    QImage analogButton(bool close) const;
};

} // namespace zac
