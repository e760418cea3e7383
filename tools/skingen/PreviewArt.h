#pragma once

#include "SkinPalette.h"

#include <QImage>

namespace zac {

// The skin chooser's preview of a skin: its main window and Options window in miniature. Labels are
// suggested by thin bars; no text is drawn.
class PreviewArt final
{
public:
    explicit PreviewArt(const SkinPalette &palette);

    QImage preview() const; // preview-<skin>.gif

private:
    QImage mainWindow() const;
    QImage optionsWindow() const;

    SkinPalette m_palette;
};

} // namespace zac
