/*
 * Tiles the line's picture across its whole rectangle; with no picture set it paints nothing.
 */
#include "skins/EdgeLine.h"

#include <QPainter>

namespace zac {

EdgeLine::EdgeLine(QWidget *parent) : PictureBox(parent)
{
}

void EdgeLine::paintEvent(QPaintEvent *)
{
    if (picture().isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), picture());
}

} // namespace zac
