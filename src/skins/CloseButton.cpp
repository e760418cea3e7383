/*
 * Makes the close picture of a window without a title bar: named for the skin table, with its tip,
 * the hand cursor and the button role.
 */
#include "skins/CloseButton.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ControlRole.h"
#include "skins/PictureBox.h"

namespace zac {

PictureBox *addCloseButton(QWidget *window, const Artwork &artwork, const char *name, const QRect &geometry)
{
    auto *close = new PictureBox(window);
    close->setObjectName(QLatin1String(name));
    // A null geometry places a square tw(225) on a side, 6 pixels in from the window's top and
    // right edges.
    close->setGeometry(geometry.isNull() ? QRect(window->width() - tw(225) - 6, 6, tw(225), tw(225)) : geometry);
    close->setToolTip(QStringLiteral("Close"));
    close->setCursor(artwork.handCursor());
    // The Button role also makes it reachable with Tab and pressable with Space or Return.
    ControlRole::set(close, QAccessible::Button);
    return close;
}

} // namespace zac
