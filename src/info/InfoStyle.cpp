/*
 * Helpers that create child widgets of parent at fixed positions, named by the given object name.
 * Both kinds of label use plain text. addText gives dark grey text, bold when asked, and marks the
 * label with the dragSurface property. addLink gives a navy, underlined label with the hand
 * cursor, a tooltip and the Link role, and sets no drag property. addLine is a PictureBox filled
 * dark grey. framedLogo paints the icon on white inside a one-pixel dark grey border.
 */
#include "info/InfoStyle.h"

#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/Palette.h"
#include "skins/PictureBox.h"

#include <QPainter>

namespace zac::InfoStyle {

ClickLabel *addText(QWidget *parent, const char *name, const QString &text, QPoint pos, bool bold)
{
    auto *label = new ClickLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so characters that look like markup are shown as written.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Palette::darkGrey);
    label->setPalette(pal);
    label->move(pos);
    // Comes after the font is set, so the size fits the bold face; sizing first would cut off the
    // wider bold text.
    label->adjustSize();
    label->setProperty("dragSurface", true);
    return label;
}

ClickLabel *addLink(QWidget *parent, const Artwork &artwork, const char *name, const QString &text, QPoint pos)
{
    auto *label = new ClickLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Palette::navy);
    label->setPalette(pal);
    label->setCursor(artwork.handCursor());
    label->setToolTip(text);
    // Tab reaches a link and Space or Return opens it, as a click does.
    ControlRole::set(label, QAccessible::Link);
    label->move(pos);
    label->adjustSize();
    return label;
}

QWidget *addLine(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = new PictureBox(parent);
    line->setObjectName(QLatin1String(name));
    line->setBackground(Palette::darkGrey);
    line->setGeometry(geometry);
    return line;
}

QPixmap framedLogo(const Artwork &artwork, int side)
{
    // Drawn at the density of the screens, so the logo is sharp on a scaled screen too.
    const qreal ratio = Artwork::screensScaled() ? 2.0 : 1.0;
    // The pixmap has side times ratio device pixels; at ratio 2 a side of 64 gives 128x128.
    // setDevicePixelRatio keeps the drawing coordinates in units of side.
    QPixmap framed(QSize(side, side) * ratio);
    framed.setDevicePixelRatio(ratio);
    framed.fill(Qt::white);
    QPainter p(&framed);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap icon = artwork.image(QStringLiteral("icon.png"));
    // A missing icon leaves a white square that still has its border.
    if (!icon.isNull()) {
        // Leaves a two-pixel white margin; with side 64 the icon fills 60x60 at (2,2).
        p.drawPixmap(QRect(2, 2, side - 4, side - 4), icon);
    }
    p.setPen(Palette::darkGrey);
    // side - 1 keeps the one-pixel outline on the last row and column; a rectangle of size side
    // would draw one pixel outside the pixmap.
    p.drawRect(0, 0, side - 1, side - 1);
    return framed;
}

} // namespace zac::InfoStyle
