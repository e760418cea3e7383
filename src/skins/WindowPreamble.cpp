/*
 * Applies a preamble's fixed settings to a picture box in one call, with the size converted from
 * twips to pixels.
 */
#include "skins/WindowPreamble.h"

#include "common/Twips.h"
#include "platform/SurfaceDrag.h"
#include "skins/Artwork.h"
#include "skins/ControlRole.h"
#include "skins/PictureBox.h"

namespace zac {

void WindowPreamble::applyTo(PictureBox &window, const Artwork &artwork) const
{
    window.setObjectName(QLatin1String(objectName));
    window.setFont(Artwork::uiFont());
    // An empty title leaves the window's current title untouched.
    if (!title.isEmpty()) {
        window.setWindowTitle(title);
    }
    if (appIcon) {
        window.setWindowIcon(artwork.appIcon());
    }
    window.setFixedSize(tw(size.width()), tw(size.height()));
    window.setBackground(background);
    if (dragSurface) {
        SurfaceDrag::mark(&window);
    }
    ControlRole::set(&window, role);
}

} // namespace zac
