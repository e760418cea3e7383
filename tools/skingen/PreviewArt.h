#pragma once

#include "SkinPalette.h"

#include <QImage>

namespace zac {

// The skin chooser's preview of a skin: its main window and Options window in miniature. Labels are
// suggested by thin bars; no text is drawn.
class PreviewArt final
{
public:
    // scale: 1 for the design's pixels, 2 for the pictures of high-density screens.
    PreviewArt(const SkinPalette &palette, qreal scale);

    QImage preview() const; // preview-<skin>.gif

private:
    QImage mainWindow() const;
    QImage optionsWindow() const;

    SkinPalette m_palette;
    qreal m_scale;
};

} // namespace zac
